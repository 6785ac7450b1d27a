/*
 * Builds the owner record for a saved game and converts it to and from JSON text through the
 * mapping declared with ENGINE_JSON_OBJECT.
 */
#include "sdk/core/cloudsave/CloudMetadata.h"

#include "engine/json/JsonParse.h"
#include "engine/time/Clock.h"

namespace Kelmwick::DaduzidozURE::Core::CloudSave {

CloudMetadata CloudMetadata::ForThisDevice(const std::string& deviceId, const std::string& deviceName,
                                           const std::string& userIdentifier) {
    // Subtracting the epoch makes the ticks count from 1970; the integer division below drops any
    // part of a millisecond.
    const int64_t ticks = Engine::Clock::UtcNow().Ticks() - Engine::DateTime::UnixEpoch.Ticks();
    return {static_cast<double>(ticks / Engine::TimeSpan::TicksPerMillisecond), deviceId, deviceName,
            userIdentifier};
}

std::string CloudMetadata::ToJsonText() const {
    return Engine::ToJsonText(Engine::Json(*this));
}

CloudMetadata CloudMetadata::Parse(std::string_view text) {
    return Engine::ParseJson(text).get<CloudMetadata>();
}

}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
