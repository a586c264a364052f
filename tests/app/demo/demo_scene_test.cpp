/*
 * Plays the demo scene as a user would, with taps, keys and accelerometer samples sent through
 * EngineDriver, and then reads the scene's counters. Dialogs open in the fixture's
 * DialogPresenter, and their answers are queued, so a step must follow before an effect can be
 * checked.
 */
#include <gtest/gtest.h>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformDialogs.h"
#include "app/demo/DemoScene.h"
#include "engine/shell/DialogPresenter.h"

using qv::KeyCode;

namespace {

class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue is shared by the whole process, so tasks left by an earlier test would run in
        // this test's first step.
        qv::MainThreadQueue::inst().clear();
        qv::PlatformDialogs::setPresenter(&dialogs);
        scene = qv::DemoScene::create();
        driver.runScene(scene);
    }
    // The presenter is a member of the fixture, so it is uninstalled before it is destroyed.
    void TearDown() override { qv::PlatformDialogs::setPresenter(nullptr); }

    qv::EngineDriver driver;
    qv::DialogPresenter dialogs;
    qv::DemoScene* scene = nullptr;
};

}  // namespace

TEST_F(DemoSceneTest, TheColourButtonRecoloursTheTokenAndCountsTaps) {
    ASSERT_TRUE(driver.tapNode("menu/btColor"));
    ASSERT_TRUE(driver.tapNode("menu/btColor"));
    EXPECT_EQ(scene->colorIndex(), 2);
    EXPECT_EQ(scene->taps(), 2);
}

TEST_F(DemoSceneTest, TheNameButtonTakesTheEnteredNameWhenTheEntryIsAccepted) {
    ASSERT_TRUE(driver.tapNode("menu/btName"));
    ASSERT_TRUE(dialogs.isModalOpen());
    dialogs.modalText("민준");
    dialogs.modalKey(KeyCode::Enter);
    driver.step();  // the answer arrives through the main-thread queue
    EXPECT_EQ(scene->name(), "민준");
}

TEST_F(DemoSceneTest, TheBackKeyAsksBeforeQuittingAndOnlyOkQuits) {
    driver.key(KeyCode::Back);
    ASSERT_TRUE(dialogs.isModalOpen());
    dialogs.modalKey(KeyCode::Back);  // cancel
    driver.step();
    EXPECT_FALSE(qv::Director::inst().isEndRequested());
    // The cancelled dialog is closed by now, so Back asks a second time.
    driver.key(KeyCode::Back);
    dialogs.modalKey(KeyCode::Enter);
    driver.step();
    EXPECT_TRUE(qv::Director::inst().isEndRequested());
}

TEST_F(DemoSceneTest, AStrongSwingBetweenTwoSamplesCountsAsOneShake) {
    driver.accelerometer(0, 0, -1);
    driver.step();
    driver.accelerometer(0.2, 0, -1);  // 12 g/s: not a shake
    driver.step();
    EXPECT_EQ(scene->shakes(), 0);
    // From 0.2 to 2 is 1.8 g in one frame, or 108 g/s by the same reckoning, and the swing to -2
    // is 240 g/s. The count still ends at 1.
    driver.accelerometer(2, 0, -1);
    driver.step();
    driver.accelerometer(-2, 0, -1);
    driver.step();
    EXPECT_EQ(scene->shakes(), 1);  // one spin per gesture
}
