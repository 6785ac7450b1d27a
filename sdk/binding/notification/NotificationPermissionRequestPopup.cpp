/*
 * Runs the popup that comes before the device's permission dialog. AddListeners connects the two
 * buttons and fills in the description's colour tags, On_UIOpen records the ask, and the click
 * handlers close the popup and report the button. Only the allow handler goes on to
 * NotificationManager for the device's dialog.
 */
#include "sdk/binding/notification/NotificationPermissionRequestPopup.h"

#include <string>

#include "core/signals/Signals.h"
#include "engine/math/ColorHex.h"
#include "engine/ui/LocalizedLabel.h"
#include "sdk/binding/notification/NotificationManager.h"
#include "sdk/binding/notification/NotificationPermissionRequestSaveData.h"
#include "sdk/core/utilities/TimeManager.h"
#include "ui/buttons/CustomButtonType.h"
#include "ui/buttons/CustomButtonWithText.h"
#include "ui/framework/ScreenId.h"
#include "ui/signals/MenuSignals.h"

namespace SDKBinding::Notification {

namespace {

using UI::Buttons::CustomButtonType;
using Vantor::Utils::Signals;

void SendClick(CustomButtonType button) {
    Signals::Get<::Common::ClickAnalyticsSignal>().Dispatch(UI::ScreenId::NotificationPermissionRequestPopup,
                                                            button);
}

}  // namespace

void NotificationPermissionRequestPopup::AddListeners() {
    PopupBase::AddListeners();
    // The references are weak, so a button or label that is gone is skipped and the others still
    // get connected.
    if (auto* button = allowButton.Get())
        Subscribe(button->OnClick(), &NotificationPermissionRequestPopup::OnAllowClicked);
    if (auto* button = denyButton.Get())
        Subscribe(button->OnClick(), &NotificationPermissionRequestPopup::OnDenyClicked);
    if (auto* params = paramsManager.Get()) {
        // The translations name only the parameters, so the colour can change without touching
        // them. Localize comes after both are set, so that the text is built with the opening and
        // the closing tag.
        params->SetParameter(std::string(Color1Open),
                             "<color=#" + Engine::ColorToHexRgba(innerDescColor) + ">");
        params->SetParameter(std::string(ColorClose), std::string(ColorCloser));
        params->Localize();
    }
}

void NotificationPermissionRequestPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    // Recorded on opening and not on a press, so a popup dismissed with the close button counts
    // too. From here on CanAskForPermission returns false.
    NotificationPermissionRequestSaveData::SetNotificationPermissionRequestAsked(true);
    NotificationPermissionRequestSaveData::SetLastNotificationAskTime(
        Kelmwick::DaduzidozURE::Core::Utilities::TimeManager::GetSystemTime());
}

void NotificationPermissionRequestPopup::OnAllowClicked() {
    UI_Close();
    // Where the device has no such dialog this only logs a warning, and the click is reported all
    // the same.
    NotificationManager::ShowNativePopup();
    SendClick(CustomButtonType::NotificationAllow);
}

void NotificationPermissionRequestPopup::OnDenyClicked() {
    UI_Close();
    SendClick(CustomButtonType::NotificationDeny);
}

}  // namespace SDKBinding::Notification
