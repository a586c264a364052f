#pragma once
// The frame-level system service: the service clock as read once per frame,
// and the frame update that drives the message bus. Reached through
// AEL::BaseSystem<BasicSystem>::inst().
//
// The start-up sequence (initializeFirst / initializeNext) also belongs to
// this class; it lives with the services it starts, outside this library.

#include <functional>
#include <optional>
#include <string>

class BasicSystem {
public:
    // The steps of start-up that belong to the screen layer above the
    // services (node utilities, scaling, textures, labels). The app fills
    // them in; an empty step is skipped, its log line is written anyway.
    struct ScreenSteps {
        // Receives the key -> string-bag text conversion for layout texts.
        std::function<void(std::function<std::string(const std::string&)>)> installTextHook;
        // Receives the click that every button press plays.
        std::function<void(std::function<void()>)> installClickHook;
        std::function<void()> initScaleManager;
        std::function<void()> initTextureManager;
        std::function<void(int r, int g, int b)> setDefaultLabelColor;
    };

    // First half of start-up, at launch: clock time 0, srand (from the wall
    // clock in seconds, or from `seed` for a reproducible run), the screen
    // hooks, then message bus, configuration, scaling, textures and string
    // table, each followed by its "InitSystem..." line. Temporary files a
    // killed save left in the writable folder are removed before the
    // configuration is read.
    void initializeFirst(const ScreenSteps& screen = {}, std::optional<unsigned> seed = std::nullopt);
    // Second half, once the logo screen shows: sound, then the game
    // manager (throw statistics, tables, games, saved data).
    void initializeNext();

    // First reading of the clock at start-up: current time := the frame's
    // reading, elapsed := 0.
    void startClock();

    // Once per frame, on the frame thread: takes the frame's reading,
    // mirrors it into NodeUtilTick::msCurTick, then runs EventSystem::update.
    void update();

    // The service clock in ms: the reading of the current frame, taken at
    // its start (qv::TimeSource::frameMillis). The time base of every delay
    // on the message bus. It is the frame's reading rather than the one of
    // the latest update, so a timer registered from a touch handler (which
    // runs before the update in a frame) lasts as long as one registered
    // from the update itself.
    int getCurrentTime() const;
    // ms between the last two updates.
    int getElapsed() const { return m_elapsed; }

private:
    int m_curTime = 0;
    int m_elapsed = 0;
};
