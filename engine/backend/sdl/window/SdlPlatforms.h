#pragma once
// The two places the shell's loop runs in: a desktop window (SDL's
// accelerated renderer, resizable, the design letterboxed into it, input
// through SdlEventPump) and headless (SDL's software renderer on a
// surface, no display, no input but the script's). Both install SDL's PNG
// codec and TrueType rasterizer for as long as they live. No SDL types here.

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/shell/ShellPlatform.h"

namespace qv {

struct PlatformSpec {
    std::string title = "Quorvel";
    Size size{640, 960};    // window or surface, pixels
    Size design{640, 960};  // what the scenes see
    // The window's icon: a PNG file, "" for none (a missing file is no error).
    std::string iconPath;
};

// Null with a reason in error when no window opens (no display).
std::unique_ptr<ShellPlatform> createWindowPlatform(const PlatformSpec& want, std::string& error);
std::unique_ptr<ShellPlatform> createHeadlessPlatform(const PlatformSpec& want, std::string& error);

}  // namespace qv
