/*
 * Gives the interface dump a describer that prints a button's type and on or off, the latter from
 * IsInteractable, so the canvas groups count too.
 */
#include "ui/buttons/CustomButtonDump.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/ui/UiDump.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Buttons {

void CustomButtonDump::Register() {
    Engine::UI::UiDump::RegisterDescriber(
        "CustomButton", [](const Engine::Component& component) -> std::optional<std::string> {
            const auto* button = dynamic_cast<const CustomButton*>(&component);
            // Other components get no text here; classes derived from CustomButton pass the cast.
            if (button == nullptr) return std::nullopt;
            return fmt::format("CustomButton({0}, {1})", Engine::ToString(button->CustomButtonType()),
                               button->IsInteractable() ? "on" : "off");
        });
}

}  // namespace UI::Buttons
