/*
 * Translates SDL events into calls on a ShellInput, with positions converted from window to design
 * coordinates by a letterbox. Both entry points drain the queue through one switch that hands
 * mouse, finger, key and window events to their own handlers. State kept between events pairs each
 * touch's begin with its moves and end: a held flag for the mouse and a map from SDL finger to
 * touch number. The letterbox must follow the window size, so it is refreshed at the start and on
 * each size change.
 */
#include "engine/backend/sdl/window/SdlEventPump.h"

// Index: key codes · set-up (sensor, window size, text input) · event
//        switch · mouse · fingers · keyboard · window changes

#include <SDL.h>

#include "engine/platform/Log.h"

namespace qv {

namespace {

// Finger numbers step through 1 to 1000, which keeps 0 free for the mouse.
constexpr int kMouseTouchId = 0;

KeyCode mapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_MENU:
        case SDLK_APPLICATION: return KeyCode::Menu;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_TAB: return KeyCode::Tab;
        default: return KeyCode::Other;
    }
}

}  // namespace

SdlEventPump::SdlEventPump(SDL_Window* window, Size design)
    : m_window(window), m_design(design), m_letterbox(design, design) {
    // The letterbox starts out with the design size as its window; this puts in the real one.
    refreshWindowSize();
    // SDL starts with text input on; keys typed outside a text entry must
    // not produce text (nor wake an input method).
    SDL_StopTextInput();
    openSensor();
}

SdlEventPump::~SdlEventPump() {
    if (m_sensor) SDL_SensorClose(m_sensor);
}

// Keeps the first accelerometer that opens. Having none is no error: the other input works without
// it.
void SdlEventPump::openSensor() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        m_sensor = SDL_SensorOpen(i);
        if (m_sensor) {
            QV_LOGI("Accelerometer: %s", SDL_SensorGetName(m_sensor));
            return;
        }
    }
}

void SdlEventPump::refreshWindowSize() {
    // Without a window, the design size stands in for the window size.
    int w = static_cast<int>(m_design.width), h = static_cast<int>(m_design.height);
    if (m_window) SDL_GetWindowSize(m_window, &w, &h);
    m_letterbox.update(m_design, Size(static_cast<float>(w), static_cast<float>(h)));
}

void SdlEventPump::pump(ShellInput& in, long long nowMs) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, in, nowMs);
}

// Sleeps until an event arrives or the time runs out, then drains whatever else is queued, so a
// burst of events is handled in one call.
void SdlEventPump::wait(ShellInput& in, long long nowMs, int timeoutMs) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, timeoutMs)) handle(e, in, nowMs);
    pump(in, nowMs);
}

void SdlEventPump::setTextInput(bool on, const Rect& area) {
    if (!m_window) return;
    if (!on) {
        SDL_StopTextInput();
        return;
    }
    const Rect& vp = m_letterbox.viewport();
    float s = m_letterbox.scale();
    // The area is in y-up design points and SDL wants window coordinates from the top. With a
    // design height of 960, scale 0.5 and a viewport starting at y 20, an area whose top is at 200
    // lands at 20 + 760 * 0.5 = 400.
    SDL_Rect r{static_cast<int>(vp.origin.x + area.origin.x * s),
               static_cast<int>(vp.origin.y + (m_design.height - area.maxY()) * s),
               static_cast<int>(area.size.width * s), static_cast<int>(area.size.height * s)};
    // Set before text input starts, so that an input method opening at once already knows which
    // area to keep clear.
    SDL_SetTextInputRect(&r);
    SDL_StartTextInput();
}

void SdlEventPump::handle(const SDL_Event& e, ShellInput& in, long long nowMs) {
    switch (e.type) {
        case SDL_QUIT: in.quitRequested(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: mouse(e, in, nowMs); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: finger(e, in); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: keyboard(e, in); break;
        case SDL_TEXTINPUT: in.textInput(e.text.text); break;
        case SDL_TEXTEDITING: in.textEditing(e.edit.text); break;
        case SDL_WINDOWEVENT: window(e, in); break;
        case SDL_APP_WILLENTERBACKGROUND: in.windowMinimized(true); break;
        case SDL_APP_DIDENTERFOREGROUND: in.windowMinimized(false); break;
        case SDL_SENSORUPDATE:
            // Updates from sensors other than the one opened here are ignored.
            if (m_sensor && e.sensor.which == SDL_SensorGetInstanceID(m_sensor)) {
                // SDL reports m/s²; the game works in g.
                Acceleration a;
                a.x = e.sensor.data[0] / SDL_STANDARD_GRAVITY;
                a.y = e.sensor.data[1] / SDL_STANDARD_GRAVITY;
                a.z = e.sensor.data[2] / SDL_STANDARD_GRAVITY;
                // Milliseconds to seconds: 1500 becomes 1.5.
                a.timestamp = nowMs / 1000.0;
                in.acceleration(a);
            }
            break;
        default: break;
    }
}

void SdlEventPump::mouse(const SDL_Event& e, ShellInput& in, long long nowMs) {
    // Touch screens also send mouse events; the finger events carry them.
    if (e.type == SDL_MOUSEMOTION ? e.motion.which == SDL_TOUCH_MOUSEID : e.button.which == SDL_TOUCH_MOUSEID)
        return;
    if (e.type == SDL_MOUSEMOTION) {
        Vec2 p = m_letterbox.toDesign(Vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        // Every motion inside the design area feeds the flick detector, button held or not, so
        // shaking the mouse can stand in for shaking a device.
        if (m_letterbox.inside(p) && m_flick.feed(nowMs, p.x, p.y)) in.shakeGesture();
        // There is no inside test here: a drag that leaves the design area keeps reporting, so its
        // touch isn't stuck at the edge.
        if (m_mouseDown) in.touch(InputEvent::Type::TouchMoved, kMouseTouchId, p);
        return;
    }
    if (e.button.button != SDL_BUTTON_LEFT) return;
    Vec2 p = m_letterbox.toDesign(Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        // A second press without a release must not begin the same touch twice.
        if (m_mouseDown) return;
        m_mouseDown = true;
        in.touch(InputEvent::Type::TouchBegan, kMouseTouchId, p);
    } else if (m_mouseDown) {
        m_mouseDown = false;
        in.touch(InputEvent::Type::TouchEnded, kMouseTouchId, p);
    }
}

void SdlEventPump::finger(const SDL_Event& e, ShellInput& in) {
    int w = static_cast<int>(m_design.width), h = static_cast<int>(m_design.height);
    if (m_window) SDL_GetWindowSize(m_window, &w, &h);
    // SDL gives finger positions as fractions of the window, so they are scaled up first: x 0.5 in
    // a window 800 wide is 400.
    Vec2 p = m_letterbox.toDesign(Vec2(e.tfinger.x * w, e.tfinger.y * h));
    long long fid = static_cast<long long>(e.tfinger.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        // A finger already down keeps its number; a repeated down event is dropped.
        if (m_fingers.count(fid)) return;
        m_fingers[fid] = m_nextTouchId;
        // Counts up and wraps: 999 gives 1000, and 1000 gives 1.
        m_nextTouchId = m_nextTouchId % 1000 + 1;
        in.touch(InputEvent::Type::TouchBegan, m_fingers[fid], p);
        return;
    }
    auto it = m_fingers.find(fid);
    // A move or lift of a finger whose press was never seen has no touch to belong to.
    if (it == m_fingers.end()) return;
    if (e.type == SDL_FINGERMOTION) {
        in.touch(InputEvent::Type::TouchMoved, it->second, p);
    } else {
        in.touch(InputEvent::Type::TouchEnded, it->second, p);
        // Forgotten only after the end was reported; the same finger gets a new number at its next
        // press.
        m_fingers.erase(it);
    }
}

void SdlEventPump::keyboard(const SDL_Event& e, ShellInput& in) {
    SDL_Keycode k = e.key.keysym.sym;
    bool down = e.type == SDL_KEYDOWN;
    // F12 is consumed both on press and release, so it never reaches the game as a key.
    if (k == SDLK_F12) {
        if (down && !e.key.repeat) in.screenshotKey();
        return;
    }
    // Outside text entry, S acts as a shake. While text is being typed it passes through like
    // other keys.
    if (k == SDLK_s && down && !e.key.repeat && !SDL_IsTextInputActive()) {
        in.shakeGesture();
        return;
    }
    // Swallows the repeats and the release too, so no key-up arrives without its key-down.
    if (k == SDLK_s && !SDL_IsTextInputActive()) return;
    if (down && e.key.repeat && mapKey(k) != KeyCode::Backspace && mapKey(k) != KeyCode::Left &&
        mapKey(k) != KeyCode::Right && mapKey(k) != KeyCode::Delete)
        return;  // held keys repeat only where repeating edits text
    in.key(mapKey(k), down);
}

void SdlEventPump::window(const SDL_Event& e, ShellInput& in) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: in.windowMinimized(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: in.windowMinimized(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: in.focusChanged(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: in.focusChanged(false); break;
        // SDL sends this for each size change, whether made by the user or by the program, so the
        // resized event needs no case.
        case SDL_WINDOWEVENT_SIZE_CHANGED: refreshWindowSize(); break;
        // Closing the last window also makes SDL send a quit event, so quitRequested can be called
        // twice for one close.
        case SDL_WINDOWEVENT_CLOSE: in.quitRequested(); break;
        default: break;
    }
}

}  // namespace qv
