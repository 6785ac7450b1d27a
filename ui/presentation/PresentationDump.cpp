#include "ui/presentation/PresentationDump.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/UiDump.h"
#include "ui/presentation/RectTransformFollower.h"
#include "ui/presentation/UIImageShineScroller.h"

namespace UI::Presentation {

void PresentationDump::Register() {
    Engine::UI::UiDump::RegisterDescriber(
        "UIImageShineScroller", [](const Engine::Component& component) -> std::optional<std::string> {
            const auto* scroller = dynamic_cast<const UIImageShineScroller*>(&component);
            if (scroller == nullptr) return std::nullopt;
            return fmt::format("UIImageShineScroller({})", scroller->IsScrolling() ? "sweeping" : "still");
        });
    Engine::UI::UiDump::RegisterDescriber(
        "RectTransformFollower", [](const Engine::Component& component) -> std::optional<std::string> {
            const auto* follower = dynamic_cast<const RectTransformFollower*>(&component);
            if (follower == nullptr) return std::nullopt;
            const Engine::Transform* target = follower->targetRectTransform.Get();
            return target != nullptr && follower->IsValid()
                       ? fmt::format("RectTransformFollower(following {})", target->GetGameObject()->Name())
                       : std::string("RectTransformFollower(no target)");
        });
}

}  // namespace UI::Presentation
