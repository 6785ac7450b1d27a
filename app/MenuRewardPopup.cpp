#include "app/MenuRewardPopup.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/localization/LocalizationHelper.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "engine/log/Log.h"
#include "engine/reflect/EnumMacro.h"

namespace Game {

namespace {

using GameSystem::Data::DiffInfo;
using GameSystem::Data::RewardSignalMeta;
using Vantor::Utils::Signals;

// The reward popup's title term.
constexpr std::string_view kTitleTerm = "Screens/GenericRewardPopup";

}  // namespace

MenuRewardPopup::MenuRewardPopup(RewardPopupOption rewards)
    : rewards_(std::move(rewards)), visit_([this] { Grant(); }) {}

void MenuRewardPopup::Grant() {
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
