/*
 * Sets up the lobby screen and decides what the back key does; the seats and settings are handled
 * by the nodes its layout builds. A back press must be seen here first, and its release then runs
 * back(), which either closes a dialog or asks for the main screen.
 */
#include "scenes/lobby/LocalLobbyScene.h"

#include "Game/Game.h"
#include "scenes/common/SceneUtil.h"
#include "scenes/common/ScreenRoutes.h"
#include "scenes/lobby/ChoiceDlg.h"
#include "scenes/lobby/LocalSetting.h"
#include "system/ADManager.h"
#include "system/GameManager.h"
#include "system/SoundManager.h"
#include "system/base/BaseSystem.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"

qv::Scene* LocalLobbyScene::createScene() {
    return SceneUtil::CreateTagged<LocalLobbyScene>(SceneUtil::kLayoutScreenTag);
}

bool LocalLobbyScene::init() {
    if (!BaseScene::init()) return false;
    ADManager::ShowBannerAD();
    loadFromFile(this, "ui/locallobbyscene.xml");
    Game* game = AEL::BaseSystem<GameManager>::inst().getCurGame();
    if (qv::Node* marks = NodeUtil::FindChild(this, "teamMarks")) marks->setVisible(game && game->isTeam());
    SoundManager& sound = AEL::BaseSystem<SoundManager>::inst();
    // Music already playing is left alone, so entering the lobby does not restart it.
    if (!sound.isBGMPlaying()) sound.playBGM("bgm");
    setKeyboardEnabled(true);
    return true;
}

void LocalLobbyScene::onKeyPressed(qv::KeyCode key) {
    if (key == qv::KeyCode::Back) m_backDown = true;
}

void LocalLobbyScene::onKeyReleased(qv::KeyCode key) {
    // A release whose press went to the screen before (the table's result
    // dialog, say) is not ours.
    if (key != qv::KeyCode::Back || !m_backDown) return;
    m_backDown = false;
    back();
}

bool LocalLobbyScene::back() {
    // The dialog is checked first, so one back key release closes it and stays in the lobby; a
    // second one leaves.
    if (ChoiceDlg::closeOpen()) return true;
    if (auto* panel = dynamic_cast<LocalSetting*>(NodeUtil::FindChild(this, "setting"));
        panel && panel->isLeaving())
        return false;
    return ScreenRoutes::Go(ScreenRoutes::kMain);
}

int g_tempCreatorLocalLobbyScene = registerNodeCreator(
    "LocalLobbyScene", [](AEL::AEXml*) -> qv::Node* { return LocalLobbyScene::createScene(); });

// The route builds the lobby through SceneUtil::Create, while the layout creator above uses
// createScene() and its own tag.
const bool g_routeLocalLobbyScene =
    ScreenRoutes::Register(ScreenRoutes::kLobby, [] { return SceneUtil::Create<LocalLobbyScene>(); });
