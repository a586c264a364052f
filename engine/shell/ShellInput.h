#pragma once
// Input as the window (or a script) reports it to the shell, already in
// design points (bottom-left origin, y up) and engine key codes.

#include <string>

#include "engine/core/InputEvent.h"

namespace qv {

class ShellInput {
public:
    virtual ~ShellInput() = default;
    virtual void touch(InputEvent::Type phase, int id, Vec2 design) = 0;
    virtual void key(KeyCode code, bool pressed) = 0;
    virtual void textInput(const std::string& utf8) = 0;
    // The input method's unfinished text ("" when it is done or dropped).
    virtual void textEditing(const std::string& utf8) = 0;
    virtual void acceleration(const Acceleration& a) = 0;
    // The desktop's stand-in for shaking the device (a key, a mouse flick).
    virtual void shakeGesture() = 0;
    virtual void windowMinimized(bool minimized) = 0;
    virtual void focusChanged(bool focused) = 0;
    virtual void quitRequested() = 0;
    // The desktop's screenshot key (F12).
    virtual void screenshotKey() {}
};

}  // namespace qv
