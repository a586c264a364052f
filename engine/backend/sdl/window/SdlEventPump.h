#pragma once
// Turns SDL's events into shell input: the mouse and fingers become
// touches in design points (through the letterbox), keys become engine key
// codes (Escape and the Android back key are the back key), the device's
// accelerometer becomes acceleration samples, and window changes become
// life-cycle reports. On the desktop the S key and a quick back-and-forth
// flick of the mouse stand in for shaking the device, and F12 saves a
// screenshot into the writable folder.

#include <map>
#include <string>

#include "engine/shell/Letterbox.h"
#include "engine/shell/ShakeBurst.h"
#include "engine/shell/ShellInput.h"

union SDL_Event;
struct SDL_Window;
typedef struct _SDL_Sensor SDL_Sensor;

namespace qv {

class SdlEventPump {
public:
    // window may be null (headless: only quit events arrive).
    SdlEventPump(SDL_Window* window, Size design);
    ~SdlEventPump();

    // Handles every waiting event; nowMs is the frame clock, for the flick.
    void pump(ShellInput& in, long long nowMs);
    // Sleeps until an event arrives or timeoutMs pass (the loop in the
    // background), then handles what came.
    void wait(ShellInput& in, long long nowMs, int timeoutMs);

    // Text entry on or off; `area` (design points) is where the input
    // method should place its candidate window.
    void setTextInput(bool on, const Rect& area);

    const Letterbox& letterbox() const { return m_letterbox; }
    // Recomputes the letterbox from the window's current size.
    void refreshWindowSize();
    bool hasSensor() const { return m_sensor != nullptr; }

    // Maps one event (exposed for tests that feed synthetic events).
    void handle(const SDL_Event& e, ShellInput& in, long long nowMs);

private:
    void mouse(const SDL_Event& e, ShellInput& in, long long nowMs);
    void finger(const SDL_Event& e, ShellInput& in);
    void keyboard(const SDL_Event& e, ShellInput& in);
    void window(const SDL_Event& e, ShellInput& in);
    void openSensor();

    SDL_Window* m_window;
    Size m_design;
    Letterbox m_letterbox;
    bool m_mouseDown = false;
    FlickDetector m_flick;
    std::map<long long, int> m_fingers;  // SDL finger id → touch id
    int m_nextTouchId = 1;
    SDL_Sensor* m_sensor = nullptr;
};

}  // namespace qv
