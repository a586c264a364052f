// The service clock and the engine's clock are two views of one time source:
// under virtual time of 1/60 s a frame (what `--fast` runs), an 800 ms timer
// of a screen and a 0.8 s action started at the same moment end on the same
// frame, the 48th after the one they were started in, wherever in the frame
// they were started.

#include <gtest/gtest.h>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/TimeSource.h"
#include "engine/core/actions/Action.h"
#include "engine/shell/ShellPlatform.h"
#include "engine/shell/ShellRunner.h"
#include "scenes/common/BaseScene.h"
#include "scenes/common/SceneUtil.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"

namespace {

uint64_t frameNow() { return qv::Director::inst().getFrameCount(); }

// Notes the frame in which it reaches its end.
class EndMark : public qv::IntervalAction {
public:
    static EndMark* create(float seconds, uint64_t* endFrame) {
        auto* a = new EndMark(seconds, endFrame);
        a->autorelease();
        return a;
    }
    void update(float t) override {
        if (t >= 1 && *m_end == 0) *m_end = frameNow();
    }

private:
    EndMark(float seconds, uint64_t* endFrame) : IntervalAction(seconds), m_end(endFrame) {}
    uint64_t* m_end;
};

class TimedScreen : public BaseScene {
public:
    bool init() override {
        if (!BaseScene::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(const qv::Touch&) override {
        start();
        return true;
    }
    // An 800 ms timer on the screen's helper and a 0.8 s action on the screen.
    void start() {
        startFrame = frameNow();
        m_helper.addUpdator(800, [this](int) { timerFrame = frameNow(); });
        runAction(EndMark::create(0.8f, &actionFrame));
    }
    uint64_t startFrame = 0, timerFrame = 0, actionFrame = 0;
};

enum class StartedFrom { Touch, CallbackBeforeTheBus, CallbackAfterTheBus };

class OneClock : public ::testing::TestWithParam<StartedFrom> {
protected:
    void SetUp() override { AEL::BaseSystem<BasicSystem>::inst().startClock(); }
    // An engine-level callback that starts the screen's clocks once, in the
    // frame after it was armed. Scheduled before the screen is built, it
    // runs before the screen's update (the bus); after, it runs after it.
    void scheduleStarter() {
        qv::Director::inst().getScheduler().schedule(
            nullptr, "starter",
            [this](float) {
                if (armed && screen) armed = false, screen->start();
            },
            0, false, false);
    }

    qv::EngineDriver drv;
    TimedScreen* screen = nullptr;
    bool armed = false;
};

TEST_P(OneClock, UnderVirtualFramesAnEightHundredMsTimerAndAPointEightSecondActionEndOnThe48thFrame) {
    const StartedFrom from = GetParam();
    if (from == StartedFrom::CallbackBeforeTheBus) scheduleStarter();
    qv::Scene* scene = SceneUtil::Create<TimedScreen>();
    ASSERT_NE(scene, nullptr);
    screen = static_cast<TimedScreen*>(scene->getChildByTag(SceneUtil::kScreenTag));
    if (from == StartedFrom::CallbackAfterTheBus) scheduleStarter();
    drv.runScene(scene);
    drv.advanceFrames(7);  // some time has passed: the frame readings are not round

    if (from == StartedFrom::Touch) {
        drv.tap({320, 480});
    } else {
        armed = true;
        drv.step();
    }
    ASSERT_EQ(screen->startFrame, frameNow());

    for (int i = 0; i < 60 && !(screen->timerFrame && screen->actionFrame); ++i) drv.step();
    EXPECT_EQ(screen->timerFrame, screen->startFrame + 48);
    EXPECT_EQ(screen->actionFrame, screen->startFrame + 48);
    qv::Director::inst().getScheduler().unschedule(nullptr, "starter");
}

INSTANTIATE_TEST_SUITE_P(StartedFrom, OneClock,
                         ::testing::Values(StartedFrom::Touch, StartedFrom::CallbackBeforeTheBus,
                                           StartedFrom::CallbackAfterTheBus),
                         [](const auto& info) {
                             switch (info.param) {
                                 case StartedFrom::Touch:
                                     return "Touch";
                                 case StartedFrom::CallbackBeforeTheBus:
                                     return "CallbackBeforeTheBus";
                                 default:
                                     return "CallbackAfterTheBus";
                             }
                         });

// The program's own loop under `--fast`: the same 48 frames.
class NoWindow : public qv::ShellPlatform {
public:
    qv::Renderer& renderer() override { return m_renderer; }
    void pumpEvents(qv::ShellInput&, long long) override {}
    void waitEvents(qv::ShellInput&, long long, int) override {}
    void setTextInput(bool, const qv::Rect&) override {}

private:
    qv::NullRenderer m_renderer{qv::Size(640, 960)};
};

class TimedApp : public qv::AppDelegate {
public:
    bool onLaunchFinished() override {
        qv::Scene* scene = SceneUtil::Create<TimedScreen>();
        screen = static_cast<TimedScreen*>(scene->getChildByTag(SceneUtil::kScreenTag));
        qv::Director::inst().runWithScene(scene);
        return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
    void onDestroyed() override {}
    TimedScreen* screen = nullptr;
};

TEST(OneClockUnderFast, TheProgramsLoopEndsTheTimerAndTheActionOnThe48thFrame) {
    qv::Director::inst().reset();
    NoWindow platform;
    TimedApp app;
    qv::ShellRunOptions options;
    options.fast = true;
    {
        qv::ShellRunner runner(platform, app, options);
        ASSERT_TRUE(runner.lifecycle().launch());
        AEL::BaseSystem<BasicSystem>::inst().startClock();
        for (int i = 0; i < 5; ++i) runner.turn();
        ASSERT_NE(app.screen, nullptr);
        app.screen->start();  // between frames, as a script step would
        for (int i = 0; i < 60 && !(app.screen->timerFrame && app.screen->actionFrame); ++i) runner.turn();
        EXPECT_EQ(app.screen->timerFrame, app.screen->startFrame + 48);
        EXPECT_EQ(app.screen->actionFrame, app.screen->startFrame + 48);
        runner.lifecycle().destroy();
    }
    EXPECT_FALSE(qv::TimeSource::inst().isVirtual()) << "the loop gives the wall clock back";
    qv::Director::inst().reset();
}

}  // namespace
