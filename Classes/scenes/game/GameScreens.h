#pragma once
// Where the table goes when it is left: the lobby (the result dialog's
// "back", the menu's "quit") or a new table with the same seats (the result
// dialog's "retry"). The lobby is reached by name (ScreenRoutes), so the
// table does not link the lobby's library. While no lobby is registered,
// leaving for the lobby starts a new game instead, with one log line, so a
// player is never stuck. Frame thread.

namespace GameScreens {

// Replace the running scene; false when nothing could be built.
bool GoToLobby();
bool PlayAgain();

}  // namespace GameScreens
