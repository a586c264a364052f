#pragma once
// What the shell's loop needs from the place it runs in: a window (SDL) or
// nothing (headless). The shell itself has no SDL.

#include "engine/core/Geometry.h"
#include "engine/shell/ShellInput.h"

namespace qv {

class Renderer;

class ShellPlatform {
public:
    virtual ~ShellPlatform() = default;
    // Where frames are drawn; never null.
    virtual Renderer& renderer() = 0;
    // Delivers the input that arrived since the last call.
    virtual void pumpEvents(ShellInput& in, long long nowMs) = 0;
    // Sleeps until input arrives or timeoutMs pass (the loop in the
    // background), then delivers it.
    virtual void waitEvents(ShellInput& in, long long nowMs, int timeoutMs) = 0;
    // Turns the keyboard's text input (and the input method) on while a
    // text entry is open; area is the entry's box in design points.
    virtual void setTextInput(bool on, const Rect& area) = 0;
};

}  // namespace qv
