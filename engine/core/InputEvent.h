#pragma once
// Input as the frame loop sees it: touches in world coordinates (y up),
// keys by engine key code, accelerometer samples in g with a time stamp in
// seconds, and UTF-8 text typed into the focused text field.

#include <string>

#include "engine/core/Geometry.h"

namespace qv {

// Key codes the game reads. Back is code 6 (the phone's back key; Escape
// on the desktop).
enum class KeyCode : int {
    None = 0,
    Back = 6,
    Backspace = 7,
    Enter = 8,
    Space = 9,
    Left = 10,
    Right = 11,
    Up = 12,
    Down = 13,
    Menu = 14,
    Delete = 15,
    Home = 16,
    End = 17,
    Tab = 18,
    Other = 100,
};

struct Touch {
    int id = 0;
    Vec2 location;      // now
    Vec2 previous;      // at the previous event of this touch
    Vec2 start;         // where it began
};

struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;  // seconds
};

struct InputEvent {
    enum class Type { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, KeyPressed, KeyReleased, Accel, Text };
    Type type = Type::TouchBegan;
    int touchId = 0;
    Vec2 location;
    KeyCode key = KeyCode::None;
    Acceleration accel;
    std::string text;

    static InputEvent touch(Type t, int id, Vec2 p) {
        InputEvent e;
        e.type = t, e.touchId = id, e.location = p;
        return e;
    }
    static InputEvent keyEvent(bool pressed, KeyCode k) {
        InputEvent e;
        e.type = pressed ? Type::KeyPressed : Type::KeyReleased, e.key = k;
        return e;
    }
    static InputEvent accelEvent(const Acceleration& a) {
        InputEvent e;
        e.type = Type::Accel, e.accel = a;
        return e;
    }
    static InputEvent textEvent(const std::string& s) {
        InputEvent e;
        e.type = Type::Text, e.text = s;
        return e;
    }
};

// Receiver of typed text (a text field that has the keyboard focus).
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
};

}  // namespace qv
