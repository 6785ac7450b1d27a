/*
 * Carries the chest kind from whoever opens the window to the popup, which reads it on opening,
 * when the chest is opened and on claim.
 */
#pragma once

#include <string_view>

#include "core/chests/ChestType.h"
#include "ui/framework/properties/WindowProperties.h"

namespace UI::Popups::Chest {

// The kind of chest the opening popup opens.
class OpeningChestPopupProperties : public Vantor::UIFramework::WindowProperties {
public:
    static constexpr std::string_view FullName = "UI.Popups.Chest.OpeningChestPopupProperties";

    OpeningChestPopupProperties() = default;
    explicit OpeningChestPopupProperties(GameSystem::ChestSystem::ChestType chestType)
        : ChestType(chestType) {}

    std::string_view FullTypeName() const override { return FullName; }

    // Small applies when the properties are built without a kind.
    GameSystem::ChestSystem::ChestType ChestType = GameSystem::ChestSystem::ChestType::Small;
};

}  // namespace UI::Popups::Chest
