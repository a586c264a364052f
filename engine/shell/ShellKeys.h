#pragma once
// Names of the keys a script can press, and their engine key codes.

#include <string>

namespace qv {

// The engine key code of a lowercase key name ("back", "enter", ...); -1
// when the name is unknown. "escape" is the back key.
int shellKeyForName(const std::string& name);

}  // namespace qv
