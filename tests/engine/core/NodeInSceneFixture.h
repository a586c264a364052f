#pragma once
// A running scene on the null backend with one plain node in it: the common
// stage for tests of what happens to a node over frames.

#include <gtest/gtest.h>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

class NodeInSceneFixture : public testing::Test {
protected:
    void SetUp() override {
        scene = qv::Scene::create();
        node = qv::Node::create();
        scene->addChild(node);
        drv.runScene(scene);
    }
    qv::EngineDriver drv;
    qv::Scene* scene = nullptr;
    qv::Node* node = nullptr;
};
