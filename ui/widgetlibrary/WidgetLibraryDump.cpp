/*
 * Turns the widget library's controls into short texts for the interface dump. Register hands
 * Describe to the dump, and Describe finds the type of a component by trying casts in turn, then
 * formats its id, value or state.
 */
#include "ui/widgetlibrary/WidgetLibraryDump.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/ui/UiDump.h"
#include "ui/widgetlibrary/GenericButton.h"
#include "ui/widgetlibrary/GenericToggle.h"
#include "ui/widgetlibrary/ImageToggle.h"
#include "ui/widgetlibrary/NoThanksButton.h"
#include "ui/widgetlibrary/RewardedButton.h"
#include "ui/widgetlibrary/UpgradeButton.h"

namespace UI::Widgets {

namespace {

std::optional<std::string> Describe(const Engine::Component& component) {
    // This cast also accepts a RewardedButton, so the inner cast has to choose the name; otherwise
    // both would be dumped as GenericButton. The toggles below work the same way.
    if (const auto* button = dynamic_cast<const GenericButton*>(&component)) {
        const char* name =
            dynamic_cast<const RewardedButton*>(button) != nullptr ? "RewardedButton" : "GenericButton";
        return fmt::format("{}(\"{}\", {})", name, button->buttonId,
                           Engine::ToString(button->CurrentSelectionState()));
    }
    if (const auto* toggle = dynamic_cast<const GenericToggle*>(&component)) {
        const char* name =
            dynamic_cast<const ImageToggle*>(toggle) != nullptr ? "ImageToggle" : "GenericToggle";
        return fmt::format("{}({}, {})", name, toggle->IsOn() ? "on" : "off",
                           Engine::ToString(toggle->CurrentSelectionState()));
    }
    if (const auto* noThanks = dynamic_cast<const NoThanksButton*>(&component))
        return noThanks->IsFadeInAnimationActive() ? std::string("NoThanksButton(fading)")
                                                   : std::string("NoThanksButton");
    if (const auto* upgrade = dynamic_cast<const UpgradeButton*>(&component))
        return fmt::format("UpgradeButton({})", upgrade->IsEnabled() ? "on" : "off");
    // No text for a component of another type, which keeps it apart from one described by an empty
    // string.
    return std::nullopt;
}

}  // namespace

void WidgetLibraryDump::Register() {
    Engine::UI::UiDump::RegisterDescriber("WidgetLibrary", Describe);
}

}  // namespace UI::Widgets
