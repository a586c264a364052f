/*
 * Plays a generated tone through SdlAudioPlayer and checks what the player reports about its music
 * and effects. The fixture writes the tone into a temporary folder and makes that folder the only
 * search path, so the sound names in the tests resolve there, and it puts the old paths back
 * afterwards. Log lines are captured from before the player exists, which lets a test count what
 * opening it writes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/backend/sdl/audio/SdlAudioPlayer.h"
#include "engine/platform/FileService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A second of a 440 Hz tone as 16-bit mono PCM WAV.
void writeTone(const fs::path& path) {
    const uint32_t rate = 22050, n = rate;
    std::vector<int16_t> pcm(n);
    // A square wave: i * 880 / 22050 numbers the half periods, and odd ones are high. Samples 0 to
    // 25 give 0 and are -4000, sample 26 gives 1 and is 4000.
    for (uint32_t i = 0; i < n; ++i) pcm[i] = static_cast<int16_t>((i * 440 * 2 / rate) % 2 ? 4000 : -4000);
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 36 bytes of remaining header plus 44100 of
    // samples, 44136 in all.
    u32(o, 36 + n * 2);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, rate);
    u32(o, rate * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, n * 2);
    o.write(reinterpret_cast<const char*>(pcm.data()), n * 2);
}

class SdlAudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = tmp.path;
        fs::create_directories(dir / "sound");
        writeTone(dir / "sound" / "tone.wav");
        saved = qv::FileService::inst().searchPaths();
        // This replaces the list instead of adding to it, so a missing sound cannot be found in
        // some other folder.
        qv::FileService::inst().setSearchPaths({dir.string()});
    }
    void TearDown() override { qv::FileService::inst().setSearchPaths(saved); }
    TempDir tmp;
    LogCapture log;
    // Refers into log, so it must stay declared after it.
    std::vector<std::string>& lines = log.lines;
    fs::path dir;
    std::vector<std::string> saved;
};

}  // namespace

TEST_F(SdlAudioPlayerTest, WithoutASoundCardItPlaysSilentlyAndSaysSoOnce) {
    // A driver that cannot exist stands for a machine with no sound card.
    ::setenv("SDL_AUDIODRIVER", "no_such_sound_card", 1);
    // The driver name has to be set before the player is built and is removed right after, so that
    // later tests open audio in the usual way.
    qv::SdlAudioPlayer player(true);
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(player.isOpen());
    EXPECT_TRUE(player.isSilent());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("playing silently"), std::string::npos) << lines[0];

    player.playMusic("sound/tone.wav", true);
    EXPECT_TRUE(player.isMusicPlaying());
    EXPECT_NE(player.playEffect("sound/tone.wav", false, 1, 0, 1), 0u);
    EXPECT_EQ(player.playingEffects(), 1);
}

TEST_F(SdlAudioPlayerTest, PauseAndResumeHoldMusicAndEffectsWhereTheyAre) {
    qv::SdlAudioPlayer player(false);
    player.preloadMusic("sound/tone.wav");
    player.playMusic("sound/tone.wav", true);
    player.playEffect("sound/tone.wav", true, 1, -0.5f, 0.8f);
    player.pauseMusic();
    player.pauseAllEffects();
    EXPECT_TRUE(player.isMusicPaused());
    EXPECT_EQ(player.pausedEffects(), 1);
    player.resumeMusic();
    player.resumeAllEffects();
    EXPECT_FALSE(player.isMusicPaused());
    EXPECT_EQ(player.pausedEffects(), 0);
    EXPECT_TRUE(player.isMusicPlaying());
    player.stopMusic(false);
    player.stopAllEffects();
    EXPECT_FALSE(player.isMusicPlaying());
    EXPECT_EQ(player.playingEffects(), 0);
    player.playMusic("sound/tone.wav", false);  // kept loaded after the stop
    EXPECT_TRUE(player.isMusicPlaying());
}

TEST_F(SdlAudioPlayerTest, MissingOrUndecodableFilesPlayNothing) {
    std::ofstream(dir / "sound" / "junk.wav") << "not a sound";
    qv::SdlAudioPlayer player(false);
    EXPECT_EQ(player.playEffect("sound/none.wav", false, 1, 0, 1), 0u);
    EXPECT_EQ(player.playEffect("sound/junk.wav", false, 1, 0, 1), 0u);
    player.playMusic("sound/none.mp3", true);
    EXPECT_FALSE(player.isMusicPlaying());
    // Nothing is playing here; these two calls only have to return.
    player.pauseMusic();
    player.resumeAllEffects();
}
