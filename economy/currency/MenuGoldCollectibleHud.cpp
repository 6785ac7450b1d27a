/*
 * Supplies what the shared menu counter leaves open for gold: the transform its coins fly under,
 * null when the frame has no container, and a notice that shows the granted amount after a plus
 * sign, so 50 reads +50.
 */
#include "economy/currency/MenuGoldCollectibleHud.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "ui/framework/UIFrameHelper.h"

namespace UI::Currency::Gold {

Engine::Transform* MenuGoldCollectibleHud::Container() const {
    Engine::GameObject* container = Vantor::UIFramework::UIFrameHelper::GetUIFrameGoldAnimContainer();
    return container != nullptr ? container->GetTransform() : nullptr;
}

void MenuGoldCollectibleHud::NotifyCollectedAmount(int amount, Engine::Vector3 position,
                                                   Engine::Vector2 offset) {
    ShowNotice(fmt::format("+{0}", amount), position, offset);
}

}  // namespace UI::Currency::Gold
