#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonObject.h"

namespace Kelmwick::DaduzidozURE::Core::CloudSave {

// Who wrote a cloud saved game and when: kept as JSON in the saved game's description.
struct CloudMetadata {
    double Timestamp = 0;  // Unix milliseconds of the commit
    std::string DeviceId;  // the writing device's unique identifier
    std::string DeviceName;
    std::string UserIdentifier;  // the SDK user id

    // A record of this device writing now.
    static CloudMetadata ForThisDevice(const std::string& deviceId, const std::string& deviceName,
                                       const std::string& userIdentifier);
    std::string ToJsonText() const;
    // Throws std::exception (with the reason) when the text is not such a JSON object.
    static CloudMetadata Parse(std::string_view text);
};

ENGINE_JSON_OBJECT(CloudMetadata, (Timestamp, "Timestamp"), (DeviceId, "DeviceId"),
                   (DeviceName, "DeviceName"), (UserIdentifier, "UserIdentifier"))

}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
