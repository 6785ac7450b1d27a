/*
 * Dispatches EnqueueRunRewards on opening and lets the continue button announce the close, run the
 * caller's follow-up and close the popup.
 */
#include "screens/popups/store/PurchaseCompletedPopup.h"

#include <functional>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "economy/signals/StoreSignals.h"

namespace UI::Popups::Store {

using Vantor::Utils::Signals;

void PurchaseCompletedPopup::AddListeners() {
    PopupBase::AddListeners();
    if (auto* button = continueButton.Get())
        Subscribe(button->OnClick(), &PurchaseCompletedPopup::HandleContinueButton);
}

void PurchaseCompletedPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    Signals::Get<::Common::EnqueueRunRewards>().Dispatch();
}

void PurchaseCompletedPopup::HandleContinueButton() {
    // Goes out first, so its listeners run before the follow-up and the close.
    Signals::Get<::Common::PurchaseCompletedPopupClosed>().Dispatch();
    // Copied first: the follow-up may open this popup again with other properties.
    const std::function<void()> closeAction = Properties() != nullptr ? Properties()->CloseAction : nullptr;
    // Missing properties and an empty CloseAction both give an empty copy, which is skipped.
    if (closeAction) closeAction();
    UI_Close();
}

}  // namespace UI::Popups::Store
