/*
 * Feeds hand-built SDL events to SdlEventPump and compares the calls that come out with a list of
 * words. Recorder stands in for the shell and appends one word per call, so a comparison checks
 * order and number as well as content. With no window, the design size of 640 × 960 serves as the
 * picture, and no real input is needed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/sdl/window/SdlEventPump.h"

namespace {

// Writes down what reaches the shell, one word per call.
struct Recorder : qv::ShellInput {
    std::vector<std::string> got;
    void touch(qv::InputEvent::Type phase, int id, qv::Vec2 p) override {
        // Adding 0.5 before the cut rounds to the nearest whole point, which hides small float
        // errors; this holds for coordinates that are not negative.
        got.push_back("touch" + std::to_string(int(phase)) + "#" + std::to_string(id) + "@" +
                      std::to_string(int(p.x + 0.5f)) + "," + std::to_string(int(p.y + 0.5f)));
    }
    void key(qv::KeyCode k, bool down) override { got.push_back((down ? "down" : "up") + std::to_string(int(k))); }
    void textInput(const std::string& t) override { got.push_back("text:" + t); }
    void textEditing(const std::string& t) override { got.push_back("edit:" + t); }
    void acceleration(const qv::Acceleration&) override { got.push_back("accel"); }
    void shakeGesture() override { got.push_back("shake"); }
    void windowMinimized(bool m) override { got.push_back(m ? "minimized" : "restored"); }
    void focusChanged(bool f) override { got.push_back(f ? "focus" : "blur"); }
    void quitRequested() override { got.push_back("quit"); }
    void screenshotKey() override { got.push_back("shot"); }
};

// SDL_Event is a union, so only the member that belongs to the event type is filled: motion for
// moves, button for presses and releases.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = which;
    }
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

}  // namespace

TEST(SdlEventPump, MapsMouseKeysTextAndWindowChangesToShellInput) {
    qv::SdlEventPump pump(nullptr, qv::Size(640, 960));  // no window: the design fills it
    Recorder r;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "한");
    const SDL_Event events[] = {
        mouse(SDL_MOUSEMOTION, 10, 10),  // no button held: no touch
        mouse(SDL_MOUSEBUTTONDOWN, 320, 710),
        mouse(SDL_MOUSEMOTION, 330, 700),
        mouse(SDL_MOUSEBUTTONUP, 330, 700),
        mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID),  // a finger's echo: ignored
        key(SDL_KEYDOWN, SDLK_ESCAPE),
        key(SDL_KEYUP, SDLK_ESCAPE),
        key(SDL_KEYDOWN, SDLK_AC_BACK),
        key(SDL_KEYDOWN, SDLK_s),
        key(SDL_KEYUP, SDLK_s),
        key(SDL_KEYDOWN, SDLK_F12),
        text,
        window(SDL_WINDOWEVENT_MINIMIZED),
        window(SDL_WINDOWEVENT_RESTORED),
        window(SDL_WINDOWEVENT_FOCUS_LOST),
        window(SDL_WINDOWEVENT_FOCUS_GAINED),
        window(SDL_WINDOWEVENT_CLOSE),
    };
    // The last argument is the time, held at 0 for the whole list.
    for (const SDL_Event& e : events) pump.handle(e, r, 0);
    // SDL counts y downwards and the shell upwards: 960 - 710 = 250 for the press, 960 - 700 = 260
    // for the move and release. Escape and the back key give the same key code, the S key gives
    // one shake for its press and release together, and closing the window arrives as a quit.
    EXPECT_EQ(r.got, (std::vector<std::string>{"touch0#0@320,250", "touch1#0@330,260", "touch2#0@330,260",
                                               "down6", "up6", "down6", "shake", "shot", "text:한", "minimized",
                                               "restored", "blur", "focus", "quit"}));
}

TEST(SdlEventPump, AQuickMouseFlickInsideThePictureIsAShake) {
    qv::SdlEventPump pump(nullptr, qv::Size(640, 960));
    Recorder r;
    long long t = 0;
    // t grows before each call, so the times run from 10 to 110 on the way right and from 120 to
    // 220 on the way back. Each step is 15 across, from 300 to 450 and back again.
    for (int i = 0; i <= 10; ++i) pump.handle(mouse(SDL_MOUSEMOTION, 300 + i * 15, 400), r, t += 10);
    for (int i = 0; i <= 10; ++i) pump.handle(mouse(SDL_MOUSEMOTION, 450 - i * 15, 400), r, t += 10);
    // One shake for the whole flick, not one per move, and no touches because no button is held.
    EXPECT_EQ(r.got, (std::vector<std::string>{"shake"}));
}
