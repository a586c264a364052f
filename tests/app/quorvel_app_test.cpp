/*
 * Takes QuorvelApp through launch, background, foreground and destruction with a null renderer and
 * a recording audio player. AppLifecycle turns window and focus events into calls on the app, and
 * what reaches the player is appended to an AudioLog as short tokens. The log belongs to the
 * fixture, so it can still be read after the player is destroyed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/QuorvelApp.h"
#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/shell/AppLifecycle.h"

namespace {

// Records the calls the app makes on the audio player.
struct AudioLog {
    std::string calls;
    bool destroyed = false;
};

// Calls not overridden here go to the null player and leave no token.
class RecordingAudio : public qv::NullAudioPlayer {
public:
    explicit RecordingAudio(AudioLog& log) : m_log(log) {}
    ~RecordingAudio() override { m_log.destroyed = true; }
    void pauseMusic() override { m_log.calls += "pm "; }
    void resumeMusic() override { m_log.calls += "rm "; }
    void pauseAllEffects() override { m_log.calls += "pe "; }
    void resumeAllEffects() override { m_log.calls += "re "; }

private:
    AudioLog& m_log;
};

class QuorvelAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        qv::Director::inst().reset();
        qv::Director::inst().setRenderer(&renderer);
    }
    void TearDown() override {
        // Releases any installed player while the log its destructor writes to still exists.
        qv::AudioPlayer::install(nullptr);
        qv::Director::inst().reset();
    }
    qv::QuorvelApp makeApp(std::optional<unsigned> seed = std::nullopt) {
        // The audio factory keeps a pointer to the fixture, so the app must not outlive it.
        return qv::QuorvelApp(
            seed, [this] { return std::make_unique<RecordingAudio>(audio); }, [] { return qv::Scene::create(); });
    }
    qv::NullRenderer renderer;
    AudioLog audio;
};

}  // namespace

TEST_F(QuorvelAppTest, BackgroundPausesMusicAndEffectsAndForegroundResumesThem) {
    auto app = makeApp();
    qv::AppLifecycle lc(app);
    ASSERT_TRUE(lc.launch());
    EXPECT_DOUBLE_EQ(qv::Director::inst().getFrameInterval(), 1.0 / 60);
    lc.windowMinimized(true);
    EXPECT_EQ(audio.calls, "pm pe ");
    EXPECT_TRUE(qv::Director::inst().isPaused());
    // Losing focus while already in the background must not pause a second time.
    lc.focusChanged(false);
    lc.windowMinimized(false);
    EXPECT_EQ(audio.calls, "pm pe ");  // still without focus
    // Resuming needs both the restored window and the focus, so it happens only now.
    lc.focusChanged(true);
    EXPECT_EQ(audio.calls, "pm pe rm re ");
    EXPECT_FALSE(qv::Director::inst().isPaused());
    EXPECT_FALSE(audio.destroyed);
    lc.destroy();
    EXPECT_TRUE(audio.destroyed);  // the audio engine is shut down
}

TEST_F(QuorvelAppTest, AFixedSeedMakesTheRandomDrawsRepeat) {
    // std::rand has a single state for the whole process, so equal draws require each new app to
    // apply its seed again.
    auto draws = [&](std::optional<unsigned> seed) {
        auto app = makeApp(seed);
        app.onLaunchFinished();
        std::vector<int> v;
        for (int i = 0; i < 5; ++i) v.push_back(std::rand());
        app.onDestroyed();
        return v;
    };
    EXPECT_EQ(draws(42u), draws(42u));
    // Guards against a start-up that ignores the seed and always begins the same sequence.
    EXPECT_NE(draws(42u), draws(43u));
}
