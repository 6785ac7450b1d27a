/*
 * Converts avatar unlock statuses between the id-keyed map and a JSON object whose keys are the
 * ids as decimal text. Reading tolerates absent data but not a malformed key, which throws instead
 * of silently losing an unlock.
 */
#include "features/profile/ProfileCreationSaveData.h"

#include <stdexcept>
#include <string>

#include "engine/json/JsonExcerpt.h"
#include "engine/json/JsonRead.h"
#include "engine/numbers/NumberParse.h"

namespace GameSystem::Modules::ProfileCreate {

Engine::Json ProfileCreationSaveData::UnlockStatusDictJson::ToJson(const UnlockStatusDict& dict) {
    Engine::Json json = Engine::Json::object();
    for (const auto& [id, status] : dict)
        json[std::to_string(id)] = Engine::Json{{"unlocked", status.unlocked}, {"notified", status.notified}};
    return json;
}

ProfileCreationSaveData::UnlockStatusDict ProfileCreationSaveData::UnlockStatusDictJson::FromJson(
    const Engine::Json& json) {
    UnlockStatusDict dict;
    // Any other JSON, null included, reads as an empty map.
    if (!json.is_object()) return dict;
    for (const auto& [key, value] : json.items()) {
        const auto id = Engine::Numbers::TryParseInt32(key);
        if (!id) throw std::invalid_argument("Avatar id \"" + key + "\" is not a 32-bit integer");
        UnlockStatus status;
        // A non-object entry or a missing flag leaves the default false, so {"1000":5} still adds
        // id 1000, as locked.
        if (value.is_object()) {
            if (const auto it = value.find("unlocked"); it != value.end())
                status.unlocked = Engine::FromJsonValue<bool>(*it);
            if (const auto it = value.find("notified"); it != value.end())
                status.notified = Engine::FromJsonValue<bool>(*it);
        }
        dict.insert_or_assign(*id, status);
    }
    return dict;
}

}  // namespace GameSystem::Modules::ProfileCreate
