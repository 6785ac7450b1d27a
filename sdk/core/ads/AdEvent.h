#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

// Analytics uses the member name as text.
ENGINE_ENUM(AdType, int, (Banner, 0), (Interstitial, 1), (Offerwall, 2), (Rewarded, 3), (AppOpen, 4), (Audio, 5))

// What travels with an ad lifecycle event; texts are empty unless set.
struct AdEvent {
    std::string AdEventName;
    std::string Network;
    Ads::AdType AdType = Ads::AdType::Banner;
    std::string AdName;  // the placement (origin) of the current show
    std::string InstanceId;
    std::string InstanceName;
    std::string ScreenName;
    std::string PlatformId;
};

struct AdSuccessEvent : AdEvent {
    std::optional<double> Cpm;
    std::string CpmCurrency;
};

struct AdErrorEvent : AdEvent {
    int64_t AdErrorCode = 0;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
