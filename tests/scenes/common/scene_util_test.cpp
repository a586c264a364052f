/*
 * Checks how screens are created, found, replaced and released, and that their timers follow them.
 * Each test puts a scene on the engine driver and steps virtual frames; the running screen's
 * update passes that time to the event bus, which fires the timers added through the screen's
 * helper. Instance counts and the bus's timer count then show whether a screen that was replaced
 * or failed to start left something behind.
 */
#include "scenes/common/SceneUtil.h"

#include <gtest/gtest.h>

#include "ScreenProbe.h"
#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"
#include "system/base/EventSystem.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace scenetest;

class SceneUtilTest : public ::testing::Test {
protected:
    void SetUp() override { AEL::BaseSystem<BasicSystem>::inst().startClock(); }
    // Runs while the driver and its last screen still exist, so a test must let its timers fire or
    // drop their screen before it ends.
    void TearDown() override { EXPECT_EQ(AEL::BaseSystem<EventSystem>::inst().timerCount(), 0u); }
    qv::EngineDriver drv;
};

TEST_F(SceneUtilTest, ScreenMadeByCreateIsTheRunningScreenAndOneMadeForALayoutIsNot) {
    qv::Scene* created = SceneUtil::Create<ProbeScreen>();
    ASSERT_NE(created, nullptr);
    drv.runScene(created);
    BaseScene* screen = SceneUtil::runningScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTag(), 0);
    EXPECT_EQ(screen->getParent(), created);
    EXPECT_EQ(created->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<ProbeScreen*>(screen), nullptr);

    // The screen is in the scene under tag 1, yet runningScreen() gives null: the tag decides, not
    // the screen's presence.
    qv::Scene* layoutStyle = SceneUtil::CreateTagged<OtherScreen>(SceneUtil::kLayoutScreenTag);
    ASSERT_NE(layoutStyle, nullptr);
    drv.runScene(layoutStyle);
    EXPECT_EQ(SceneUtil::runningScreen(), nullptr);
    EXPECT_NE(dynamic_cast<OtherScreen*>(layoutStyle->getChildByTag(1)), nullptr);
}

TEST_F(SceneUtilTest, EveryFrameOfTheRunningScreenDrivesTheBus) {
    drv.runScene(SceneUtil::Create<ProbeScreen>());
    int fired = 0;
    SceneUtil::runningScreen()->helper().addUpdator(100, [&](int) { ++fired; });
    // Five frames are about 83 ms, still short of the timer's 100 ms.
    drv.advanceFrames(5);
    EXPECT_EQ(fired, 0);
    drv.advanceFrames(1);  // 6 frames of 1/60 s reach 100 ms
    EXPECT_EQ(fired, 1);
}

// The control case keeps the screen and sees the timer fire; the other
// replaces it first and must not.
class ScreenTimers : public SceneUtilTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScreenTimers, AnUpdatorOfAReplacedScreenNeverFires) {
    const bool replace = GetParam();
    drv.runScene(SceneUtil::Create<ProbeScreen>());
    int fired = 0;
    SceneUtil::runningScreen()->helper().addUpdator(200, [&](int) { ++fired; });
    // About 50 ms of the 200 have passed, so the timer is still pending when the screen is
    // replaced.
    drv.advanceFrames(3);
    if (replace) {
        ASSERT_TRUE(SceneUtil::Replace<OtherScreen>());
        drv.step();
        EXPECT_EQ(ProbeScreen::alive, 0) << "the replaced screen is released with its scene";
        EXPECT_NE(dynamic_cast<OtherScreen*>(SceneUtil::runningScreen()), nullptr);
    }
    drv.advanceFrames(60);
    // The kept screen's timer fires once although a whole second passes, so an updator runs a
    // single time and then leaves the bus.
    EXPECT_EQ(fired, replace ? 0 : 1);
    EXPECT_EQ(AEL::BaseSystem<EventSystem>::inst().timerCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(KeptOrReplaced, ScreenTimers, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Replaced" : "Kept"; });

TEST_F(SceneUtilTest, FailedCreationKeepsTheRunningScreenAndLogsOneLine) {
    // Not a ProbeScreen, so the instance count below covers the failed screens alone.
    drv.runScene(SceneUtil::Create<OtherScreen>());
    BaseScene* running = SceneUtil::runningScreen();
    int fired = 0;
    running->helper().addUpdator(50, [&](int) { ++fired; });
    {
        LogCapture log;
        EXPECT_FALSE(SceneUtil::Replace<FailingScreen>());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0], "Scene: could not create scenetest::FailingScreen; the running screen stays");
        EXPECT_EQ(SceneUtil::Create<FailingScreen>(), nullptr);
        EXPECT_EQ(log.lines.size(), 2u) << "one line per failed creation";
    }
    EXPECT_EQ(ProbeScreen::alive, 0) << "the failed screen is destroyed at once";
    // The 50 ms timer needs three frames; the fourth is spare.
    drv.advanceFrames(4);
    EXPECT_EQ(SceneUtil::runningScreen(), running);
    EXPECT_EQ(fired, 1) << "the kept screen still runs the bus";
}

}  // namespace
