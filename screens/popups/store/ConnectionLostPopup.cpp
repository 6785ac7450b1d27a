/*
 * Closes the popup from its continue button and, when the device is online at that moment,
 * dispatches InternetConnected.
 */
#include "screens/popups/store/ConnectionLostPopup.h"

#include "core/signals/Signals.h"
#include "core/signals/catalogue/TimeSignals.h"
#include "sdk/core/DaduzidozURE.h"

namespace UI::Popups::Store {

void ConnectionLostPopup::AddListeners() {
    PopupBase::AddListeners();
    if (auto* button = continueButton.Get()) Subscribe(button->OnClick(), &ConnectionLostPopup::UI_Close);
}

// Checked on closing, not on opening: a popup closed while still offline dispatches nothing.
void ConnectionLostPopup::On_UIClose() {
    PopupBase::On_UIClose();
    if (Kelmwick::DaduzidozURE::Core::DaduzidozURE::IsConnectedToInternet())
        Vantor::Utils::Signals::Get<::Common::InternetConnected>().Dispatch();
}

}  // namespace UI::Popups::Store
