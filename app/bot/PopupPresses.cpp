#include "app/bot/PopupPresses.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "app/bot/RunningLevel.h"
#include "core/addressables/AddressablesManager.h"
#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/log/Log.h"
#include "gameplay/actions/GameplayHomeActionData.h"
#include "gameplay/actions/GameplayStartActionData.h"
#include "gameplay/input/InputState.h"
#include "gameplay/keepplaying/KeepPlayingManager.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/level/sequential/SequentialLevelController.h"

namespace Game::Bot {

namespace {

using GameSystem::Enum::GameplayState;
using GameSystem::Gameplay::GameplayHomeActionData;
using GameSystem::Gameplay::GameplayHomeActionDetail;
using GameSystem::Gameplay::GameplayStartActionData;
using GameSystem::Gameplay::GameplayStartActionDetail;
using GameSystem::Gameplay::GameplayStartType;
using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

void RequestStart(GameplayStartActionDetail detail, GameplayStartType type) {
    Signals::Get<::Common::RequestGameplayStartAction>().Dispatch(
        std::make_shared<GameplayStartActionData>(detail, type, GameSystem::LevelSystem::LevelBaseType::Default));
}

}  // namespace

bool PopupPresses::Play() {
    if (auto* controller = RunningLevel::Controller()) {
        const auto data = controller->GetCurrentLevelData();
        if (data != nullptr && data->isAddressable &&
            Addressable::AddressablesManager::FindBufferedContent(data->levelId) == nullptr) {
            Engine::Log::Info(fmt::format("Play: the artwork of level {} is not loaded yet (connection lost)", data->levelId));
            return false;
        }
    }
    RequestStart(GameplayStartActionDetail::start, GameplayStartType::Start);
    return true;
}

void PopupPresses::Next() { RequestStart(GameplayStartActionDetail::start, GameplayStartType::Next); }

void PopupPresses::Retry() { RequestStart(GameplayStartActionDetail::start, GameplayStartType::Retry); }

int PopupPresses::ContinuePrice() { return GameSystem::KeepPlaying::KeepPlayingManager::GetKeepPlayingData().price; }

bool PopupPresses::CoinContinue() {
    const int price = ContinuePrice();
    if (GlobalSaveData::Gold->Amount() < price) return false;
    using namespace GameSystem;
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(
        std::make_shared<Data::RewardSignalMeta>(
            std::make_shared<Data::RewardData::ConsumableRewardData>(Enum::ConsumableItemType::Gold, price,
                                                                     Enum::CountType::Amount)),
        std::make_shared<Data::DiffInfo>(Enum::DiffReason::level_fail, Enum::DiffReasonAction::keep_playing));
    RequestStart(GameplayStartActionDetail::continue_with_currency, GameplayStartType::Continue);
    return true;
}

void PopupPresses::GiveUp() { Signals::Get<::Common::RequestLevelWrapUp>().Dispatch(); }

void PopupPresses::Home() {
    const GameplayState state = RunningLevel::State();
    const auto [detail, success] = state == GameplayState::FinishSuccess
                                       ? std::pair{GameplayHomeActionDetail::success, true}
                                   : state == GameplayState::PreFail || state == GameplayState::FinishFail
                                       ? std::pair{GameplayHomeActionDetail::fail, false}
                                       : std::pair{GameplayHomeActionDetail::in_game_settings_quit, false};
    if (detail == GameplayHomeActionDetail::in_game_settings_quit)
        Signals::Get<::Common::InputStateChanged>().Dispatch(GameSystem::InputSystem::InputState::Finished);
    Signals::Get<GameSystem::Gameplay::GoToHome>().Dispatch(std::make_shared<GameplayHomeActionData>(detail, success));
}

}  // namespace Game::Bot
