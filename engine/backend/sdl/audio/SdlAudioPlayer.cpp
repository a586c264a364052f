/*
 * Plays music and effects through SDL_mixer, loading each path on first use and keeping the
 * result, failures included, in one map per kind. The constructor tries the real device and then
 * the dummy driver; if both fail, m_open stays false and the calls do nothing or return zero.
 * Effects share a fixed set of channels, while music has its own single stream. The destructor
 * stops playback before it frees the sounds and closes the mixer.
 */
#include "engine/backend/sdl/audio/SdlAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"

namespace qv {

namespace {

// The number of effects that can sound at once.
constexpr int kChannels = 16;
constexpr int kRate = 44100;
// The mixer counts its chunk size in sample frames: 1024 at 44100 Hz is about 23 ms of sound.
constexpr int kChunkBytes = 1024;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64; values outside the range are clamped.
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioPlayer::SdlAudioPlayer(bool useDevice) {
    if (useDevice && openOn(nullptr)) return;
    // Read before the second attempt, which can overwrite SDL's error text.
    std::string why = useDevice ? SDL_GetError() : "headless";
    if (openOn("dummy")) {
        m_silent = true;
        QV_LOGI("Audio: no sound device (%s); playing silently", why.c_str());
    } else {
        QV_LOGW("Audio: no audio at all (%s)", SDL_GetError());
    }
}

bool SdlAudioPlayer::openOn(const char* driver) {
    // SDL reads the driver choice when its audio subsystem starts; the
    // override beats an SDL_AUDIODRIVER in the environment that named a
    // driver which failed.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // A failure here shuts the audio subsystem down again, so that a following attempt starts it
    // afresh and reads the new driver hint.
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    m_open = true;
    return true;
}

SdlAudioPlayer::~SdlAudioPlayer() {
    if (!m_open) return;
    // The sounds must be silent before they are freed, and freed while the mixer is still open.
    // Failed loads sit in the maps as null and are skipped.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [p, m] : m_music)
        if (m) Mix_FreeMusic(m);
    for (auto& [p, c] : m_effects)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioPlayer::effect(const std::string& path) {
    if (!m_open) return nullptr;
    auto it = m_effects.find(path);
    // May be null: a path that failed before is neither searched nor logged again.
    if (it != m_effects.end()) return it->second;
    std::string full = FileService::inst().fullPathForFile(path);
    Mix_Chunk* c = nullptr;
    if (SDL_RWops* rw = full.empty() ? nullptr : SDL_RWFromFile(full.c_str(), "rb")) {
        // Closed here rather than by the mixer, which leaks it when the
        // data is no sound it knows.
        c = Mix_LoadWAV_RW(rw, 0);
        SDL_RWclose(rw);
    }
    if (!c) QV_LOGD("Audio: cannot load effect %s", path.c_str());
    m_effects[path] = c;  // a failure is remembered, so it is tried once
    return c;
}

Mix_Music* SdlAudioPlayer::music(const std::string& path) {
    if (!m_open) return nullptr;
    auto it = m_music.find(path);
    if (it != m_music.end()) return it->second;
    std::string full = FileService::inst().fullPathForFile(path);
    Mix_Music* m = full.empty() ? nullptr : Mix_LoadMUS(full.c_str());
    if (!m) QV_LOGD("Audio: cannot load music %s", path.c_str());
    // As with effects, a null is kept too; stopMusic can erase the entry, after which the next
    // request loads the file anew.
    m_music[path] = m;
    return m;
}

void SdlAudioPlayer::preloadEffect(const std::string& path) { effect(path); }
void SdlAudioPlayer::preloadMusic(const std::string& path) { music(path); }

void SdlAudioPlayer::playMusic(const std::string& path, bool loop) {
    Mix_Music* m = music(path);
    if (!m) return;
    Mix_HaltMusic();
    // For music the number counts plays, so 1 means once. For a channel, as in playEffect, it
    // counts extra repeats, so once is 0 there. In both, -1 loops forever.
    Mix_PlayMusic(m, loop ? -1 : 1);
    m_currentMusic = path;
}

void SdlAudioPlayer::stopMusic(bool releaseData) {
    if (!m_open) return;
    Mix_HaltMusic();
    // m_currentMusic stays set when a track ends by itself, so its data can still be released
    // here. Other preloaded tracks are kept.
    if (releaseData && !m_currentMusic.empty()) {
        auto it = m_music.find(m_currentMusic);
        if (it != m_music.end()) {
            if (it->second) Mix_FreeMusic(it->second);
            m_music.erase(it);
        }
    }
    m_currentMusic.clear();
}

void SdlAudioPlayer::pauseMusic() {
    if (m_open) Mix_PauseMusic();
}

void SdlAudioPlayer::resumeMusic() {
    if (m_open) Mix_ResumeMusic();
}

unsigned SdlAudioPlayer::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    Mix_Chunk* c = effect(path);
    if (!c) return 0;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0) return 0;  // every channel busy: the effect is dropped
    // Channels are reused, so volume and panning are set anew for each effect. A gain of 0.5 at
    // effects volume 0.5 gives 0.25, or 32 of 128.
    Mix_Volume(ch, mixVolume(gain * m_effectsVolume));
    // Constant-power-ish panning: the far side fades, the near side stays full.
    float p = std::clamp(pan, -1.0f, 1.0f);
    // A pan of 0.5 gives left 128 and right 255; a pan of -1 gives left 255 and right 0.
    Uint8 left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p)));
    Uint8 right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(ch, left, right);
    // Shifted by one so that 0 can mean nothing was played: channel 0 returns 1.
    return static_cast<unsigned>(ch) + 1;
}

void SdlAudioPlayer::stopAllEffects() {
    if (m_open) Mix_HaltChannel(-1);
}

void SdlAudioPlayer::pauseAllEffects() {
    if (m_open) Mix_Pause(-1);
}

void SdlAudioPlayer::resumeAllEffects() {
    if (m_open) Mix_Resume(-1);
}

void SdlAudioPlayer::setMusicVolume(float volume) {
    if (m_open) Mix_VolumeMusic(mixVolume(volume));
}

void SdlAudioPlayer::setEffectsVolume(float volume) {
    // Kept even when the mixer is closed, and multiplied into the gain of each effect started
    // later.
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_open) Mix_Volume(-1, mixVolume(m_effectsVolume));
}

// The mixer counts paused music as playing, so this and isMusicPaused can both be true. The same
// holds for the two effect counts below.
bool SdlAudioPlayer::isMusicPlaying() const { return m_open && Mix_PlayingMusic(); }
bool SdlAudioPlayer::isMusicPaused() const { return m_open && Mix_PausedMusic(); }
int SdlAudioPlayer::playingEffects() const { return m_open ? Mix_Playing(-1) : 0; }
int SdlAudioPlayer::pausedEffects() const { return m_open ? Mix_Paused(-1) : 0; }

}  // namespace qv
