/*
 * Turns the JSON text of one A/B test into an ABTestData. Parsing and conversion errors arrive as
 * exceptions and end as an empty result for the whole text.
 */
#include "sdk/core/remoteconfig/ABTestData.h"

#include <exception>

#include "engine/json/Json.h"
#include "engine/json/JsonParse.h"
#include "engine/json/JsonRead.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

namespace {
template <class T>
void ReadMember(const Engine::Json& json, const char* key, T& target) {
    auto it = json.find(key);
    // A null counts as missing: {"test_id":null} leaves test_id at 0.
    if (it == json.end() || it->is_null()) return;
    target = Engine::FromJsonValue<T>(*it);
}
}  // namespace

std::optional<ABTestData> ABTestData::TryParse(std::string_view text) {
    try {
        const Engine::Json json = Engine::ParseJson(text);
        // Valid JSON such as [1] parses without an error, so the type is checked before members
        // are read.
        if (!json.is_object()) return std::nullopt;
        ABTestData data;
        ReadMember(json, "is_for_new_user", data.is_for_new_user);
        ReadMember(json, "test_id", data.test_id);
        ReadMember(json, "test_name", data.test_name);
        ReadMember(json, "test_variant", data.test_variant);
        return data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
