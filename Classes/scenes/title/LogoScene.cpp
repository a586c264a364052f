#include "scenes/title/LogoScene.h"

#include "engine/core/Director.h"
#include "scenes/common/SceneUtil.h"
#include "scenes/title/MainScene.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"
#include "uikit/NodeFactory.h"
#include "uikit/ScaleManager.h"
#include "uikit/TextureManager.h"

const char* const LogoScene::kPreloadedImages[2] = {"title/bg.png", "title/emblem.png"};

qv::Scene* LogoScene::createScene() {
    return SceneUtil::CreateTagged<LogoScene>(SceneUtil::kLayoutScreenTag);
}

bool LogoScene::init() {
    // Layouts read the scale factors as they are built: measure first.
    ScaleManager& scale = ScaleManager::inst();
    scale.designSize = {640, 960};
    const qv::Size visible = qv::Director::inst().getVisibleSize();
    scale.calcScale(static_cast<int>(visible.width), static_cast<int>(visible.height));
    if (!BaseScene::init()) return false;
    loadFromFile(this, "ui/logoscene.xml");
    m_helper.addUpdator(kStayMs, [this](int) { leave(); });
    return true;
}

void LogoScene::onUpdate() {
    BaseScene::onUpdate();
    if (m_bookedNextHalf) return;
    // This frame draws the logo after this update; the second half runs in
    // a later frame.
    m_bookedNextHalf = true;
    m_helper.addUpdator(kNextHalfDelayMs, [this](int) { runNextHalf(); });
}

void LogoScene::runNextHalf() {
    if (m_ranNextHalf) return;
    m_ranNextHalf = true;
    AEL::BaseSystem<BasicSystem>::inst().initializeNext();
    // Then the main screen's big images, one a frame: decoding them takes
    // longer than a frame, which nobody sees under the still logo.
    int delay = kNextHalfDelayMs;
    for (const char* image : kPreloadedImages) {
        m_helper.addUpdator(delay, [image](int) {
            qv::Rect rect;
            TextureManager::inst().getTexture(image, rect);
        });
        delay += kNextHalfDelayMs;
    }
}

void LogoScene::leave() {
    if (m_left) return;
    m_left = true;
    runNextHalf();
    SceneUtil::Replace<MainScene>();
}
