/*
 * Spends, adds, saves and loads lives under a maximum taken from the remote configuration. A spend
 * or an addition first refuses negative counts, then works out the new count, clamps it, stores it
 * and reports last, so the report carries the stored count. While unlimited lives run, spending
 * succeeds early and leaves count and reports alone.
 */
#include "core/items/PlayerHealth.h"

#include <algorithm>
#include <utility>

#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "engine/json/JsonRead.h"
#include "engine/numbers/CheckedMath.h"
#include "engine/reflect/JsonObjectText.h"
#include "sdk/core/DaduzidozURESave.h"

namespace GameSystem::Items {

using Kelmwick::DaduzidozURE::Core::IsoDateTimeConverter;

int64_t PlayerHealth::DefaultMaxAmount() const {
    return PlayerHealthRemoteConfigs::MaxPlayerHealth;
}

int64_t PlayerHealth::WithinBounds(int64_t lives) const {
    // A remote maximum below 0 bounds the lives at 0.
    return std::clamp<int64_t>(lives, 0, std::max<int64_t>(MaxAmount(), 0));
}

bool PlayerHealth::CanUse(int64_t amount) const {
    return IsInfinite() || Amount() >= amount;
}

bool PlayerHealth::Use(int64_t amount, std::shared_ptr<Data::DiffInfo> diffInfo) {
    // The sign is tested first because CanUse would accept -3 for a held count of 0 or more, and
    // subtracting it would add lives.
    if (RefusesNegative(amount, "Use") || !CanUse(amount)) return false;
    if (IsInfinite()) return true;
    const int64_t lives = WithinBounds(Amount() - amount);
    SetAmount(lives);
    // Spending 0 succeeds but gives no report.
    if (amount > 0) ReportDiff(std::move(diffInfo), -amount, lives, SDKBinding::Analytics::DiffType::Sink);
    return true;
}

int32_t PlayerHealth::Add(int32_t increase, std::shared_ptr<Data::DiffInfo> diffInfo) {
    if (RefusesNegative(increase, "Add")) return 0;
    const int64_t old = Amount();
    // Tests for equality, not "at least": 8 stored lives under a maximum of 5 go on, are cut to 5
    // and return 5 - 8 = -3.
    if (old == MaxAmount()) return 0;
    // The sum saturates before the clamp, so a huge stored count cannot overflow.
    const int64_t lives = WithinBounds(Engine::Numbers::SaturatingAdd(old, increase));
    SetAmount(lives);
    if (increase > 0)
        ReportDiff(std::move(diffInfo), increase, lives, SDKBinding::Analytics::DiffType::Source);
    return Engine::Numbers::SaturatingToInt32(Engine::Numbers::SaturatingSubtract(lives, old));
}

void PlayerHealth::AppendSavedFields(Engine::JsonObjectText& object) const {
    InfiniteConsumableItem::AppendSavedFields(object);
    object.AddWith("PlayerHealthLastGained", [this](std::string& out) {
        IsoDateTimeConverter::AppendJsonText(out, PlayerHealthLastGained);
    });
    object.Add("IsGameplayStartedWithUnlimitedHealth", IsGameplayStartedWithUnlimitedHealth);
}

void PlayerHealth::ReadSavedFields(const Engine::Json& json) {
    InfiniteConsumableItem::ReadSavedFields(json);
    // Runs after the base class has read its fields, so the remote maximum applies whatever the
    // record held.
    FollowDefaultMaxAmount();
    // A record without this key leaves the field as it was.
    if (const auto found = json.find("PlayerHealthLastGained"); found != json.end())
        PlayerHealthLastGained = IsoDateTimeConverter::FromJson(*found);
    if (const auto found = json.find("IsGameplayStartedWithUnlimitedHealth"); found != json.end())
        IsGameplayStartedWithUnlimitedHealth = Engine::FromJsonValue<bool>(*found);
}

}  // namespace GameSystem::Items
