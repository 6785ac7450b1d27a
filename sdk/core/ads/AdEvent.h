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

    AdSuccessEvent() = default;
    AdSuccessEvent(std::string adEventName, Ads::AdType adType, std::string adName, std::optional<double> cpm,
                   std::string cpmCurrency, std::string platformId, std::string network = {},
                   std::string instanceId = {}, std::string instanceName = {});
};

struct AdErrorEvent : AdEvent {
    // The negated network error code; -2 for a missed opportunity.
    int64_t AdErrorCode = 0;

    AdErrorEvent() = default;
    AdErrorEvent(std::string adEventName, int64_t adErrorCode, Ads::AdType adType, std::string adName,
                 std::string platformId, std::string network = {}, std::string instanceId = {},
                 std::string instanceName = {});
};

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
