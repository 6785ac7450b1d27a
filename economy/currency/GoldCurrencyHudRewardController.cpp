/*
 * Turns gold menu records into coins flying to the counter. Animate filters the record and passes
 * its amount and position to AddGameData; when a fly-in is due, AddCurrencyWithAnimation starts
 * it.
 */
#include "economy/currency/GoldCurrencyHudRewardController.h"

#include <algorithm>

#include "core/audio/AudioEnum.h"
#include "core/audio/AudioManager.h"
#include "core/data/menu/MenuData.h"
#include "economy/currency/CollectibleHudBase.h"

namespace UI::RewardControllers {

void GoldCurrencyHudRewardController::Animate(const std::shared_ptr<const MenuData>& menuData) {
    // A null record also casts to null, so the first test below covers both a missing and a
    // foreign one.
    const auto* record =
        dynamic_cast<const GameSystem::Data::MenuRewardDatas::HudMenuRewardData*>(menuData.get());
    if (record == nullptr ||
        record->MenuOperationType() != GameSystem::Enum::MenuOperationType::GoldProcess ||
        !record->RewardData())
        return;
    AddGameData(record->RewardData()->Amount(), record->Position());
}

void GoldCurrencyHudRewardController::AddCurrencyWithAnimation(int amount, Engine::Vector2 position) {
    Currency::CollectibleHudBase* counter = Counter();
    if (counter == nullptr) {
        // With no counter no coin can land, so completion is reported at once.
        AnimationCompleted();
        return;
    }
    // 3 gold fly as 3 coins, 500 as 8 that together stand for 500.
    FlyInto(*counter, std::min(kMaxFlyingCoins, amount), amount, position);
    ::Audio::AudioManager::PlaySound(::Audio::AudioEnum::CoinReveal);
}

}  // namespace UI::RewardControllers
