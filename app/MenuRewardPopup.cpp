#include "app/MenuRewardPopup.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/localization/LocalizationHelper.h"
#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/log/Log.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/tween/Tweens.h"

namespace Game {

namespace {

using GameSystem::Data::DiffInfo;
using GameSystem::Data::RewardSignalMeta;
using GameSystem::Managers::AppState;
using Vantor::Utils::Signals;

// The reward popup's title term.
constexpr std::string_view kTitleTerm = "Screens/GenericRewardPopup";

}  // namespace

MenuRewardPopup::MenuRewardPopup(RewardPopupOption rewards)
    : rewards_(std::move(rewards)),
      stateListener_(Signals::Get<::Common::AppStateChanged>().Subscribe([this](AppState, AppState next) {
          if (next != AppState::Menu || granted_ || pendingGrant_.IsActive()) return;
          pendingGrant_ = Engine::Tweens::DelayedCall(
              0.0f, [this] { Grant(); }, true);
      })) {}

MenuRewardPopup::~MenuRewardPopup() {
    pendingGrant_.Kill();
}

void MenuRewardPopup::Grant() {
    granted_ = true;
    // The daily reward is the feature that hands out consumables in a reward popup.
    const auto diffInfo = std::make_shared<DiffInfo>(
        GameSystem::Enum::DiffReason::daily_reward, GameSystem::Enum::DiffReasonAction::daily_reward_claimed);
    std::vector<std::shared_ptr<RewardSignalMeta>> metas;
    std::string listed;
    for (const RewardPopupOption::Reward& reward : rewards_.rewards) {
        auto meta = std::make_shared<RewardSignalMeta>(
            std::make_shared<GameSystem::Data::RewardData::ConsumableRewardData>(reward.type, reward.amount));
        Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diffInfo, {});
        metas.push_back(std::move(meta));
        listed +=
            fmt::format("{}{} {}", listed.empty() ? "" : ", ", Engine::ToString(reward.type), reward.amount);
    }
    Engine::Log::Info("Rewards given at the first menu visit: " + listed);
    Signals::Get<::Common::RewardGiven>().Dispatch(
        ::Common::Localization::LocalizationHelper::GetTranslation(kTitleTerm), std::move(metas), diffInfo);
}

}  // namespace Game
