/*
 * Registers a describer that turns a live popup into one line of text for the interface dump,
 * reading its properties, timeline state, slots and claim flag without changing them.
 */
#include "screens/chest/OpeningChestPopupDump.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/reflect/EnumMacro.h"
#include "engine/ui/UiDump.h"
#include "screens/chest/ChestAnimationPlayer.h"
#include "screens/chest/OpeningChestPopup.h"

namespace UI::Popups::Chest {

void OpeningChestPopupDump::Register() {
    Engine::UI::UiDump::RegisterDescriber(
        "OpeningChestPopup", [](const Engine::Component& component) -> std::optional<std::string> {
            const auto* popup = dynamic_cast<const OpeningChestPopup*>(&component);
            // A component of another type yields no text.
            if (popup == nullptr) return std::nullopt;
            const Animation::ChestAnimationPlayer* player = popup->chestAnimationPlayer.Get();
            // A missing player and a player without a state both end up as "no animation" in the
            // text.
            const auto state = player != nullptr ? player->State() : std::nullopt;
            return fmt::format("OpeningChestPopup({0}, {1}, slots {2}, claimed {3})",
                               Engine::ToString(popup->Properties()->ChestType),
                               state ? Engine::ToString(*state) : std::string("no animation"),
                               popup->ChestSlots().size(), popup->IsClaimed() ? "yes" : "no");
        });
}

}  // namespace UI::Popups::Chest
