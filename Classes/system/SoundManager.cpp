/*
 * Checks the matching switch before starting music or an effect, then passes the name with its
 * folder to the audio player. The switches are read at initialisation and held in members;
 * changing one updates the member, silences running sound when turned off and saves the
 * configuration at once. The playing flag records what was requested here and is not read back
 * from the player.
 */
#include "system/SoundManager.h"

#include "ael/AEConvert.h"
#include "engine/platform/AudioPlayer.h"
#include "system/base/BaseSystem.h"
#include "system/ConfigSystem.h"

namespace {

const char kFolder[] = "sound/";

qv::AudioPlayer& audio() { return qv::AudioPlayer::inst(); }

bool readSwitch(const char* attr) {
    const AEL::AEXmlPtr& root = AEL::BaseSystem<ConfigSystem>::inst().getRoot();
    return root ? root->getAttrValue<bool>(attr, true) : true;
}

}  // namespace

const char* const SoundManager::kPreloadedSounds[11] = {"bgm.mp3",   "click.wav", "cry.wav",    "lose.wav",
                                                        "move.wav",  "nice.wav",  "select.wav", "start.wav",
                                                        "throw.wav", "turn.wav",  "win.wav"};

void SoundManager::initialize() {
    m_bgmOn = readSwitch("BGM");
    m_sfxOn = readSwitch("SFX");
    m_bgmPlaying = false;
    // Preloading ignores the switches, so the effects are ready if they are turned on later.
    for (const char* name : kPreloadedSounds) preloadSFX(name);
}

void SoundManager::preloadSFX(const std::string& name) { audio().preloadEffect(kFolder + name); }

void SoundManager::playBGM(const std::string& name) {
    // A request made while music is off is dropped, not remembered.
    if (!m_bgmOn) return;
    m_bgmPlaying = true;
    audio().stopMusic(false);
    audio().playMusic(kFolder + name + ".mp3", true);
}

void SoundManager::stopBGM() {
    m_bgmPlaying = false;
    audio().stopMusic(false);
}

void SoundManager::playSFX(const std::string& name) {
    if (!m_sfxOn) return;
    audio().playEffect(kFolder + name, false, 1.0f, 0.0f, 1.0f);
}

void SoundManager::playClick() { playSFX("click.wav"); }

void SoundManager::stopSFX() { audio().stopAllEffects(); }

void SoundManager::setBGMOn(bool on) {
    m_bgmOn = on;
    if (!on) {
        // Cleared so that screens reading the flag know to start the music again once it is
        // switched on.
        m_bgmPlaying = false;
        audio().stopMusic(false);
    }
    saveSwitch("BGM", on);
}

void SoundManager::setSFXOn(bool on) {
    m_sfxOn = on;
    if (!on) audio().stopAllEffects();
    saveSwitch("SFX", on);
}

void SoundManager::setBGMVolume(float volume) { audio().setMusicVolume(volume); }

void SoundManager::setSFXVolume(float volume) { audio().setEffectsVolume(volume); }

void SoundManager::saveSwitch(const char* attr, bool on) {
    ConfigSystem& config = AEL::BaseSystem<ConfigSystem>::inst();
    // Loading, rather than starting from an empty root, keeps the other saved settings from being
    // overwritten by the save below.
    if (!config.getRoot()) config.loadConfig();
    config.getRoot()->setAttrValue(attr, AEL::toString(on));
    config.saveConfig();
}
