#pragma once
// Small screens for the scene-base tests: a screen that counts its own
// instances, another, and one whose creation step fails.

#include "scenes/common/BaseScene.h"

namespace scenetest {

class ProbeScreen : public BaseScene {
public:
    static inline int alive = 0;
    ProbeScreen() { ++alive; }
    ~ProbeScreen() override { --alive; }
};

class OtherScreen : public BaseScene {};

// The base step succeeds, the screen's own step fails afterwards (as a
// screen whose layout file cannot be read would).
class FailingScreen : public ProbeScreen {
public:
    bool init() override { return BaseScene::init() && false; }
};

}  // namespace scenetest
