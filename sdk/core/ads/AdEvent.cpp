/*
 * Builds the success and error ad events. Each constructor initialises the fields of its own kind
 * and leaves the shared ones to Fill, so both kinds set those alike.
 */
#include "sdk/core/ads/AdEvent.h"

#include <utility>

namespace Kelmwick::DaduzidozURE::Core::Ads {

namespace {

// These fields belong to the base AdEvent, which a derived constructor's initialiser list cannot
// name, so they are assigned here. The strings arrive by value and are moved on, which spares a
// second copy.
void Fill(AdEvent& e, std::string adEventName, Ads::AdType adType, std::string adName, std::string platformId,
          std::string network, std::string instanceId, std::string instanceName) {
    e.AdEventName = std::move(adEventName);
    e.AdType = adType;
    e.AdName = std::move(adName);
    e.PlatformId = std::move(platformId);
    e.Network = std::move(network);
    e.InstanceId = std::move(instanceId);
    e.InstanceName = std::move(instanceName);
}

}  // namespace

// An absent Cpm stays an empty optional, so it remains distinct from a price of 0.
AdSuccessEvent::AdSuccessEvent(std::string adEventName, Ads::AdType adType, std::string adName,
                               std::optional<double> cpm, std::string cpmCurrency, std::string platformId,
                               std::string network, std::string instanceId, std::string instanceName)
    : Cpm(cpm), CpmCurrency(std::move(cpmCurrency)) {
    Fill(*this, std::move(adEventName), adType, std::move(adName), std::move(platformId), std::move(network),
         std::move(instanceId), std::move(instanceName));
}

AdErrorEvent::AdErrorEvent(std::string adEventName, int64_t adErrorCode, Ads::AdType adType,
                           std::string adName, std::string platformId, std::string network,
                           std::string instanceId, std::string instanceName)
    : AdErrorCode(adErrorCode) {
    Fill(*this, std::move(adEventName), adType, std::move(adName), std::move(platformId), std::move(network),
         std::move(instanceId), std::move(instanceName));
}

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
