/*
 * Sends keys, touches and shake gestures through the router and checks whether the scene or an
 * open dialog receives them. The fixture joins a director, a presenter and a lifecycle around one
 * router and puts a recording layer in the scene. Input handed to the router is followed by
 * frame(), after which the layer's records are compared. Time is virtual and moves one sixtieth of
 * a second per frame, so sample timing is repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/TimeSource.h"
#include "engine/shell/DialogPresenter.h"
#include "engine/shell/InputRouter.h"

using qv::KeyCode;

namespace {

// A screen that records the keys it hears and counts shakes the way the
// throw pad does: |Δ(x+y+z)| over the seconds between samples above 30.
class Listener : public qv::Layer {
public:
    // The layer is returned autoreleased with all three kinds of input already switched on, so the
    // fixture only has to add it to a scene.
    static Listener* create() {
        auto* l = new Listener;
        l->autorelease();
        l->setKeyboardEnabled(true);
        l->setAccelerometerEnabled(true);
        l->setTouchEnabled(true);
        return l;
    }
    std::vector<std::string> heard;
    int shakes = 0, samples = 0;
    bool onTouchBegan(const qv::Touch&) override {
        heard.push_back("touch");
        return true;
    }
    void onTouchEnded(const qv::Touch&) override { heard.push_back("end"); }
    void onKeyPressed(KeyCode k) override { heard.push_back("down" + std::to_string(int(k))); }
    void onKeyReleased(KeyCode k) override { heard.push_back("up" + std::to_string(int(k))); }
    void onAcceleration(const qv::Acceleration& a) override {
        ++samples;
        // The first sample only sets the baseline, and a timestamp that has not moved on is
        // skipped, which also keeps the division below from dividing by zero. With samples 1/60 s
        // apart, a change of the sum above 0.5 exceeds 30 a second and counts.
        if (m_have && a.timestamp > m_prev.timestamp) {
            double speed = std::fabs((a.x + a.y + a.z) - (m_prev.x + m_prev.y + m_prev.z)) /
                           ((a.timestamp - m_prev.timestamp));
            if (speed > 30.0) ++shakes;
        }
        m_prev = a;
        m_have = true;
    }

private:
    qv::Acceleration m_prev;
    bool m_have = false;
};

struct NoApp : qv::AppDelegate {
    bool onLaunchFinished() override { return true; }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
    void onDestroyed() override {}
};

class InputRouterTest : public ::testing::Test {
protected:
    // The director and the clock are shared by the whole process, so both are brought to a known
    // state first. Virtual time is switched on before the frame time restarts, and the renderer is
    // set before the scene runs. Launch comes last, after one full frame.
    void SetUp() override {
        qv::MainThreadQueue::inst().clear();
        auto& d = qv::Director::inst();
        d.reset();
        d.setRenderer(&renderer);
        qv::TimeSource::inst().useVirtual();
        d.restartFrameTime();
        auto* scene = qv::Scene::create();
        listener = Listener::create();
        scene->addChild(listener);
        d.runWithScene(scene);
        frame();
        lifecycle.launch();
    }
    // Both singletons outlive the fixture, so the scene and the virtual clock must not carry over
    // into the next test.
    void TearDown() override {
        qv::Director::inst().reset();
        qv::TimeSource::inst().useWall();
    }
    // The router goes first so that waiting input is there for the director's frame. It takes the
    // time in seconds, hence the division of microseconds by 1e6. The clock moves last, so
    // everything within one frame sees the same time.
    void frame() {
        router.beforeFrame(static_cast<double>(qv::TimeSource::inst().nowMicros()) / 1e6);
        qv::Director::inst().runFrame();
        presenter.tick(1 / 60.0f);
        qv::TimeSource::inst().advanceSeconds(1.0 / 60);
    }

    // Members are built in the order they are declared, so app must stand before lifecycle, and
    // presenter and lifecycle before router, which takes references to them.
    qv::NullRenderer renderer;
    NoApp app;
    qv::AppLifecycle lifecycle{app};
    qv::DialogPresenter presenter;
    qv::InputRouter router{qv::Director::inst(), presenter, lifecycle};
    Listener* listener = nullptr;
};

}  // namespace

TEST_F(InputRouterTest, TheBackKeyReachesTheScenesKeyListenersAsCodeSix) {
    router.key(KeyCode::Back, true);
    router.key(KeyCode::Back, false);
    frame();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"down6", "up6"}));
}

TEST_F(InputRouterTest, AShakeGestureReachesTheAccelerometerListenersAsAShake) {
    router.shakeGesture();
    // Twelve frames give the burst room to play out, and the sample count must then be exactly
    // kSamples.
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_EQ(listener->samples, qv::ShakeBurst::kSamples);
    EXPECT_GE(listener->shakes, 1);
}

TEST_F(InputRouterTest, AnOpenDialogKeepsInputFromTheSceneUntilItsKeysAreReleased) {
    int result = -1;
    presenter.showMessageBox("T", "Quit?", [&](int r) { result = r; });
    router.touch(qv::InputEvent::Type::TouchBegan, 0, qv::Vec2(10, 10));
    router.touch(qv::InputEvent::Type::TouchEnded, 0, qv::Vec2(10, 10));
    // A shake made while the dialog is open is dropped, not kept for later: the sample count is
    // still 0 two frames on.
    router.shakeGesture();
    router.key(KeyCode::Back, true);  // closes the dialog …
    frame();
    // The dialog is already closed here, so the router has to remember that the press went to it.
    // Otherwise the scene would hear an up6 without its down6.
    router.key(KeyCode::Back, false);  // … and its release stays with it
    frame();
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_EQ(listener->samples, 0);
    router.key(KeyCode::Back, true);
    router.key(KeyCode::Back, false);
    frame();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"down6", "up6"}));
}

TEST_F(InputRouterTest, ATouchThatBeganOnTheSceneEndsThereEvenIfADialogOpensMeanwhile) {
    router.touch(qv::InputEvent::Type::TouchBegan, 3, qv::Vec2(10, 10));
    frame();
    presenter.showMessageBox("T", "M", nullptr);
    // The owner of touch 3 was settled when it began, so its end goes to the scene and does not
    // press anything in the dialog, which stays open.
    router.touch(qv::InputEvent::Type::TouchEnded, 3, qv::Vec2(10, 10));
    frame();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"touch", "end"}));
    EXPECT_TRUE(presenter.isModalOpen());
}
