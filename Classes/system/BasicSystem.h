#pragma once
// The frame-level system service: the service clock as read once per frame,
// and the frame update that drives the message bus. Reached through
// AEL::BaseSystem<BasicSystem>::inst().
//
// The start-up sequence (initializeFirst / initializeNext) also belongs to
// this class; it lives with the services it starts, outside this library.

class BasicSystem {
public:
    // First reading of the clock at start-up: current time := getCurTime()
    // (time 0 of the service clock), elapsed := 0.
    void startClock();

    // Once per frame, on the frame thread: reads the clock, mirrors it into
    // NodeUtilTick::msCurTick, then runs EventSystem::update.
    void update();

    // The service clock in ms as read at the start of the latest update:
    // the time base of every delay on the message bus.
    int getCurrentTime() const { return m_curTime; }
    // ms between the last two updates.
    int getElapsed() const { return m_elapsed; }

private:
    int m_curTime = 0;
    int m_elapsed = 0;
};
