// The generated sounds load in the game's own audio player: every file the
// sound manager preloads decodes as an effect, and the music streams.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/audio/SdlAudioPlayer.h"
#include "engine/platform/FileService.h"
#include "system/SoundManager.h"

namespace {

class GeneratedSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = qv::FileService::inst().searchPaths();
        qv::FileService::inst().setSearchPaths({QV_ART_SOUND_OUT});
    }
    void TearDown() override { qv::FileService::inst().setSearchPaths(saved); }
    std::vector<std::string> saved;
};

}  // namespace

TEST_F(GeneratedSoundsTest, EveryPreloadedFileDecodesAsAnEffect) {
    qv::SdlAudioPlayer player(false);
    ASSERT_TRUE(player.isOpen());
    for (const char* name : SoundManager::kPreloadedSounds) {
        const std::string path = std::string("sound/") + name;
        ASSERT_TRUE(std::filesystem::exists(std::string(QV_ART_SOUND_OUT) + "/" + path)) << path;
        EXPECT_NE(player.playEffect(path, false, 1, 0, 1), 0u) << path;
    }
}

TEST_F(GeneratedSoundsTest, TheMusicStreamsAndLoops) {
    qv::SdlAudioPlayer player(false);
    player.playMusic("sound/bgm.mp3", true);
    EXPECT_TRUE(player.isMusicPlaying());
}
