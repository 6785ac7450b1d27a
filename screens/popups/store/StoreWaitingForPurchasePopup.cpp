/*
 * Switches the waiting effect on after the base handles opening, and off after it handles closing.
 */
#include "screens/popups/store/StoreWaitingForPurchasePopup.h"

#include "engine/objects/GameObject.h"

namespace UI::Popups::Store {

void StoreWaitingForPurchasePopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    SetFxShown(true);
}

void StoreWaitingForPurchasePopup::On_UIClose() {
    PopupBase::On_UIClose();
    SetFxShown(false);
}

void StoreWaitingForPurchasePopup::SetFxShown(bool shown) {
    // Without a live effect nothing happens.
    if (Engine::GameObject* effect = fx.Get()) effect->SetActive(shown);
}

}  // namespace UI::Popups::Store
