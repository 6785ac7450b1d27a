#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/services/LocalizationService.h"

namespace Common::Localization {

// The game-wide parameters that texts may hold ("{[CURRENT_LEVEL]}"): a component of the game scene
// that the localization service consults while it is enabled.
class GlobalLocalizationParameters : public Engine::Component, public Engine::LocalizationParameterProvider {
public:
    // A known parameter's value; empty for any other name. A value that cannot be read (its owner is
    // not there) is logged and gives empty too.
    std::optional<std::string> GetParameterValue(const std::string& paramName) override;

    // One unlock condition as the SECONDARY_UNLOCK text shows it: its count and its type's name.
    struct UnlockConditionText {
        int32_t count;
        std::string_view typeName;
    };
    // "{count} {type}" per condition, AND-groups joined by " AND ", the groups by " OR ", the type names
    // and both words in the common translations.
    static std::string UnlockConditionsText(std::span<const std::vector<UnlockConditionText>> orGroups);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::optional<std::string> ValueOf(std::string_view paramName);
};

}  // namespace Common::Localization
