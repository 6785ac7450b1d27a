/*
 * Makes the continue button close the notice; a notice without one adds no listener.
 */
#include "screens/popups/store/StoreNoticePopup.h"

namespace UI::Popups::Store {

void StoreNoticePopup::AddListeners() {
    PopupBase::AddListeners();
    if (auto* button = continueButton.Get()) Subscribe(button->OnClick(), &StoreNoticePopup::UI_Close);
}

}  // namespace UI::Popups::Store
