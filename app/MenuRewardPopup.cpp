/*
 * Turns a list of configured rewards into earn requests, followed by a single popup announcement.
 * The constructor hands Grant to the menu visit watcher; Grant sends the requests in list order,
 * collects the rewards that were accepted and passes them on together. One DiffInfo is shared by
 * the requests and the announcement, so they carry the same reason.
 */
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

// The callback holds this, so the object must keep its address, which the deleted copy operations
// ensure. visit_ is declared after rewards_, so the list is built before the watcher and outlives
// it.
MenuRewardPopup::MenuRewardPopup(RewardPopupOption rewards)
    : rewards_(std::move(rewards)), visit_([this] { Grant(); }) {}

void MenuRewardPopup::Grant() {
    // No feature hands out these rewards: the runner's grant is recorded under the daily reward's reason.
    const auto diffInfo = std::make_shared<DiffInfo>(
        GameSystem::Enum::DiffReason::daily_reward, GameSystem::Enum::DiffReasonAction::daily_reward_claimed);
    // The economy answers an earn request at once, and only when it takes the reward.
    std::vector<std::shared_ptr<RewardSignalMeta>> granted;
    std::string listed;
    for (const RewardPopupOption::Reward& reward : rewards_.rewards) {
        auto meta = std::make_shared<RewardSignalMeta>(
            std::make_shared<GameSystem::Data::RewardData::ConsumableRewardData>(reward.type, reward.amount));
        // Silence counts as a refusal, hence the start at false. The callback writes to this local
        // by reference, so the answer has to come before Dispatch returns.
        bool taken = false;
        Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diffInfo,
                                                            [&taken](bool ok) { taken = ok; });
        const std::string named = fmt::format("{} {}", Engine::ToString(reward.type), reward.amount);
        if (!taken) {
            Engine::Log::Error("The reward popup's " + named + " was refused; it is left out of the popup");
            continue;
        }
        granted.push_back(std::move(meta));
        listed += (listed.empty() ? "" : ", ") + named;
    }
    // Reached with nothing when the option lists no rewards or each one was refused; no popup is
    // then announced.
    if (granted.empty()) return;
    Engine::Log::Info("Rewards given at the first menu visit: " + listed);
    Signals::Get<::Common::RewardGiven>().Dispatch(
        ::Common::Localization::LocalizationHelper::GetTranslation(kTitleTerm), std::move(granted), diffInfo);
}

}  // namespace Game
