/*
 * Registers the dump formatters of the purchase status popups, each of which gives one line for
 * the popup it receives. They only read state: the effect object, the follow-up, the screen id or
 * the device's connection.
 */
#include "screens/popups/store/PurchaseStatusPopupDump.h"

#include <fmt/format.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/UiDump.h"
#include "screens/popups/store/ConnectionLostPopup.h"
#include "screens/popups/store/PurchaseCompletedPopup.h"
#include "screens/popups/store/StoreNoticePopup.h"
#include "screens/popups/store/StoreWaitingForPurchasePopup.h"
#include "sdk/core/DaduzidozURE.h"

namespace UI::Popups::Store {

void PurchaseStatusPopupDump::Register() {
    using Engine::UI::UiDump;
    UiDump::RegisterFor<StoreWaitingForPurchasePopup>(
        "WaitingForPurchasePopup", [](const StoreWaitingForPurchasePopup& popup) {
            const Engine::GameObject* fx = popup.fx.Get();
            // An effect object that is unset prints as "hidden", just like an inactive one.
            return fmt::format("WaitingForPurchasePopup(fx {0})",
                               fx != nullptr && fx->ActiveSelf() ? "shown" : "hidden");
        });
    UiDump::RegisterFor<PurchaseCompletedPopup>(
        "PurchaseCompletedPopup", [](const PurchaseCompletedPopup& popup) {
            // Properties may be null, so they are checked before CloseAction is compared.
            const bool followUp = popup.Properties() != nullptr && popup.Properties()->CloseAction != nullptr;
            return fmt::format("PurchaseCompletedPopup(follow-up {0})", followUp ? "yes" : "no");
        });
    UiDump::RegisterFor<StoreNoticePopup>("StoreNoticePopup", [](const StoreNoticePopup& popup) {
        // One class serves several notices, among them the need-gold one, so the screen id tells
        // which is open.
        return fmt::format("StoreNotice({0})", popup.ScreenIdAsString());
    });
    UiDump::RegisterFor<ConnectionLostPopup>("ConnectionLostPopup", [](const ConnectionLostPopup&) {
        // Reads the connection at the time of the dump, with the same call that decides on closing
        // whether InternetConnected is sent.
        return fmt::format(
            "ConnectionLostPopup(online {0})",
            Kelmwick::DaduzidozURE::Core::DaduzidozURE::IsConnectedToInternet() ? "yes" : "no");
    });
}

}  // namespace UI::Popups::Store
