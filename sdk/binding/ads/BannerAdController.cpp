#include "sdk/binding/ads/BannerAdController.h"

#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"

namespace SDKBinding::Ads {

void BannerAdController::ForceHideBanner() {
    Vantor::Utils::Signals::Get<::Common::BannerStateUpdated>().Dispatch(false);
}

void BannerAdController::ForceCheckBanner() {
    Common::AppLog::Debug("No banner ad to show", "ForceCheckBanner");
}

}  // namespace SDKBinding::Ads
