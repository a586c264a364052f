/*
 * Drives the sound manager against an audio player that records each call as a line of text, so
 * the tests compare exact call lists. A launch optionally writes config.cfg, then initializes the
 * config service and the sound manager, which takes its two switches from that config. Tests then
 * flip switches, play sounds and read config.cfg back to see what was saved. Both services are
 * process-wide singletons, so a second launch inside one test initializes the same objects again.
 */
#include "RecordingAudioPlayer.h"
#include "ServiceFixture.h"
#include "system/base/BaseSystem.h"
#include "system/ConfigSystem.h"
#include "system/SoundManager.h"

namespace {

SoundManager& sound() { return AEL::BaseSystem<SoundManager>::inst(); }

class SoundManagerTest : public ServiceFixture {
protected:
    // A launch with the given config.cfg ("" for none).
    void launch(const std::string& configText) {
        // With an empty text no file is written, so a config.cfg saved earlier in the same test
        // stays in place. The second launch in the switch-saving test relies on this.
        if (!configText.empty()) writeSaved("config.cfg", configText);
        // The config has to be loaded first, because the sound manager reads its switches from it.
        AEL::BaseSystem<ConfigSystem>::inst().initialize();
        sound().initialize();
        // Drops the preload calls made during initialization, so each list checked later starts
        // with the test's own calls.
        audio.calls.clear();
    }
    AudioRecording audio;
};

using Calls = std::vector<std::string>;

}  // namespace

// Initializes by hand instead of through launch(), which would clear the preload calls that are
// checked here.
TEST_F(SoundManagerTest, FirstLaunchHasBothSwitchesOnAndPreloadsEveryEffect) {
    AEL::BaseSystem<ConfigSystem>::inst().initialize();
    sound().initialize();
    EXPECT_TRUE(sound().isBGMOn());
    EXPECT_TRUE(sound().isSFXOn());
    EXPECT_FALSE(sound().isBGMPlaying());
    EXPECT_EQ(audio.calls, (Calls{"preloadEffect sound/bgm.mp3", "preloadEffect sound/click.wav",
                                  "preloadEffect sound/cry.wav", "preloadEffect sound/lose.wav",
                                  "preloadEffect sound/move.wav", "preloadEffect sound/nice.wav",
                                  "preloadEffect sound/select.wav", "preloadEffect sound/start.wav",
                                  "preloadEffect sound/throw.wav", "preloadEffect sound/turn.wav",
                                  "preloadEffect sound/win.wav"}));
}

TEST_F(SoundManagerTest, SwitchesReadFlagTextsAndDefaultToOn) {
    // Only "false" and "False" switch off. Other texts, even "no", "0" and the empty one, count as
    // on.
    const std::pair<const char*, bool> cases[] = {{"false", false}, {"False", false}, {"true", true},
                                                  {"True", true},   {"no", true},     {"0", true},
                                                  {"", true}};
    for (auto [text, on] : cases) {
        launch(std::string("<config BGM=\"") + text + "\" SFX=\"" + text + "\"/>");
        EXPECT_EQ(sound().isBGMOn(), on) << text;
        EXPECT_EQ(sound().isSFXOn(), on) << text;
    }
}

TEST_F(SoundManagerTest, MusicOffPlaysNothing) {
    launch("<config BGM=\"false\"/>");
    sound().playBGM("bgm");
    EXPECT_TRUE(audio.calls.empty());
    EXPECT_FALSE(sound().isBGMPlaying());
}

TEST_F(SoundManagerTest, MusicOnRestartsTheTrackLooping) {
    launch("");
    sound().playBGM("bgm");
    // The stop comes before the play even when no track has been started yet.
    EXPECT_EQ(audio.calls, (Calls{"stopMusic", "playMusic sound/bgm.mp3 loop"}));
    EXPECT_TRUE(sound().isBGMPlaying());
    sound().stopBGM();
    EXPECT_FALSE(sound().isBGMPlaying());
}

TEST_F(SoundManagerTest, SwitchingMusicOffStopsItAndIsSaved) {
    launch("<config SFX=\"false\"/>");
    sound().playBGM("bgm");
    // Leaves only the calls caused by the switch itself to be compared.
    audio.calls.clear();
    sound().setBGMOn(false);
    EXPECT_EQ(audio.calls, (Calls{"stopMusic"}));
    EXPECT_FALSE(sound().isBGMPlaying());
    // Saving changes one attribute: SFX keeps its value and BGM, absent until now, is added after
    // it.
    EXPECT_EQ(readSaved("config.cfg"), "<config SFX=\"false\" BGM=\"false\"/>");

    audio.calls.clear();
    sound().setBGMOn(true);
    EXPECT_TRUE(audio.calls.empty());  // silent until the next playBGM
    EXPECT_FALSE(sound().isBGMPlaying());
    EXPECT_EQ(readSaved("config.cfg"), "<config SFX=\"false\" BGM=\"true\"/>");

    // The next launch reads the saved switches.
    launch("");
    EXPECT_TRUE(sound().isBGMOn());
    EXPECT_FALSE(sound().isSFXOn());
}

TEST_F(SoundManagerTest, EffectsPlayOnceOnlyWhileSwitchedOn) {
    launch("");
    sound().playSFX("nice.wav");
    sound().playClick();
    EXPECT_EQ(audio.calls, (Calls{"playEffect sound/nice.wav 1.000000 0.000000 1.000000",
                                  "playEffect sound/click.wav 1.000000 0.000000 1.000000"}));
    audio.calls.clear();
    sound().setSFXOn(false);
    sound().playSFX("nice.wav");
    sound().playClick();
    // Switching off stops running effects at once, and the two play requests after it add no call.
    EXPECT_EQ(audio.calls, (Calls{"stopAllEffects"}));
    EXPECT_EQ(readSaved("config.cfg"), "<config SFX=\"false\"/>");
}

TEST_F(SoundManagerTest, VolumesGoToTheAudioPlayerAndAreNotSaved) {
    launch("");
    sound().setBGMVolume(0.5f);
    sound().setSFXVolume(0.25f);
    EXPECT_EQ(audio.calls, (Calls{"setMusicVolume 0.500000", "setEffectsVolume 0.250000"}));
    EXPECT_EQ(readSaved("config.cfg"), "");
}
