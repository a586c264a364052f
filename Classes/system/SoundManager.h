#pragma once
// Background music and sound effects through the engine's audio player, and
// the player's two switches (music on/off, effects on/off), kept as the
// configuration root's "BGM" and "SFX" attributes so that they survive a
// restart. Sounds are named by file name under "sound/" ("turn.wav"), the
// music by base name ("bgm" plays "sound/bgm.mp3"). Reached through
// AEL::BaseSystem<SoundManager>::inst(); frame thread only.

#include <string>

class SoundManager {
public:
    // Reads the switches from the configuration store ("true"/"True" and
    // "false"/"False"; anything else, or nothing, is on), then preloads
    // every effect the game plays. Call after ConfigSystem::initialize.
    void initialize();

    void preloadSFX(const std::string& name);
    // Music on: (re)starts "sound/<name>.mp3", looping. Music off: nothing.
    void playBGM(const std::string& name);
    void stopBGM();
    // Effects on: plays "sound/<name>" once. Effects off: nothing.
    void playSFX(const std::string& name);
    void playClick();
    void stopSFX();

    // Store the switch in the configuration and save it. Switching music
    // off stops it; switching it on leaves it silent until the next
    // playBGM. Switching effects off stops the playing ones.
    void setBGMOn(bool on);
    void setSFXOn(bool on);
    // 0 … 1; not kept.
    void setBGMVolume(float volume);
    void setSFXVolume(float volume);

    bool isBGMOn() const { return m_bgmOn; }
    bool isSFXOn() const { return m_sfxOn; }
    // True after a playBGM that started music, until stopBGM or switching
    // music off; screens read it to decide whether to start the music.
    bool isBGMPlaying() const { return m_bgmPlaying; }

    // The effects preloaded at start-up, in order.
    static const char* const kPreloadedSounds[11];

private:
    void saveSwitch(const char* attr, bool on);

    bool m_bgmOn = false;
    bool m_sfxOn = false;
    bool m_bgmPlaying = false;
};
