#pragma once

#include <string_view>

#include "engine/objects/WeakRef.h"
#include "ui/popups/PopupBase.h"

namespace Engine {
class GameObject;
}

namespace UI::Popups::Store {

// Shown while the store platform handles a purchase; the screen manager closes it when the purchase
// ends. Its effect runs only while it is open.
class StoreWaitingForPurchasePopup : public PopupBase<> {
public:
    static constexpr std::string_view TemplateName = "WaitingForPurchasePopup";

    // Set by the template builder.
    Engine::WeakRef<Engine::GameObject> fx;

protected:
    void On_UIOpen() override;
    void On_UIClose() override;

private:
    void SetFxShown(bool shown);
};

}  // namespace UI::Popups::Store
