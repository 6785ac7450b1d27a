#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/ads/AdEvent.h"
#include "sdk/core/ads/AdPlatform.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

// The revenue record of one impression; texts are empty unless set.
struct AdInfo {
    Ads::AdPlatform AdPlatform = Ads::AdPlatform::PrimaryMediation;
    std::string AdUnitID;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeID;
    double Revenue = 0.0;  // US dollars
    std::string RevenuePrecision;
    Ads::AdType AdType = Ads::AdType::Banner;
    std::string AuctionId;
    std::string Country;
    std::string Ab;
    std::string SegmentName;
    std::string InstanceName;
    std::string InstanceId;
    double LifetimeRevenue = 0.0;
    std::string EncryptedCPM;
    int32_t ConversionValue = 0;
    std::string AllData;

    AdInfo() = default;
    AdInfo(std::string adUnitId, std::string adFormat, std::string networkName, std::string networkPlacement,
           std::string placement, std::string creativeId, double revenue, std::string revenuePrecision,
           Ads::AdType adType);

    // "Platform: PrimaryMediation, AdUnitID: ..., ..." over every field, for log lines.
    std::string ToString() const;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
