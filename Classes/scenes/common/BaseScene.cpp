/*
 * Runs the service update every frame once init() has scheduled it, and clears the helper on
 * destruction.
 */
#include "scenes/common/BaseScene.h"

#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"

BaseScene::~BaseScene() { m_helper.clear(); }

bool BaseScene::init() {
    schedule([this](float) { onUpdate(); }, "main");
    return true;
}

void BaseScene::onUpdate() { AEL::BaseSystem<BasicSystem>::inst().update(); }
