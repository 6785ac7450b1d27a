#pragma once

#include <cstdint>
#include <string>

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

// One remote A/B test the player is in.
struct UserABConfigData {
    std::string remoteConfigSource;  // the platform id
    bool isForNewUser = false;
    int64_t testId = 0;
    std::string testName;
    std::string testVariant;
    std::string abConfigVersion;
    bool isAbExclusive = false;
};

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
