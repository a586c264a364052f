/*
 * Turns audio calls into lines of text in a vector that tests search or compare. AudioRecording
 * owns that vector and installs the player, which only points to it and appends through note().
 */
#pragma once
// An audio player that writes down every call ("playMusic sound/bgm.mp3
// loop") instead of playing; installed for the life of the fixture.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AudioPlayer.h"

struct RecordingAudioPlayer : qv::AudioPlayer {
    // The log is borrowed and must outlive the player.
    explicit RecordingAudioPlayer(std::vector<std::string>* log) : calls(log) {}
    void preloadEffect(const std::string& p) override { note("preloadEffect " + p); }
    void preloadMusic(const std::string& p) override { note("preloadMusic " + p); }
    void playMusic(const std::string& p, bool loop) override {
        note("playMusic " + p + (loop ? " loop" : ""));
    }
    void stopMusic(bool release) override { note(release ? "stopMusic release" : "stopMusic"); }
    void pauseMusic() override { note("pauseMusic"); }
    void resumeMusic() override { note("resumeMusic"); }
    unsigned playEffect(const std::string& p, bool loop, float pitch, float pan, float gain) override {
        // to_string gives six decimals, so a pitch of 1 reads "1.000000"; matching on the start of
        // the line avoids depending on them.
        note("playEffect " + p + (loop ? " loop" : "") + " " + std::to_string(pitch) + " " +
             std::to_string(pan) + " " + std::to_string(gain));
        // Every effect gets the same id, so ids cannot tell two sounds apart.
        return 1;
    }
    void stopAllEffects() override { note("stopAllEffects"); }
    void pauseAllEffects() override { note("pauseAllEffects"); }
    void resumeAllEffects() override { note("resumeAllEffects"); }
    void setMusicVolume(float v) override { note("setMusicVolume " + std::to_string(v)); }
    void setEffectsVolume(float v) override { note("setEffectsVolume " + std::to_string(v)); }

    void note(std::string s) { calls->push_back(std::move(s)); }
    std::vector<std::string>* calls;
};

struct AudioRecording {
    AudioRecording() { qv::AudioPlayer::install(std::make_unique<RecordingAudioPlayer>(&calls)); }
    // Uninstalls in the destructor body, while calls still exists, since members are destroyed
    // only afterwards.
    ~AudioRecording() { qv::AudioPlayer::install(nullptr); }
    std::vector<std::string> calls;
};
