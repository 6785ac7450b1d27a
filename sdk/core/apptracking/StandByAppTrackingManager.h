#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/apptracking/AppTrackingConversionData.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {
class DataCollectionManager;
}

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

// Holds the attribution manager's place in the manager table until it is built: it answers as the
// manager does with no attribution module installed. Its initialisation reports the organic
// conversion data of the stand-by service ("dummy"), which lets the remote configuration fetch.
class StandByAppTrackingManager final : public ManagerBase {
public:
    StandByAppTrackingManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                              DataCollection::DataCollectionManager* dataCollectionManager);

    Engine::Event<const AppTrackingConversionData&> OnConversionDataReceived;
    // (link, reference token, source)
    Engine::Event<const std::string&, const std::string&, const std::string&> OnInviteLinkGenerated;

    // The referrer id of the deep link that opened the app; empty without one.
    std::string ReferrerId;

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus&) override {}
    void OnRemoteConfigLoaded() override {}

    // Empty until the service has reported.
    const std::optional<AppTrackingConversionData>& ConversionData() const { return conversionData_; }
    // The user id the attribution service assigned; empty without a module.
    std::string AppTrackingUserId() const { return {}; }
    void SetCustomerUserId(const std::string& userId);

    // Ad events and milestones, as the facade relays them from the ad manager.
    void TrackInterstitialClickEvent();
    void TrackInterstitialImpressionEvent();
    void TrackInterstitialMissedOpportunityEvent();
    void TrackRewardedImpressionEvent();
    void TrackRewardedMissedOpportunityEvent();
    void TrackBannerImpressionEvent();
    void TrackAppOpenImpressionEvent();
    void TrackAppOpenMissedOpportunityEvent();
    void TrackAppOpenClickEvent();
    void TrackInterstitialCountEvent(int count);
    void TrackRewardedCountEvent(int count);
    void TrackAppOpenCountEvent(int count);
    void TrackBannerCountEvent(int count);
    void TrackAdRevenueEvent(const std::string& platformId, double revenue, const std::string& networkName,
                             const std::string& adUnitId, const std::string& placement, const std::string& adType);
    void TrackPurchaseRevenueEvent(const std::string& productId, const std::string& productType,
                                   double revenue, const std::string& currency,
                                   const std::string& transactionId);

private:
    std::optional<AppTrackingConversionData> conversionData_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
