/*
 * Sets up the title screen and routes its keys: Back raises the quit question, the rest go to the
 * menu. It can be made in two ways, as a tagged scene for a layout or as a plain one for the
 * screen route.
 */
#include "scenes/title/MainScene.h"

#include "engine/core/Director.h"
#include "scenes/common/SceneUtil.h"
#include "scenes/common/ScreenRoutes.h"
#include "scenes/title/MainMenu.h"
#include "system/ADManager.h"
#include "system/SoundManager.h"
#include "system/base/BaseSystem.h"
#include "system/base/StringBag.h"
#include "uikit/AEMessageBox.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"

qv::Scene* MainScene::createScene() {
    return SceneUtil::CreateTagged<MainScene>(SceneUtil::kLayoutScreenTag);
}

bool MainScene::init() {
    if (!BaseScene::init()) return false;
    ADManager::ShowBannerAD();
    loadFromFile(this, "ui/mainscene.xml");
    SoundManager& sound = AEL::BaseSystem<SoundManager>::inst();
    // Music that is already playing carries on and does not start over when the player returns
    // here.
    if (!sound.isBGMPlaying()) sound.playBGM("bgm");
    setKeyboardEnabled(true);
    return true;
}

void MainScene::onKeyReleased(qv::KeyCode key) {
    if (key == qv::KeyCode::Back) {
        askQuit();
        return;
    }
    // The cast gives null if the node is missing or of another type, and the key is then ignored.
    if (auto* menu = dynamic_cast<MainMenu*>(NodeUtil::FindChild(this, "mainMenu"))) menu->onKey(key);
}

void MainScene::askQuit() {
    StringBag& texts = AEL::BaseSystem<StringBag>::inst();
    // The answer only ends the app, whichever screen runs by then.
    AEMessageBox::Show(texts.get("wdTitle"), texts.get("stTerminateMessage"), [](int result) {
        // Captures nothing from this scene, so the answer may arrive after the scene has gone.
        if (result == kQuitAnswer) qv::Director::inst().requestEnd();
    });
}

int g_tempCreatorMainScene =
    registerNodeCreator("MainScene", [](AEL::AEXml*) -> qv::Node* { return MainScene::createScene(); });
const bool g_routeMainScene =
    ScreenRoutes::Register(ScreenRoutes::kMain, [] { return SceneUtil::Create<MainScene>(); });
