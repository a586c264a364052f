/*
 * Turns a key name into an engine key code by searching a small fixed table.
 */
#include "engine/shell/ShellKeys.h"

#include <utility>

#include "engine/core/InputEvent.h"

namespace qv {

int shellKeyForName(const std::string& name) {
    static const std::pair<const char*, KeyCode> kNames[] = {
        {"back", KeyCode::Back},   {"escape", KeyCode::Back},       {"enter", KeyCode::Enter},
        {"return", KeyCode::Enter}, {"tab", KeyCode::Tab},          {"left", KeyCode::Left},
        {"right", KeyCode::Right}, {"up", KeyCode::Up},             {"down", KeyCode::Down},
        {"backspace", KeyCode::Backspace}, {"delete", KeyCode::Delete}, {"home", KeyCode::Home},
        {"end", KeyCode::End},     {"space", KeyCode::Space},       {"menu", KeyCode::Menu},
    };
    // The match is exact and case-sensitive: "enter" and "return" both give KeyCode::Enter, while
    // "Enter" falls through to -1. The cast lets one int carry either a code or -1.
    for (const auto& [n, code] : kNames)
        if (name == n) return static_cast<int>(code);
    return -1;
}

}  // namespace qv
