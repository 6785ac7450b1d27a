/*
 * Adds two ways to play effects: a key forced onto the main source, and a random coin sound handed
 * to PlaySound.
 */
#include "core/audio/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"

namespace Audio {

void SoundController::PlaySoundOnMainSource(AudioEnum key) {
    if (Source()->IsPlaying()) Source()->Stop();
    PlaySoundOnSource(*Source(), key);
}

void SoundController::PlaySingleGoldSound() {
    const int index = Engine::Random::Range(0, static_cast<int>(coinSounds_.size()));
    // The checked at() makes an empty list throw.
    PlaySound(coinSounds_.at(static_cast<size_t>(index)));
}

}  // namespace Audio
