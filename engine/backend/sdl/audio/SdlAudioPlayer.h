#pragma once
// The audio player on SDL_mixer: music (MP3, also WAV/OGG) streamed from
// file, effects (WAV) decoded into memory once and kept. Paths are resource
// names resolved through the file service.
//
// Opening never fails the program: when no audio device opens (no sound
// card, headless), the player re-opens on SDL's "dummy" driver, which
// consumes the sound at the real rate without output, and says so in one
// log line. Frame thread only.

#include <map>
#include <string>

#include "engine/platform/AudioPlayer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace qv {

class SdlAudioPlayer : public AudioPlayer {
public:
    // useDevice false goes straight to the dummy driver (headless runs).
    explicit SdlAudioPlayer(bool useDevice);
    ~SdlAudioPlayer() override;

    void preloadEffect(const std::string& path) override;
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    // pitch is not supported by the mixer and is ignored.
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

    // State for diagnostics and tests.
    bool isOpen() const { return m_open; }
    bool isSilent() const { return m_silent; }  // on the dummy driver
    bool isMusicPlaying() const;
    bool isMusicPaused() const;
    int playingEffects() const;
    int pausedEffects() const;

private:
    bool openOn(const char* driver);
    Mix_Chunk* effect(const std::string& path);
    Mix_Music* music(const std::string& path);

    bool m_open = false, m_silent = false;
    float m_effectsVolume = 1;
    std::map<std::string, Mix_Chunk*> m_effects;  // null = could not load
    std::map<std::string, Mix_Music*> m_music;
    std::string m_currentMusic;
};

}  // namespace qv
