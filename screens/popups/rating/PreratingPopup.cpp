/*
 * Turns a star choice into a rating and decides on submit where it leads. Opening records the time
 * and clears the stars, a rating change switches the submit button, and Submit reports the rating,
 * closes the popup and then compares it with two remote thresholds.
 */
#include "screens/popups/rating/PreratingPopup.h"

#include <fmt/format.h>

#include "core/save/GlobalSaveData.h"
#include "screens/popups/rating/NativeRateUsPopup.h"
#include "screens/popups/rating/NativeRateUsSaveData.h"
#include "screens/popups/rating/PreratingPopupRemoteConfigs.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/utilities/TimeManager.h"
#include "ui/analytics/PondmetricsEventHelper.h"
#include "ui/widgets/StarRatingWidget.h"

namespace UI::Popups::Rating {

namespace Sdk = Kelmwick::DaduzidozURE::Core;

void PreratingPopup::AddListeners() {
    PopupBase::AddListeners();
    if (auto* stars = starRatingWidget.Get())
        Subscribe(stars->OnRatingChanged, &PreratingPopup::OnRatingChanged);
    if (auto* button = submitButton.Get()) Subscribe(button->OnClick(), &PreratingPopup::Submit);
}

void PreratingPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    // Saved with the record's next write.
    NativeRateUsSaveData::LastTimePreratingShown = Sdk::Utilities::TimeManager::GetSystemTime();
    if (auto* stars = starRatingWidget.Get()) stars->Reset();
    if (auto* button = submitButton.Get()) button->SetInteractable(false);
}

void PreratingPopup::OnRatingChanged(int rating) {
    if (auto* button = submitButton.Get()) button->SetInteractable(rating > 0);
}

int PreratingPopup::Rating() const {
    const auto* stars = starRatingWidget.Get();
    // The widget's index starts at zero and is negative with no star, so index 3 gives 4. A
    // missing widget also gives -1.
    return stars != nullptr && stars->CurrentIndex() >= 0 ? stars->CurrentIndex() + 1 : -1;
}

void PreratingPopup::Submit() {
    const int rating = Rating();
    if (rating == -1) return;
    SDKBinding::Analytics::PondmetricsEventHelper::SendClickEventWithButtonName(
        ScreenId::PreRatingPopup, fmt::format("feedback_{0}", rating));
    if (auto* analytics = Sdk::DaduzidozURE::Analytics())
        analytics->LogGenericEventWithParams("RatingResult", "rating", rating);
    GameSystem::SaveSystem::GlobalSaveData::RateSubmitted = true;
    UI_Close();
    // Tested first, so the store wins if the remote thresholds overlap: with 3 and 4, a rating of
    // 4 still asks for the review. With the defaults 5 and 3, a 4 does neither.
    if (rating >= PreratingPopupRemoteConfigs::MinStoreRatingStar.Get()) {
        NativeRateUsPopup::Show();
    } else if (rating <= PreratingPopupRemoteConfigs::MinAskFeedbackStar.Get()) {
        NativeRateUsPopup::DontRate();
    }
}

void PreratingPopup::OnCloseClicked() {
    PopupBase::OnCloseClicked();
    // The save inside also writes the opening time set in On_UIOpen.
    NativeRateUsPopup::DontRate();
}

}  // namespace UI::Popups::Rating
