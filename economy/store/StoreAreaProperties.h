#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/objects/WeakRef.h"
#include "ui/independentui/IIndependentUIProperties.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace UI::Popups::Store {

// Where the store area shows, for which screen (its name in snake case, for analytics and purchases)
// and what runs after a purchase. A show while the area is shown elsewhere is refused.
class StoreAreaProperties : public IndependentUI::IIndependentUIProperties {
public:
    StoreAreaProperties(std::function<void()> purchaseAction, Engine::Transform* parent,
                        std::string_view screenName);

    bool CheckForAlreadyShown() const override { return true; }
    Engine::Transform* Parent() const override { return parent_.Get(); }
    void SetParent(Engine::Transform* parent) override { parent_ = parent; }

    // May be empty.
    const std::function<void()>& PurchaseAction() const { return purchaseAction_; }
    const std::string& ScreenName() const { return screenName_; }

private:
    std::function<void()> purchaseAction_;
    Engine::WeakRef<Engine::Transform> parent_;
    std::string screenName_;
};

}  // namespace UI::Popups::Store
