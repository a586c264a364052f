/*
 * Checks when callbacks scheduled on a node run, by driving the engine by hand and counting calls.
 * A test attaches callbacks, actions, touches or queued tasks to the fixture's node, moves time on
 * with advanceFrames, advance or step, and then reads counters that the lambdas hold by reference.
 * Because the tests move time themselves, they can expect exact counts.
 */
#include <gtest/gtest.h>

#include <thread>

#include "NodeInSceneFixture.h"
#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/InstantActions.h"
#include "engine/platform/MainThreadQueue.h"

using namespace qv;

namespace {
class Scheduling : public NodeInSceneFixture {};
}  // namespace

TEST_F(Scheduling, PerFrameCallbackGetsTheFrameDeltaUntilUnscheduled) {
    std::vector<float> dts;
    node->schedule([&](float dt) { dts.push_back(dt); }, "main");
    drv.advanceFrames(3);
    ASSERT_EQ(dts.size(), 3u);
    EXPECT_NEAR(dts[0], 1.0 / 60, 1e-6);
    node->unschedule("main");
    drv.advanceFrames(2);
    EXPECT_EQ(dts.size(), 3u);
}

TEST_F(Scheduling, SchedulingTheSameKeyAgainReplacesTheCallback) {
    int a = 0, b = 0;
    node->schedule([&](float) { ++a; }, "main");
    node->schedule([&](float) { ++b; }, "main");
    drv.advanceFrames(2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
}

TEST_F(Scheduling, IntervalAndOnceCallbacksFireWhenTheirTimeHasPassed) {
    int every = 0, once = 0;
    node->schedule([&](float) { ++every; }, "tick", 0.25f);
    node->scheduleOnce([&](float) { ++once; }, 0.5f, "later");
    // At 0.49 s the 0.25 s interval has passed once, and both its second tick and the single call
    // are due at 0.5 s. One more second ends at 1.49 s, which adds the ticks at 0.5, 0.75, 1.0 and
    // 1.25 and makes five.
    drv.advance(0.49);
    EXPECT_EQ(every, 1);
    EXPECT_EQ(once, 0);
    drv.advance(1);
    EXPECT_EQ(every, 5);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(node->isScheduled("later"));
}

TEST_F(Scheduling, CallbackMayUnscheduleItselfAndRemoveItsNode) {
    int calls = 0;
    Node* other = Node::create();
    scene->addChild(other);
    other->schedule([&](float) { ++calls; }, "main");
    // This callback drops its own entry and detaches two nodes in the middle of a frame, so the
    // pass over the callbacks has to survive changes made under it.
    node->schedule(
        [&](float) {
            node->unschedule("main");
            other->removeFromParent();
            node->removeFromParent();
        },
        "main");
    drv.advanceFrames(3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(calls, 1);  // scheduled earlier, it ran once before its node went
}

TEST_F(Scheduling, CallbacksWaitWhileTheirNodeIsOutsideTheRunningScene) {
    int calls = 0;
    Node* n = Node::create();
    // Without a parent the node would not outlive the coming frames, so the test holds a reference
    // until the scene has taken its own.
    n->retain();
    n->schedule([&](float) { ++calls; }, "main");
    drv.advanceFrames(2);
    EXPECT_EQ(calls, 0);
    scene->addChild(n);
    n->release();
    drv.advanceFrames(2);
    EXPECT_EQ(calls, 2);
    // Detaching gives up the scene's reference, so one is taken first and returned at the end.
    n->retain();
    n->removeFromParent(false);
    drv.advanceFrames(2);
    EXPECT_EQ(calls, 2);
    n->release();
}

TEST_F(Scheduling, OneFrameRunsInputThenTasksThenCallbacksThenActions) {
    std::string order;
    TouchListener l;
    l.onBegan = [&](const Touch&) {
        order += 'i';
        return false;
    };
    drv.director().getEventDispatcher().addTouchListener(node, l);
    node->schedule([&](float) { order += 's'; }, "main");
    node->runAction(CallFunc::create([&](Node*) { order += 'a'; }));
    MainThreadQueue::inst().post([&] { order += 't'; });
    drv.touchDown({1, 1});
    drv.step();
    EXPECT_EQ(order, "itsa");
}

TEST_F(Scheduling, PausedDirectorFreezesCallbacksAndActionsButStillRunsTasks) {
    int calls = 0, tasks = 0;
    node->schedule([&](float) { ++calls; }, "main");
    drv.director().pause();
    MainThreadQueue::inst().post([&] { ++tasks; });
    drv.advanceFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tasks, 1);
    drv.director().resume();
    // One call after one step shows that the three paused frames are not made up for later.
    drv.step();
    EXPECT_EQ(calls, 1);
}

TEST_F(Scheduling, TaskPostedFromAWorkerThreadRunsOnTheNextFrame) {
    Node* moved = nullptr;
    std::thread worker([&] {
        MainThreadQueue::inst().post([&] {
            node->setPosition({7, 7});
            moved = node;
        });
    });
    // After the join the task is surely queued, so a null moved proves that post did not run it on
    // the worker.
    worker.join();
    EXPECT_EQ(moved, nullptr);
    drv.step();
    EXPECT_EQ(moved, node);
    EXPECT_EQ(node->getPosition(), Vec2(7, 7));
}
