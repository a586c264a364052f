// An action started inside a frame takes its first time step in the next
// frame, wherever in the frame it was started: otherwise an animation
// started by a touch would run one frame ahead of one started by a timer,
// and the game's timers and animations would drift apart.

#include <gtest/gtest.h>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/InstantActions.h"
#include "engine/core/actions/MoveActions.h"
#include "engine/platform/MainThreadQueue.h"

namespace {

using namespace qv;

// The places inside a frame from which the test starts its animation; each one is a separate test
// case.
enum class StartedFrom { ScheduledCallback, Touch, MainThreadTask, AnotherAction };

// Hands the start of a touch to a callback that the test can set after the layer is in the scene.
class TouchLayer : public Layer {
public:
    static TouchLayer* create() {
        auto* l = new TouchLayer;
        l->autorelease();
        l->setTouchEnabled(true);
        return l;
    }
    bool onTouchBegan(const Touch&) override {
        // An empty std::function throws when called, and onTouch is set in only one of the four
        // cases.
        if (onTouch) onTouch();
        return true;
    }
    std::function<void()> onTouch;
};

class ActionStartedInAFrame : public ::testing::TestWithParam<StartedFrom> {};

TEST_P(ActionStartedInAFrame, TakesItsFirstTimeStepInTheNextFrame) {
    EngineDriver drv;
    Scene* scene = Scene::create();
    TouchLayer* layer = TouchLayer::create();
    Node* mover = Node::create();
    scene->addChild(layer);
    scene->addChild(mover);
    drv.runScene(scene);
    drv.advanceFrames(3);

    // Stays 0 if the callback never runs, and the frames already run then make the comparison
    // below fail.
    uint64_t startedIn = 0;
    auto start = [&] {
        startedIn = drv.director().getFrameCount();
        mover->runAction(MoveBy::create(1.0f, Vec2(60, 0)));  // 1 point a frame
    };
    switch (GetParam()) {
        case StartedFrom::ScheduledCallback:
            // With a delay of 0 the callback is due in the very next step.
            mover->scheduleOnce([&](float) { start(); }, 0, "start");
            drv.step();
            break;
        case StartedFrom::Touch:
            layer->onTouch = start;
            // No step follows the tap: the check after the switch needs the frame count to be
            // still the one in which the touch arrived.
            drv.tap({10, 10});
            break;
        case StartedFrom::MainThreadTask:
            MainThreadQueue::inst().post(start);
            drv.step();
            break;
        case StartedFrom::AnotherAction:
            // The CallFunc is started between frames, so it runs in the next step and starts the
            // move while actions are being stepped.
            mover->runAction(CallFunc::create([&](Node*) { start(); }));
            drv.step();
            break;
    }
    // The checks below count frames from the start, so they mean something only if the start
    // happened in the latest frame.
    ASSERT_EQ(startedIn, drv.director().getFrameCount()) << "started in the frame just run";
    EXPECT_FLOAT_EQ(mover->getPosition().x, 0.0f) << "no time passes in the frame it starts in";
    drv.step();
    EXPECT_NEAR(mover->getPosition().x, 1.0f, 1e-3);
    // One step is already done; 1 + 59 = 60 steps of 1/60 s make up the full second and the full
    // 60 points.
    drv.advanceFrames(59);
    EXPECT_NEAR(mover->getPosition().x, 60.0f, 1e-3);
    EXPECT_EQ(mover->getNumberOfRunningActions(), 0u) << "done on the 60th frame after its start";
}

INSTANTIATE_TEST_SUITE_P(StartedFrom, ActionStartedInAFrame,
                         ::testing::Values(StartedFrom::ScheduledCallback, StartedFrom::Touch,
                                           StartedFrom::MainThreadTask, StartedFrom::AnotherAction),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must differ from each other. A new enum value needs
                             // its own case here, or it would share the name from the default
                             // branch.
                             switch (info.param) {
                                 case StartedFrom::ScheduledCallback:
                                     return "ScheduledCallback";
                                 case StartedFrom::Touch:
                                     return "Touch";
                                 case StartedFrom::MainThreadTask:
                                     return "MainThreadTask";
                                 default:
                                     return "AnotherAction";
                             }
                         });

}  // namespace
