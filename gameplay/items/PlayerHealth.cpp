/*
 * Saves and restores the lives item: each override lets the base class handle its own fields
 * first, then adds the two fields of this class under their own keys.
 */
#include "gameplay/items/PlayerHealth.h"

#include "engine/json/JsonRead.h"
#include "gameplay/items/PlayerHealthRemoteConfigs.h"
#include "sdk/core/DaduzidozURESave.h"

namespace GameSystem::Items {

using Kelmwick::DaduzidozURE::Core::IsoDateTimeConverter;

int64_t PlayerHealth::DefaultMaxAmount() const {
    return PlayerHealthRemoteConfigs::MaxPlayerHealth;
}

void PlayerHealth::WriteSavedFields(Engine::Json& json) const {
    InfiniteConsumableItem::WriteSavedFields(json);
    json["PlayerHealthLastGained"] = IsoDateTimeConverter::ToJson(PlayerHealthLastGained);
    json["IsGameplayStartedWithUnlimitedHealth"] = IsGameplayStartedWithUnlimitedHealth;
}

void PlayerHealth::ReadSavedFields(const Engine::Json& json) {
    InfiniteConsumableItem::ReadSavedFields(json);
    // Must follow the base read, so that whatever bound that read leaves gives way to the remote
    // maximum.
    FollowDefaultMaxAmount();
    // A record without this key leaves the field as it was.
    if (const auto found = json.find("PlayerHealthLastGained"); found != json.end())
        PlayerHealthLastGained = IsoDateTimeConverter::FromJson(*found);
    if (const auto found = json.find("IsGameplayStartedWithUnlimitedHealth"); found != json.end())
        IsGameplayStartedWithUnlimitedHealth = Engine::FromJsonValue<bool>(*found);
}

}  // namespace GameSystem::Items
