/*
 * Turns presses of the level buttons into signals: requests to start a level, to go home or to
 * wrap the level up. The start requests share RequestStart and differ only in detail and type.
 * Play and CoinContinue can refuse and return false, Play after forcing a popup. The two continues
 * also settle their cost, one in gold and one from the daily allowance.
 */
#include "screens/placeholders/LevelButtonActions.h"

#include <fmt/format.h>

#include <memory>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/data/rewards/RewardData.h"
#include "core/logging/AppLog.h"
#include "core/managers/AppManagerBase.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "gameplay/addressables/AddressablesManager.h"
#include "gameplay/keepplaying/KeepPlayingManager.h"
#include "gameplay/keepplaying/KeepPlayingSaveData.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/manager/GameplayManager.h"
#include "screens/menu/HomeCommon.h"
#include "ui/framework/ScreenId.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Placeholders {

namespace {

using GameSystem::Gameplay::GameplayHomeActionData;
using GameSystem::Gameplay::GameplayHomeActionDetail;
using GameSystem::Gameplay::GameplayStartActionData;
using GameSystem::Gameplay::GameplayStartActionDetail;
using GameSystem::Gameplay::GameplayStartType;
using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

// The level base type is Default for every start sent from here; callers choose only the detail
// and the type.
void RequestStart(GameplayStartActionDetail detail, GameplayStartType type) {
    Signals::Get<::Common::RequestGameplayStartAction>().Dispatch(std::make_shared<GameplayStartActionData>(
        detail, type, GameSystem::LevelSystem::LevelBaseType::Default));
}

void GoToHome(GameplayHomeActionDetail detail, bool success) {
    Signals::Get<GameSystem::Gameplay::GoToHome>().Dispatch(
        std::make_shared<GameplayHomeActionData>(detail, success));
}

// Null while there is no app manager or it has no gameplay manager.
std::shared_ptr<GameSystem::LevelSystem::LevelDataSO> CurrentLevelData() {
    const auto* app = GameSystem::Managers::AppManagerBase::Instance();
    if (app == nullptr || app->gameplayManager == nullptr) return nullptr;
    return app->gameplayManager->GetCurrentLevelData();
}

}  // namespace

// Shares the home screen's own check, so that both give the same answer.
bool LevelButtonActions::IsCurrentLevelContentReady() {
    return Windows::MainMenu::HomeCommon::IsCurrentLevelContentReady();
}

bool LevelButtonActions::Play() {
    // A level whose artwork is broken is skipped, not waited for: the connection-lost popup is for the
    // network alone.
    if (auto* addressables = Addressable::AddressablesManager::Instance())
        addressables->SkipBrokenCurrentLevels();
    if (!IsCurrentLevelContentReady()) {
        ::Common::AppLog::Info(
            fmt::format("The artwork of level {} is not loaded: {} forced", CurrentLevelData()->levelId,
                        Engine::ToString(ScreenId::ConnectionLostPopup)),
            "OnPlayButtonClicked");
        Signals::Get<UI::Common::OpenForcedPopup>().Dispatch(ScreenId::ConnectionLostPopup, nullptr);
        return false;
    }
    RequestStart(GameplayStartActionDetail::start, GameplayStartType::Start);
    return true;
}

void LevelButtonActions::Next() {
    RequestStart(GameplayStartActionDetail::start, GameplayStartType::Next);
}

void LevelButtonActions::Retry() {
    RequestStart(GameplayStartActionDetail::start, GameplayStartType::Retry);
}

int LevelButtonActions::ContinuePrice() {
    return GameSystem::KeepPlaying::KeepPlayingManager::GetKeepPlayingData().price;
}

// The price is read once, so the amount compared is the amount paid. Gold equal to the price is
// enough: at a price of 100, 100 gold continues and 99 returns false with the popup still open.
// The order is payment, closing, then the start request.
bool LevelButtonActions::CoinContinue(const std::function<void()>& closePopup) {
    const int price = ContinuePrice();
    if (GlobalSaveData::Gold->Amount() < price) return false;
    using namespace GameSystem;
    // The payment goes out as a signal carrying the amount and its reason; Gold is not changed
    // directly here.
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(
        std::make_shared<Data::RewardSignalMeta>(std::make_shared<Data::RewardData::ConsumableRewardData>(
            Enum::ConsumableItemType::Gold, price, Enum::CountType::Amount)),
        std::make_shared<Data::DiffInfo>(Enum::DiffReason::level_fail, Enum::DiffReasonAction::keep_playing));
    // An empty function is allowed: nothing is closed and the continue still goes out.
    if (closePopup) closePopup();
    RequestStart(GameplayStartActionDetail::continue_with_currency, GameplayStartType::Continue);
    return true;
}

// Both conditions must hold: with 2 left for the day but one continue already counted, nothing is
// offered.
bool LevelButtonActions::IsRewardedContinueOffered() {
    return GlobalSaveData::GetRemainingCoinEcoPlayOnDailyRvLimit() > 0 &&
           GameSystem::KeepPlaying::KeepPlayingSaveData::KeepPlayingCount.Get() == 0;
}

// Tests neither the allowance nor the continue count, which is the part of
// IsRewardedContinueOffered. One call uses up one of the day's allowance, so call it once per
// watched ad.
void LevelButtonActions::RewardedContinue(const std::function<void()>& closePopup) {
    if (closePopup) closePopup();
    RequestStart(GameplayStartActionDetail::continue_with_ad, GameplayStartType::Continue);
    GlobalSaveData::DecreaseCoinEcoPlayOnDailyRvLimit();
}

void LevelButtonActions::HomeAfterSuccess() {
    GoToHome(GameplayHomeActionDetail::success, true);
}

void LevelButtonActions::HomeAfterFail() {
    GoToHome(GameplayHomeActionDetail::fail, false);
}

// Sends no GoToHome of its own, unlike HomeAfterFail.
void LevelButtonActions::GiveUp() {
    Signals::Get<::Common::RequestLevelWrapUp>().Dispatch();
}

}  // namespace UI::Placeholders
