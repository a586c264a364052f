/*
 * Runs the Director inside an EngineDriver and checks when a scene change takes effect, how the
 * frame delta is derived and that frames reach the renderer. LifeScene writes + on entering, - on
 * exiting and ~ on destruction, each with its letter, so the order of events across two scenes can
 * be compared as one string. That string must outlive the driver, because the last scene still
 * writes to it while the driver is torn down.
 */
#include <gtest/gtest.h>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/platform/TimeSource.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

using namespace qv;

namespace {
struct LifeScene : Scene {
    static LifeScene* create(std::string* log, char c) {
        auto* s = new LifeScene;
        s->log = log, s->c = c;
        s->autorelease();
        return s;
    }
    ~LifeScene() override { *log += '~', *log += c; }
    void onEnter() override {
        Scene::onEnter();
        *log += '+', *log += c;
    }
    void onExit() override {
        *log += '-', *log += c;
        Scene::onExit();
    }
    std::string* log;
    char c;
};
}  // namespace

TEST(Director, ReplacingTheSceneExitsAndReleasesTheOldOne) {
    std::string log;
    {
        EngineDriver drv;
        drv.runScene(LifeScene::create(&log, 'a'));
        EXPECT_EQ(log, "+a");
        drv.director().replaceScene(LifeScene::create(&log, 'b'));
        EXPECT_EQ(log, "+a");  // not before the next frame
        drv.step();
        EXPECT_EQ(log, "+a-a~a+b");
    }
    EXPECT_EQ(log.substr(log.size() - 4), "-b~b");
}

TEST(Director, SceneChangeAskedForInACallbackIsDrawnInTheSameFrame) {
    std::string log;
    EngineDriver drv;
    LifeScene* a = LifeScene::create(&log, 'a');
    drv.runScene(a);
    Scene* b = Scene::create();
    Node* child = Node::create();
    child->setContentSize({10, 10});
    b->addChild(child);
    // The request comes from a's own callback, and the same step goes on to exit and destroy a.
    a->schedule([&](float) { drv.director().replaceScene(b); }, "main");
    drv.step();
    EXPECT_EQ(drv.director().getRunningScene(), b);
    EXPECT_TRUE(child->isRunning());
    EXPECT_NE(log.find("~a"), std::string::npos);
}

TEST(Director, FrameDeltaFollowsTheTimeSource) {
    EngineDriver drv;
    drv.runScene(Scene::create());
    TimeSource::inst().advanceSeconds(0.25);
    drv.director().runFrame();
    EXPECT_FLOAT_EQ(drv.director().getDeltaTime(), 0.25f);
    // The clock does not move between the two frames, so this delta is 0 and not 0.25 again.
    drv.director().runFrame();
    EXPECT_FLOAT_EQ(drv.director().getDeltaTime(), 0.0f);
}

TEST(Director, DrawsEveryFrameThroughTheRenderer) {
    EngineDriver drv(DriverOptions{{200, 100}});
    drv.runScene(Scene::create());
    drv.advanceFrames(4);
    auto& r = static_cast<NullRenderer&>(drv.renderer());
    // runScene already draws one frame, so 1 + 4 gives 5.
    EXPECT_EQ(r.frameCount(), 5);
    EXPECT_EQ(drv.director().getVisibleSize(), Size(200, 100));
}
