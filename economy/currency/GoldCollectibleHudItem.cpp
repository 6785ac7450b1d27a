/*
 * Plays the coin's gain sound as its first move ends, once per flying coin.
 */
#include "economy/currency/GoldCollectibleHudItem.h"

#include "core/audio/AudioEnum.h"
#include "core/audio/AudioManager.h"

namespace UI::Currency::Gold {

void GoldCollectibleHudItem::OnFirstMoveEnded() {
    ::Audio::AudioManager::PlaySound(::Audio::AudioEnum::CoinGain);
}

}  // namespace UI::Currency::Gold
