#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/remoteconfig/RemoteConfigClass.h"

namespace UI::Popups::Rating {

// Where a pre-rating answer leads: at or above the store threshold to the store's own review, at or
// below the feedback threshold the review is no longer asked for; in between the popup only closes.
struct PreratingPopupRemoteConfigs
    : Kelmwick::DaduzidozURE::Core::RemoteConfig::RemoteConfigClass<PreratingPopupRemoteConfigs> {
    static constexpr std::string_view FullName = "UI.Popups.Rating.PreratingPopupRemoteConfigs";

    ENGINE_FIELD(int32_t, MinStoreRatingStar, 5, Engine::Member::Range(1, 5));
    ENGINE_FIELD(int32_t, MinAskFeedbackStar, 3, Engine::Member::Range(0, 5));
};

}  // namespace UI::Popups::Rating
