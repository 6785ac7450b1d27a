#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The service's own settings resource: the keys of each build platform ("Android", "iOS") and the
// build version it reports, either the player's build number or the one written per platform.
struct ProgressionServiceResource {
    struct Platform {
        std::string name;
        std::string gameKey;
        std::string secretKey;
        std::string build;
    };
    bool usePlayerBuildNumber = true;
    std::vector<Platform> platforms;

    // The entry of that platform, or null.
    const Platform* Find(std::string_view name) const;
    Platform* Find(std::string_view name);
};

}  // namespace Engine
