#pragma once
// Screen changes by name, so that one screen library can open another
// without linking it: the lobby starts the game table and returns to the
// main screen, the title opens the lobby, the table goes back to the lobby.
//
// Each screen folder registers its own screens during static
// initialisation (its library is linked whole, so the registration is never
// dropped):
//
//     const bool g_routeLocalLobbyScene = ScreenRoutes::Register(
//         ScreenRoutes::kLobby, [] { return SceneUtil::Create<LocalLobbyScene>(); });
//
// and any screen changes to it with ScreenRoutes::Go(ScreenRoutes::kLobby).
// The names are the screens' layout element names. The table is a
// function-local static, so registrations may run in any order; a second
// registration under a name replaces the first (tests may install stand-ins).
// Frame thread only after static initialisation.

#include <functional>
#include <string>

namespace qv {
class Scene;
}

namespace ScreenRoutes {

inline constexpr const char* kMain = "MainScene";
inline constexpr const char* kLobby = "LocalLobbyScene";
inline constexpr const char* kGame = "LocalGameScene";

// Builds a new scene for the screen (as SceneUtil::Create<T>() does), or
// null when the screen could not be built.
using Builder = std::function<qv::Scene*()>;

// Stores `builder` under `name`; an empty builder removes the route.
// Always true (for the g_route... globals).
bool Register(const std::string& name, Builder builder);

// Whether a screen of that name is registered.
bool Has(const std::string& name);

// The new scene of the named screen; null when the name is not registered
// or the screen could not be built.
qv::Scene* Build(const std::string& name);

// Builds the named screen and shows it in place of the running scene.
// Returns whether the screen changed; an unknown name or a failed build
// logs one line and leaves the running screen as it is.
bool Go(const std::string& name);

}  // namespace ScreenRoutes
