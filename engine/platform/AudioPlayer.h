#pragma once
// The audio player of the engine layer: one background music track that
// loops, and one-shot sound effects. Paths are resource names ("sound/x.wav");
// a file that is missing or cannot be decoded plays nothing. The process has
// one current player; until a back end installs its own, a silent one that
// accepts every call stands in, so nothing that plays sound ever needs a
// sound card.

#include <memory>
#include <string>

namespace qv {

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    // The current player (never null); install() replaces it, nullptr
    // restores the silent one. Install at start-up, before any sound plays.
    static AudioPlayer& inst();
    static void install(std::unique_ptr<AudioPlayer> player);

    virtual void preloadEffect(const std::string& path) = 0;
    virtual void preloadMusic(const std::string& path) = 0;

    // Starts `path` as the music, replacing what played before.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    // releaseData false keeps the decoded track for the next playMusic.
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;

    // Plays an effect; pitch 1 is unchanged, pan -1 (left) … 1 (right),
    // gain 0 … 1. Returns a handle of the playing sound, 0 when nothing plays.
    virtual unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    // Volumes 0 … 1.
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

// Accepts every call and plays nothing.
class NullAudioPlayer : public AudioPlayer {
public:
    void preloadEffect(const std::string&) override {}
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic(bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    unsigned playEffect(const std::string&, bool, float, float, float) override { return 0; }
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setMusicVolume(float) override {}
    void setEffectsVolume(float) override {}
};

}  // namespace qv
