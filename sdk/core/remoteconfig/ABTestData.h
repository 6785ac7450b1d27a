#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

// The JSON of one remote A/B test: {"is_for_new_user":..,"test_id":..,"test_name":..,"test_variant":..}.
struct ABTestData {
    bool is_for_new_user = false;
    int64_t test_id = 0;
    std::string test_name;
    std::string test_variant;

    // Missing members keep their defaults; a text that is not such an object, or a member of the wrong
    // type, gives nothing.
    static std::optional<ABTestData> TryParse(std::string_view text);
};

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
