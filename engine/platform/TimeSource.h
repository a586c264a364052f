#pragma once
// The one time source of the program, in whole microseconds.
//
// Every clock of the program is a view of this one source: the engine's
// frame time (seconds, read by actions and scheduled callbacks) and the
// service clock (milliseconds, read by the message bus and its timers).
//
// Two readings:
//   frameMicros()  the reading of the current frame, taken once at the start
//                  of every frame (Director::runFrame calls beginFrame());
//                  everything that happens inside one frame sees the same
//                  time, whether it runs from a touch, a task or a callback.
//   nowMicros()    the live reading, for measuring (any thread).
//
// Two kinds of time:
//   wall     a monotonic clock (a change of the system time moves nothing);
//            the default, used by the program in real time;
//   virtual  stands still until advance() moves it: tests, the engine
//            driver and `--fast`, where every frame lasts exactly the frame
//            interval and nothing sleeps.
// Switching keeps time running on from the current reading, so time never
// goes back unless a test sets it (useVirtual(start)).
//
// The mode is switched and virtual time advanced on the frame thread, between
// frames; the readings may be taken from any thread.

#include <atomic>
#include <cstdint>

namespace qv {

class TimeSource {
public:
    static TimeSource& inst();

    // --- mode (frame thread, between frames); each switch also takes a
    // fresh frame reading.
    void useWall();
    // Virtual time, continuing from the current reading.
    void useVirtual();
    // Virtual time, starting at `startMicros`.
    void useVirtual(int64_t startMicros);
    bool isVirtual() const { return m_virtual.load(std::memory_order_acquire); }

    // Virtual time only (ignored on the wall clock): moves the live reading
    // on; the frame reading follows at the next beginFrame().
    void advanceMicros(int64_t micros);
    // The same in seconds. Fractions of a microsecond are carried over, so
    // sixty advances of 1/60 s make exactly one second.
    void advanceSeconds(double seconds);

    // The start of a frame: frame reading := live reading.
    void beginFrame();

    int64_t frameMicros() const { return m_frame.load(std::memory_order_acquire); }
    int64_t nowMicros() const;
    // Frame reading in whole milliseconds and in seconds.
    int64_t frameMillis() const { return frameMicros() / 1000; }
    double frameSeconds() const { return static_cast<double>(frameMicros()) / 1e6; }

private:
    TimeSource();
    static int64_t steadyMicros();

    std::atomic<bool> m_virtual{false};
    // Wall reading = m_wallBase + (steady clock - m_wallStart).
    std::atomic<int64_t> m_wallBase{0};
    std::atomic<int64_t> m_wallStart{0};
    std::atomic<int64_t> m_virtualNow{0};
    double m_virtualCarry = 0;  // fraction of a microsecond not yet added
    std::atomic<int64_t> m_frame{0};
};

}  // namespace qv
