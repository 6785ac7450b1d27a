#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/AttributionService.h"
#include "sdk/core/apptracking/AppTrackingPlatformBase.h"
#include "sdk/modules/AliveGuard.h"
#include "sdk/modules/attribution/AttributionEventHandler.h"

namespace Kelmwick::DaduzidozURE::Modules::Attribution {

// The attribution module: the app-tracking platform over the install-attribution service. It starts
// the service, turns its conversion data into the SDK's record and its deep links into the parameter
// map the manager reads the referrer from, sends the ad events under fixed tokens, reports ad revenue,
// hands over consent and the customer user id, and builds invite links.
class AttributionPlatform final : public Core::AppTracking::AppTrackingPlatformBase {
public:
    static constexpr const char* FullTypeName =
        "Kelmwick.DaduzidozURE.Modules.Attribution.AttributionPlatform";
    static constexpr const char* PackageBundle = "com.kelmwick.daduzidozure.attribution";
    static constexpr const char* kPlatformId = "Attribution";
    static constexpr const char* kServiceName = "attribution";
    static constexpr const char* kReferrerIdKey = "deep_link_sub10";
    static constexpr const char* kDeferredIdKey = "is_deferred";
    static constexpr const char* kUndefinedAdPlatformLine = "Undefined Ad Platform ID.";
    // The id revenue reports of the secondary mediation service carry.
    static constexpr const char* kSecondaryMediationId = "SecondaryMediation";
    static constexpr std::size_t kReferralTokenLength = 20;

    AttributionPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                        Core::DataCollection::DataCollectionManager* dataCollectionManager);

    // Makes the module available to the app-tracking manager (when the settings install it).
    static void RegisterModule();

    // The second part of a campaign name split at "|" (else at "__"); empty without one.
    static std::string SegmentOf(const std::string& campaignName);
    // Lower case, blanks as "_", no other white space.
    static std::string NetworkNameOf(const std::string& networkName);

    std::string AttributionDevKey;
    std::string AttributionAppId;
    bool AttributionIsDebug = false;

    std::string PlatformID() const override { return platformId_; }
    void SetPlatformID(const std::string& platformId) override { platformId_ = platformId; }
    std::string AppTrackingUserId() const override;
    std::string DeferredIdKey() const override { return kDeferredIdKey; }
    const std::optional<Core::AppTracking::AppTrackingConversionData>& ConversionData() const override {
        return conversionData_;
    }
    const Engine::Json& DeepLinkParamsDictionary() const override { return deepLinkParams_; }
    std::string DeepLinkReferrerIdKey() const override { return kReferrerIdKey; }

    void Initialize(const Core::DataCollection::UnifiedConsentStatus& consentStatus) override;
    void DataSharableChanged(const Core::DataCollection::UnifiedConsentStatus& consentStatus) override;
    void SetCustomerUserId(const std::string& userId) override;
    std::string GenerateInviteLink(const Core::AppTracking::TrackParameters& parameters,
                                   std::string& referenceToken) override;
    void RequestConversionData() override;

    void TrackInterstitialClickEvent() override;
    void TrackInterstitialImpressionEvent() override;
    void TrackInterstitialFifthEvent(int count) override;
    void TrackInterstitialMissedOpportunityEvent() override;
    void TrackRewardedImpressionEvent() override;
    void TrackRewardedFifthEvent(int count) override;
    void TrackRewardedMissedOpportunityEvent() override;
    void TrackBannerImpressionEvent() override;
    void TrackBannerFifteenthEvent(int count) override;
    void TrackAppOpenImpressionEvent() override;
    void TrackAppOpenFifthEvent(int count) override;
    void TrackAppOpenMissedOpportunityEvent() override;
    void TrackAppOpenClickEvent() override;

    void TrackEvent(const std::string& eventToken,
                    const Core::AppTracking::TrackParameters* parameters) override;
    void TrackAdRevenueEvent(const std::string& platformId, double revenue, const std::string& networkName,
                             const std::string& adUnitId, const std::string& placement,
                             const std::string& adType) override;
    void TrackPurchaseRevenueEvent(const std::string& productId, const std::string& productType,
                                   double revenue, const std::string& currency,
                                   const std::string& transactionId) override;
    void UpdateConversionValue(int conversionValue) override;

    void TrackAudioRewardedImpressionEvent() override;
    void TrackAudioSkippableImpressionEvent() override;
    void TrackAudioAdRevenueEvent(Core::AudioAd::AudioAdPlatform platform, double revenue,
                                  Core::AudioAd::AudioAdFormat format) override;
    void TrackAudioAdMissedOpportunityEvent(Core::AudioAd::AudioAdFormat format) override;

private:
    static Engine::AttributionService& Service() { return Engine::AttributionService::Instance(); }

    void OnConversionDataSuccess(const std::string& text);
    void OnConversionDataFail(const std::string& error);
    void OnAppOpenAttribution(const std::string& text);
    void OnAppOpenAttributionFailure(const std::string& error);
    void OnDeepLink(const Engine::AttributionDeepLink& link);
    // The conversion record of a parsed answer.
    Core::AppTracking::AppTrackingConversionData RecordOf(const Engine::Json& answer) const;
    // The saved referral token, made on first use.
    static std::string ReferralToken();

    std::string platformId_ = kPlatformId;
    Engine::Json deepLinkParams_ = Engine::Json::object();
    std::optional<Core::AppTracking::AppTrackingConversionData> conversionData_;
    bool deferredDeepLinkProcessedFlag_ = false;
    AttributionEventHandler eventHandler_;
    AliveGuard guard_;
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Attribution
