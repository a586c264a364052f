/*
 * Holds the process's one player in a function-local static, built on first use.
 */
#include "AudioPlayer.h"

namespace qv {

namespace {

std::unique_ptr<AudioPlayer>& current() {
    static std::unique_ptr<AudioPlayer> player = std::make_unique<NullAudioPlayer>();
    return player;
}

}  // namespace

AudioPlayer& AudioPlayer::inst() { return *current(); }

void AudioPlayer::install(std::unique_ptr<AudioPlayer> player) {
    // The old player is destroyed here, ending references taken from inst().
    current() = player ? std::move(player) : std::make_unique<NullAudioPlayer>();
}

}  // namespace qv
