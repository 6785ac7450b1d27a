#pragma once

#include <utility>
#include <vector>

#include "core/audio/AudioData.h"
#include "core/audio/BaseSoundController.h"

namespace Audio {

// The effects: every sound of the game is played through it by its AudioEnum value.
class SoundController : public BaseSoundController {
public:
    const std::vector<AudioData>& CoinSounds() const { return coinSounds_; }
    void SetCoinSounds(std::vector<AudioData> sounds) { coinSounds_ = std::move(sounds); }

    // Cuts off what the main source plays and plays `key` on it.
    void PlaySoundOnMainSource(AudioEnum key);
    // One of the coin sounds, chosen at random; std::out_of_range when there are none.
    void PlaySingleGoldSound();

private:
    std::vector<AudioData> coinSounds_;
};

}  // namespace Audio
