#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "engine/json/Json.h"
#include "sdk/core/PlatformBase.h"
#include "sdk/core/apptracking/AppTrackingConversionData.h"
#include "sdk/core/audioad/AudioAdFormat.h"
#include "sdk/core/audioad/AudioAdPlatform.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {
class DataCollectionManager;
}

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

// Text parameters of an in-app event or an invite link.
using TrackParameters = std::map<std::string, std::string>;

// The contract of an install-attribution service. The app-tracking manager owns one, forwards every
// tracking call to it and listens to its deep links and conversion data, which a platform raises only
// through DeepLinkReceived() and ReceiveConversionData().
class AppTrackingPlatformBase : public PlatformBase {
public:
    Core::DataCollection::DataCollectionManager* DataCollectionManager = nullptr;

    // Event tokens; empty unless the platform sends the event.
    std::string InterstitialClickEventToken;
    std::string InterstitialImpressionEventToken;
    std::string InterstitialMissedOpportunityEventToken;
    std::string RewardedImpressionEventToken;
    std::string RewardedMissedOpportunityEventToken;
    std::string BannerImpressionEventToken;
    std::string AppOpenImpressionEventToken;
    std::string AppOpenMissedOpportunityEventToken;
    std::string AppOpenClickEventToken;
    std::string AudioAdRewardedImpression;
    std::string AudioAdSkippableImpression;
    std::string AudioRewardedMissedOpportunityEventToken;
    std::string AudioSkippableMissedOpportunityEventToken;
    std::string IAPEventToken;
    std::string Segment;

    // The parameters of the deep link received last (text, numbers or flags).
    Engine::Event<const Engine::Json&> OnDeepLinkReceived;
    Engine::Event<const AppTrackingConversionData&> OnConversionDataReceived;

    std::string PlatformID() const override = 0;
    virtual void SetPlatformID(const std::string& platformId) = 0;

    // The id the service assigned to this install.
    virtual std::string AppTrackingUserId() const = 0;
    // The deep-link parameter telling whether the link was deferred.
    virtual std::string DeferredIdKey() const = 0;
    // The last conversion data delivered; none before the first. Reading it changes nothing.
    virtual const std::optional<AppTrackingConversionData>& ConversionData() const = 0;
    virtual const Engine::Json& DeepLinkParamsDictionary() const = 0;
    // The deep-link parameter carrying the id of the player who shared the link.
    virtual std::string DeepLinkReferrerIdKey() const = 0;

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override = 0;
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    // The link to share; `referenceToken` receives the token the link carries.
    virtual std::string GenerateInviteLink(const TrackParameters& parameters,
                                           std::string& referenceToken) = 0;
    // Asks the service to deliver the conversion data again; it arrives through OnConversionDataReceived.
    virtual void RequestConversionData() = 0;

    virtual void TrackInterstitialClickEvent() = 0;
    virtual void TrackInterstitialImpressionEvent() = 0;
    virtual void TrackInterstitialFifthEvent(int count) = 0;
    virtual void TrackInterstitialMissedOpportunityEvent() = 0;
    virtual void TrackRewardedImpressionEvent() = 0;
    virtual void TrackRewardedFifthEvent(int count) = 0;
    virtual void TrackRewardedMissedOpportunityEvent() = 0;
    virtual void TrackBannerImpressionEvent() = 0;
    virtual void TrackBannerFifteenthEvent(int count) = 0;
    virtual void TrackAppOpenImpressionEvent() = 0;
    virtual void TrackAppOpenFifthEvent(int count) = 0;
    virtual void TrackAppOpenMissedOpportunityEvent() = 0;
    virtual void TrackAppOpenClickEvent() = 0;

    // Without parameters (null) the platform sends its own default ones.
    virtual void TrackEvent(const std::string& eventToken, const TrackParameters* parameters) = 0;
    virtual void TrackAdRevenueEvent(const std::string& platformId, double revenue,
                                     const std::string& networkName, const std::string& adUnitId,
                                     const std::string& placement, const std::string& adType) = 0;
    virtual void TrackPurchaseRevenueEvent(const std::string& productId, const std::string& productType,
                                           double revenue, const std::string& currency,
                                           const std::string& transactionId) = 0;
    virtual void UpdateConversionValue(int conversionValue) = 0;

    virtual void TrackAudioRewardedImpressionEvent() = 0;
    virtual void TrackAudioSkippableImpressionEvent() = 0;
    virtual void TrackAudioAdRevenueEvent(AudioAd::AudioAdPlatform platform, double revenue,
                                          AudioAd::AudioAdFormat format) = 0;
    virtual void TrackAudioAdMissedOpportunityEvent(AudioAd::AudioAdFormat format) = 0;

protected:
    AppTrackingPlatformBase(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                            Core::DataCollection::DataCollectionManager* dataCollectionManager)
        : PlatformBase(monoHandler, std::move(settings)), DataCollectionManager(dataCollectionManager) {}

    // Raises OnDeepLinkReceived with DeepLinkParamsDictionary().
    void DeepLinkReceived() { OnDeepLinkReceived.Invoke(DeepLinkParamsDictionary()); }
    void ReceiveConversionData(const AppTrackingConversionData& data) {
        OnConversionDataReceived.Invoke(data);
    }
};

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
