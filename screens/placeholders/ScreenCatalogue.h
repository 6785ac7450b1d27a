#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/placeholders/ScreenDefinition.h"

namespace UI::Placeholders {

// The placeholder screens of the asset "UI/Screens": {"screens": [entry, ...]}, each entry a
// ScreenDefinition. An entry that does not read or does not make sense is left out with an error line
// naming it; the others stay.
class ScreenCatalogue {
public:
    static constexpr std::string_view ResourcePath = "UI/Screens";
    // Seconds: a longer fade is a typing mistake, and would hold input off for as long.
    static constexpr float kMaxFadeSeconds = 5.0f;

    // The asset's entries in order; none, after an error line, when it is missing or unreadable.
    static std::vector<ScreenDefinition> Load();
    static std::vector<ScreenDefinition> Read(const nlohmann::json& asset);
    // Why the entry cannot be built, or empty.
    static std::optional<std::string> Check(const ScreenDefinition& definition);
};

}  // namespace UI::Placeholders
