#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/apptracking/AppTrackingPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

// The platform without an attribution module: its initialisation reports an organic install of the
// service "dummy" (which lets the remote configuration fetch); every other call writes a debug line.
class DummyAppTrackingPlatform final : public AppTrackingPlatformBase {
public:
    static constexpr const char* kPlatformId = "Dummy";
    static constexpr const char* kServiceName = "dummy";

    DummyAppTrackingPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                             DataCollection::DataCollectionManager* dataCollectionManager);

    std::string PlatformID() const override { return platformId_; }
    void SetPlatformID(const std::string& platformId) override;
    std::string AppTrackingUserId() const override { return {}; }
    std::string DeferredIdKey() const override { return {}; }
    const std::optional<AppTrackingConversionData>& ConversionData() const override {
        return conversionData_;
    }
    const Engine::Json& DeepLinkParamsDictionary() const override { return deepLinkParams_; }
    std::string DeepLinkReferrerIdKey() const override { return {}; }

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void SetCustomerUserId(const std::string& userId) override;
    std::string GenerateInviteLink(const TrackParameters& parameters, std::string& referenceToken) override;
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

    void TrackEvent(const std::string& eventToken, const TrackParameters* parameters) override;
    void TrackAdRevenueEvent(const std::string& platformId, double revenue, const std::string& networkName,
                             const std::string& adUnitId, const std::string& placement,
                             const std::string& adType) override;
    void TrackPurchaseRevenueEvent(const std::string& productId, const std::string& productType,
                                   double revenue, const std::string& currency,
                                   const std::string& transactionId) override;
    void UpdateConversionValue(int conversionValue) override;

    void TrackAudioRewardedImpressionEvent() override;
    void TrackAudioSkippableImpressionEvent() override;
    void TrackAudioAdRevenueEvent(AudioAd::AudioAdPlatform platform, double revenue,
                                  AudioAd::AudioAdFormat format) override;
    void TrackAudioAdMissedOpportunityEvent(AudioAd::AudioAdFormat format) override;

private:
    std::string platformId_ = kPlatformId;
    std::optional<AppTrackingConversionData> conversionData_;
    Engine::Json deepLinkParams_ = Engine::Json::object();
};

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
