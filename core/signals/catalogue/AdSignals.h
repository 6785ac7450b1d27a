#pragma once

#include "core/signals/ASignal.h"

// The notification permission and the banner; the ad requests are in ui/ads/AdRequestSignals.h.
namespace Common {

// A won level has returned to the menu; the notification binding decides whether to ask for the permission.
VANTOR_SIGNAL(Common, NotificationPermissionRequest);
// The binding allows the request; the screen manager queues the permission popup.
VANTOR_SIGNAL(Common, NotificationPermissionRequestAccepted);
// The banner was shown (true) or hidden (false).
VANTOR_SIGNAL(Common, BannerStateUpdated, bool);
// A popup that hid the banner closed.
VANTOR_SIGNAL(Common, RequestShowBanner);
// A popup that must not be covered opened.
VANTOR_SIGNAL(Common, RequestHideBanner);

}  // namespace Common
