#include "screens/popups/GenericPopupDump.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/objects/Transform.h"
#include "engine/ui/UiDump.h"
#include "screens/popups/GenericRewardPopup.h"
#include "ui/popups/LoadingPopup.h"

namespace UI::Popups {

void GenericPopupDump::Register() {
    Engine::UI::UiDump::RegisterDescriber(
        "GenericRewardPopup", [](const Engine::Component& component) -> std::optional<std::string> {
            const auto* popup = dynamic_cast<const GenericRewardPopup*>(&component);
            if (popup == nullptr) return std::nullopt;
            return fmt::format("GenericRewardPopup(\"{0}\", items {1})", popup->Properties()->Title,
                               popup->RewardItems().size());
        });
    Engine::UI::UiDump::RegisterDescriber(
        "LoadingPopup", [](const Engine::Component& component) -> std::optional<std::string> {
            const auto* popup = dynamic_cast<const LoadingPopup*>(&component);
            if (popup == nullptr) return std::nullopt;
            const Engine::Transform* circle = popup->circle.Get();
            return fmt::format("LoadingPopup(spinner at {0:.0f} degrees)",
                               circle != nullptr ? circle->LocalEulerAngles().z : 0.0f);
        });
}

}  // namespace UI::Popups
