/*
 * Registers the table under its route at static initialisation and replaces the running scene with
 * the lobby or a fresh table.
 */
#include "scenes/game/GameScreens.h"

#include "engine/platform/Log.h"
#include "scenes/common/SceneUtil.h"
#include "scenes/common/ScreenRoutes.h"
#include "scenes/game/LocalGameScene.h"

namespace {

const bool g_routeLocalGameScene =
    ScreenRoutes::Register(ScreenRoutes::kGame, [] { return SceneUtil::Create<LocalGameScene>(); });

}  // namespace

namespace GameScreens {

bool GoToLobby() {
    // Has() is asked first, so a failed Go() returns false and does not fall through to a new
    // game.
    if (ScreenRoutes::Has(ScreenRoutes::kLobby)) return ScreenRoutes::Go(ScreenRoutes::kLobby);
    QV_LOGW("Table: no lobby screen; a new game starts instead");
    return PlayAgain();
}

bool PlayAgain() { return SceneUtil::Replace<LocalGameScene>(); }

}  // namespace GameScreens
