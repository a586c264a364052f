#pragma once
// The rules the lobby applies to what a player types, and the save that
// follows every lobby edit.
//
// Every edit made in the lobby (seat kind, name, character, piece style,
// reward, the nack switch, reset) is written to "game.cfg" at once, so a
// window closed in the lobby loses nothing.

#include <cstddef>
#include <string>

namespace LobbyEdits {

// The longest name, in characters (not bytes): what the seat labels in the
// lobby and on the table show at their font size, Korean syllables
// included.
inline constexpr size_t kMaxNameChars = 10;

// The longest reward text the entry takes: "-100", the lowest reward.
inline constexpr size_t kMaxRewardChars = 4;

// The name a seat takes when the player typed `typed` over `old`: the typed
// text cleaned of invalid bytes and control characters, with surrounding
// spaces (ASCII and the ideographic space) removed and cut to
// kMaxNameChars characters, never inside a character. An empty or blank
// result keeps `old`.
std::string acceptName(const std::string& typed, const std::string& old);

// The reward a place takes when the player typed `typed` over `old`: an
// empty or blank text keeps `old`; any other text is read as a number
// (text that does not begin with one gives 0).
int acceptReward(const std::string& typed, int old);

// Writes the game manager's state ("game.cfg").
void save();

}  // namespace LobbyEdits
