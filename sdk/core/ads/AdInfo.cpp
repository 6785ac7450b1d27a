/*
 * Builds the revenue record of an impression from the values a mediation callback supplies and
 * turns the whole record into one line of text.
 */
#include "sdk/core/ads/AdInfo.h"

#include <fmt/format.h>

#include <utility>

#include "engine/numbers/NumberFormat.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

// Sets nine fields; the others, such as AuctionId and LifetimeRevenue, keep the defaults of the
// header until the caller assigns them.
AdInfo::AdInfo(std::string adUnitId, std::string adFormat, std::string networkName,
               std::string networkPlacement, std::string placement, std::string creativeId, double revenue,
               std::string revenuePrecision, Ads::AdType adType)
    : AdUnitID(std::move(adUnitId)),
      AdFormat(std::move(adFormat)),
      NetworkName(std::move(networkName)),
      NetworkPlacement(std::move(networkPlacement)),
      Placement(std::move(placement)),
      CreativeID(std::move(creativeId)),
      Revenue(revenue),
      RevenuePrecision(std::move(revenuePrecision)),
      AdType(adType) {}

std::string AdInfo::ToString() const {
    using Engine::Numbers::RoundTrip;
    // The placeholders are filled by position, so labels and arguments must keep the same order:
    // two swapped texts would still compile and print under the wrong label. An empty text leaves
    // nothing after its label.
    return fmt::format(
        "Platform: {}, AdUnitID: {}, AdFormat: {}, NetworkName: {}, NetworkPlacement: {}, Placement: {}, "
        "CreativeID: {}, Revenue: {}, RevenuePrecision: {}, AdType: {}, AuctionId: {}, Country: {}, Ab: {}, "
        "SegmentName: {}, InstanceName: {}, InstanceId: {}, LifetimeRevenue: {}, EncryptedCPM: {}, "
        "ConversionValue: {}, AllData: {}",
        Engine::ToString(AdPlatform), AdUnitID, AdFormat, NetworkName, NetworkPlacement, Placement,
        CreativeID, RoundTrip(Revenue), RevenuePrecision, Engine::ToString(AdType), AuctionId, Country, Ab,
        SegmentName, InstanceName, InstanceId, RoundTrip(LifetimeRevenue), EncryptedCPM, ConversionValue,
        AllData);
}

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
