/*
 * Formats counter texts, builds and opens mail links, finds the next local midnight, and grants
 * avatars and boosters through economy signals. The functions keep no state of their own: a grant
 * builds a reward meta and a diff and dispatches them, and any change to a balance or to the
 * profile record is left to the listeners. The booster lookup and the booster grant both read
 * GrantOf, so they agree on which reward types count.
 */
#include "composition/utils/AppUtils.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/GameplaySignals.h"
#include "engine/crypto/PercentEncoding.h"
#include "engine/log/Log.h"
#include "engine/numbers/CheckedMath.h"
#include "engine/numbers/NumberFormat.h"
#include "engine/platform/UrlOpener.h"
#include "engine/time/Clock.h"
#include "features/profile/ProfileCreationSaveData.h"
#include "gameplay/signals/HintSignals.h"

namespace GameSystem::Common {

namespace {

using RewardType = RevovaZevuvi::Reward::RevovaZevuviRewardType;
using Vantor::Utils::Signals;

// Picks the unit by fixed limits before any rounding, so a value just under a limit keeps the
// smaller unit: 999999 is 999.999 thousand, rounds to two decimals and prints as "1000K", not
// "1M". Testing both signs avoids negating the value, which would overflow for the smallest
// int64_t.
std::string Abbreviated(int64_t value) {
    if (value > 999'999'999 || value < -999'999'999) return Engine::Numbers::Format(value, "0,,,.###B");
    if (value > 999'999 || value < -999'999) return Engine::Numbers::Format(value, "0,,.##M");
    if (value >= -999 && value <= 999) return Engine::Numbers::Format(value);
    return Engine::Numbers::Format(value, "0,.##K");
}

struct ConsumableGrant {
    Enum::ConsumableItemType itemType;
    Enum::CountType countType;
    Enum::DiffReason reason;
};

// A type without a case, None included, yields an empty result, which callers take as nothing to
// grant. A new booster needs a case here before it can be looked up or granted.
std::optional<ConsumableGrant> GrantOf(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::Hint:
            return ConsumableGrant{Enum::ConsumableItemType::Hint, Enum::CountType::Amount,
                                   Enum::DiffReason::hint};
        case RewardType::Rocket:
            return ConsumableGrant{Enum::ConsumableItemType::Rocket, Enum::CountType::Amount,
                                   Enum::DiffReason::rocket};
        case RewardType::UnlimitedLive:
            return ConsumableGrant{Enum::ConsumableItemType::UnlimitedLive, Enum::CountType::Infinite,
                                   Enum::DiffReason::unlimited_live};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string AppUtils::ToDifferentDisplayOption(int64_t value, DisplayOption option) {
    // Zero leaves here, before a "#" pattern can see it, so it prints "0" under every option.
    if (option == DisplayOption::None || value == 0) return Engine::Numbers::Format(value);
    switch (option) {
        case DisplayOption::Number:
            return Engine::Numbers::Format(Engine::Numbers::ToInt32Checked(value));
        case DisplayOption::Comma:
            return Engine::Numbers::Format(value, "#,#");
        case DisplayOption::Abbreviation:
            return Abbreviated(value);
        default: {
            // Groups with commas first, then swaps them: 1234567 goes through "1,234,567" to
            // "1.234.567".
            std::string text = Engine::Numbers::Format(value, "#,#");
            std::replace(text.begin(), text.end(), ',', '.');
            return text;
        }
    }
}

std::string AppUtils::MyEscapeURL(std::string_view text) {
    // The engine's encoding already writes a space as "%20" and a literal "+" as "%2B".
    return Engine::Crypto::PercentEncode(text);
}

void AppUtils::SendMail(std::string_view subject, std::string_view body,
                        std::span<const std::string> addresses) {
    if (addresses.empty() || (addresses.size() == 1 && addresses.front().empty())) {
        Engine::Log::Error("E-mail list can't be null or empty.");
        return;
    }
    std::string joined;
    for (const std::string& address : addresses) {
        if (!joined.empty()) joined += ',';
        joined += address;
    }
    // Subject and body are encoded because a raw "&" in them would start a new link field; the
    // commas between addresses stay raw as separators.
    const std::string link =
        "mailto:" + joined + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
    Engine::UrlOpener::Open(link);
    Engine::Log::Info(link);
}

// Returns a point in time, not a duration: today's date with the time cut off, plus one day. At
// exactly midnight the result is still a full day ahead.
Engine::DateTime AppUtils::GetTimeUntilNextDay() {
    return Engine::Clock::Now().Date().AddDays(1);
}

void AppUtils::UnlockAvatar(int32_t avatarId) {
    using Modules::ProfileCreate::ProfileCreationSaveData;
    const auto& statuses = ProfileCreationSaveData::AvatarUnlockStatusDict.Get();
    const auto status = statuses.find(avatarId);
    // Nothing here sets the unlocked flag, so a second call sends a second signal unless the
    // record changed in between.
    if (status == statuses.end() || status->second.unlocked) return;
    auto reward = std::make_shared<Data::RewardData::NonConsumableRewardData>(
        Enum::NonConsumableItemType::Avatar, avatarId);
    Signals::Get<::Common::NonConsumableEarned>().Dispatch(
        std::make_shared<Data::RewardSignalMeta>(std::move(reward), /*preventAnimation*/ true),
        std::make_shared<Data::DiffInfo>(Enum::DiffReason::avatar,
                                         Enum::DiffReasonAction::collection_avatar_unlock),
        nullptr);
}

std::optional<Enum::ConsumableItemType> AppUtils::ConsumableItemOf(RewardType rewardType) {
    const auto grant = GrantOf(rewardType);
    if (!grant) return std::nullopt;
    return grant->itemType;
}

void AppUtils::RewardAddConsumable(RevovaZevuvi::Reward::RevovaZevuviRewardType rewardType,
                                   Enum::DiffReasonAction diffReasonAction, int32_t amount) {
    try {
        const auto grant = GrantOf(rewardType);
        if (!grant) return;
        auto meta =
            std::make_shared<Data::RewardSignalMeta>(std::make_shared<Data::RewardData::ConsumableRewardData>(
                grant->itemType, amount, grant->countType));
        auto diff = std::make_shared<Data::DiffInfo>(grant->reason, diffReasonAction);
        // Both signals carry the same meta and diff objects. A std::exception that reaches this
        // function from one dispatch skips the dispatches after it.
        Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diff, nullptr);
        Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, diff);
        if (rewardType == RewardType::Hint) Signals::Get<Gameplay::HintAmountUpdated>().Dispatch();
    } catch (const std::exception& e) {
        ::Common::AppLog::Error(e.what(), "RewardAddConsumable");
    }
}

}  // namespace GameSystem::Common
