/*
 * Turns level choices into signals or calls to the level-fail requests and keeps no state of its
 * own. Starting, moving on and losing each dispatch one action object, while retry and the paid
 * continue hand over to LevelFailRequests. Nothing here waits for the level to change, so a caller
 * has to watch the game itself for the outcome.
 */
#include "app/LevelRequests.h"

#include <memory>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayFinishActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/data/rewards/RewardData.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "gameplay/addressables/AddressablesManager.h"
#include "gameplay/keepplaying/KeepPlayingManager.h"
#include "screens/popups/levelend/LevelFailRequests.h"

namespace Game {

namespace {

using GameSystem::Gameplay::GameplayStartActionData;
using GameSystem::Gameplay::GameplayStartActionDetail;
using GameSystem::Gameplay::GameplayStartType;
using Vantor::Utils::Signals;

void RequestStart(GameplayStartActionDetail detail, GameplayStartType type) {
    Signals::Get<::Common::RequestGameplayStartAction>().Dispatch(std::make_shared<GameplayStartActionData>(
        detail, type, GameSystem::LevelSystem::LevelBaseType::Default));
}

}  // namespace

void LevelRequests::Play() {
    // The request names no level, so the skip has to come before it. Without a manager instance
    // the start still goes out, just without the skip.
    if (auto* addressables = Addressable::AddressablesManager::Instance())
        addressables->SkipBrokenCurrentLevels();
    RequestStart(GameplayStartActionDetail::start, GameplayStartType::Start);
}

void LevelRequests::Next() {
    RequestStart(GameplayStartActionDetail::start, GameplayStartType::Next);
}

void LevelRequests::Retry() {
    UI::Popups::LevelFail::LevelFailRequests::Retry();
}

int LevelRequests::ContinuePrice() {
    return GameSystem::KeepPlaying::KeepPlayingManager::GetKeepPlayingData().price;
}

bool LevelRequests::CoinContinue() {
    using namespace GameSystem;
    // Read once, so the amount checked is also the amount charged.
    const int price = ContinuePrice();
    // Gold equal to the price is enough: at a price of 100, 100 pays and 99 returns false before
    // any signal is sent.
    if (SaveSystem::GlobalSaveData::Gold->Amount() < price) return false;
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(
        std::make_shared<Data::RewardSignalMeta>(std::make_shared<Data::RewardData::ConsumableRewardData>(
            Enum::ConsumableItemType::Gold, price, Enum::CountType::Amount)),
        std::make_shared<Data::DiffInfo>(Enum::DiffReason::level_fail, Enum::DiffReasonAction::keep_playing));
    // Sent only after the gold has been charged. The true that follows means both steps were
    // issued, not that play has resumed.
    UI::Popups::LevelFail::LevelFailRequests::Continue(GameplayStartActionDetail::continue_with_currency);
    return true;
}

void LevelRequests::Fail() {
    using GameSystem::Gameplay::GameplayFinishActionData;
    Signals::Get<::Common::RequestGameplayFinishAction>().Dispatch(std::make_shared<GameplayFinishActionData>(
        GameSystem::Gameplay::GameplayFinishActionDetail::fail, false));
}

}  // namespace Game
