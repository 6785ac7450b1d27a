/*
 * Registers one formatter per component type with the interface dump, each turning the component's
 * current state into a short line of text.
 */
#include "ui/presentation/PresentationDump.h"

#include <fmt/format.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/UiDump.h"
#include "ui/presentation/RectTransformFollower.h"
#include "ui/presentation/UIImageShineScroller.h"

namespace UI::Presentation {

void PresentationDump::Register() {
    Engine::UI::UiDump::RegisterFor<UIImageShineScroller>(
        "UIImageShineScroller", [](const UIImageShineScroller& scroller) {
            return fmt::format("UIImageShineScroller({})", scroller.IsScrolling() ? "sweeping" : "still");
        });
    Engine::UI::UiDump::RegisterFor<RectTransformFollower>(
        "RectTransformFollower", [](const RectTransformFollower& follower) {
            const Engine::Transform* target = follower.targetRectTransform.Get();
            // Both checks are needed: a newly set target isn't valid until the follower's next
            // LateUpdate, and a target can go away while the flag is still true. The name is read
            // only after the null check.
            return target != nullptr && follower.IsValid()
                       ? fmt::format("RectTransformFollower(following {})", target->GetGameObject()->Name())
                       : std::string("RectTransformFollower(no target)");
        });
}

}  // namespace UI::Presentation
