#pragma once

#include "economy/currency/MenuCollectibleHudBase.h"

namespace UI::Currency::Gold {

// The menu bar's gold counter; its coins fly under the frame's gold container.
class MenuGoldCollectibleHud : public MenuCollectibleHudBase {
public:
    Engine::Transform* Container() const override;

protected:
    void NotifyCollectedAmount(int amount, Engine::Vector3 position, Engine::Vector2 offset) override;
};

}  // namespace UI::Currency::Gold
