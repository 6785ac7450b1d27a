/*
 * Asks for the store's review behind one saved flag. Show sets the flag once the request has gone
 * to the native controller, DontRate clears it, and CanShow combines it with the opening time that
 * PreratingPopup records.
 */
#include "screens/popups/rating/NativeRateUsPopup.h"

#include "core/logging/AppLog.h"
#include "screens/popups/rating/NativeRateUsRemoteConfigs.h"
#include "screens/popups/rating/NativeRateUsSaveData.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/native/NativeController.h"
#include "sdk/core/utilities/TimeManager.h"

namespace UI::Popups::Rating {

void NativeRateUsPopup::Show() {
    if (NativeRateUsSaveData::isShown.Get()) return;
    auto* native = Kelmwick::DaduzidozURE::Core::DaduzidozURE::Native();
    if (native == nullptr) {
        // Not asked: a later rating may ask again.
        ::Common::AppLog::Error("The native controller is not there: no store review is asked for",
                                "NativeRateUsPopup");
        return;
    }
    ::Common::AppLog::Info("Show rate popup");
    native->ShowRateUsPopup();
    // Set after the null check and saved in the same call, so a restart does not lead to a second
    // request.
    NativeRateUsSaveData::isShown = true;
    NativeRateUsSaveData::Save();
}

void NativeRateUsPopup::DontRate() {
    NativeRateUsSaveData::isShown = false;
    NativeRateUsSaveData::Save();
}

bool NativeRateUsPopup::CanShow() {
    if (NativeRateUsSaveData::isShown.Get()) return false;
    const double hours = (Kelmwick::DaduzidozURE::Core::Utilities::TimeManager::GetSystemTime() -
                          NativeRateUsSaveData::LastTimePreratingShown.Get())
                             .TotalHours();
    // With the default 168, 167.9 hours is refused and 168.0 passes. A last time in the future
    // gives negative hours, which also fails.
    return hours >= NativeRateUsRemoteConfigs::StoreRatingTriggerIntervalHours.Get();
}

}  // namespace UI::Popups::Rating
