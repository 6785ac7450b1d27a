#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "engine/json/Json.h"
#include "engine/time/DateTime.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/apptracking/AppTrackingConversionData.h"
#include "sdk/core/apptracking/AppTrackingPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::DataCollection {
class DataCollectionManager;
}

namespace Kelmwick::DaduzidozURE::Core::AppTracking {

// The SDK's link to the install-attribution service, over the attribution module's platform (or the
// dummy one without it): the conversion data, deep links and the referrer they carry, in-app ad
// events and milestones, ad revenue, the customer user id, consent and invite links. On iOS, during
// the first day after the first session, each ad impression raises the conversion value.
class AppTrackingManager final : public ManagerBase {
public:
    static constexpr int kMaxConversionValue = 63;

    AppTrackingManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                       DataCollection::DataCollectionManager* dataCollectionManager);
    ~AppTrackingManager() override;

    // Set by the first deep link that carries a referrer; not kept across runs.
    bool IsFoundDeepLinkReferrer = false;
    std::string ReferrerId;
    bool IsDeferredDeepLink = false;

    Engine::Event<> OnConversionValueUpdated;
    Engine::Event<const Engine::Json&> OnDeepLinkReceived;
    // (link, reference token, source)
    Engine::Event<const std::string&, const std::string&, const std::string&> OnInviteLinkGenerated;
    Engine::Event<const AppTrackingConversionData&> OnConversionDataReceived;

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnRemoteConfigLoaded() override {}

    std::string PlatformId() const;
    std::string AppTrackingUserId() const;
    // The last conversion data delivered; none before the first. Reading it changes nothing.
    const std::optional<AppTrackingConversionData>& ConversionData() const;
    const Engine::Json& DeepLinkParams() const;
    std::string DeepLinkReferrerIdKey() const;
    // Asks the service to deliver the conversion data again (OnConversionDataReceived follows).
    void RequestConversionData();

    // Saved at every change.
    float ConversionValue() const;
    void SetConversionValue(float value);
    int ShownBannerCount() const;
    void SetShownBannerCount(int count);
    int ShownInterstitialCount() const;
    void SetShownInterstitialCount(int count);
    int ShownRewardedCount() const;
    void SetShownRewardedCount(int count);
    int ShownAppOpenCount() const;
    void SetShownAppOpenCount(int count);
    // ConversionValue rounded half to even, capped at kMaxConversionValue.
    int ConversionValueInt() const;
    static int ToConversionValueInt(float value);

    void SetCustomerUserId(const std::string& userId);
    void TrackEvent(const std::string& eventToken, const TrackParameters& parameters);
    // Without parameters: the platform sends its own default ones.
    void TrackEvent(const std::string& eventToken);
    void TrackPurchaseRevenueEvent(const std::string& productId, const std::string& productType,
                                   double revenue, const std::string& currency,
                                   const std::string& transactionId);

    void TrackInterstitialClickEvent();
    void TrackInterstitialMissedOpportunityEvent();
    void TrackRewardedMissedOpportunityEvent();
    void TrackAppOpenMissedOpportunityEvent();
    void TrackAppOpenClickEvent();
    void TrackAudioRewardedImpressionEvent();
    void TrackAudioSkippableImpressionEvent();
    void TrackAudioMissedOpportunityEvent(AudioAd::AudioAdFormat format);

    void TrackInterstitialImpressionEvent();
    void TrackRewardedImpressionEvent();
    void TrackBannerImpressionEvent();
    void TrackAppOpenImpressionEvent();

    void TrackInterstitialCountEvent(int count);
    void TrackRewardedCountEvent(int count);
    void TrackAppOpenCountEvent(int count);
    // Reaches the platform only while the remote configuration enables banner count tracking.
    void TrackBannerCountEvent(int count);

    // A negative revenue is reported as 0.
    void TrackAdRevenueEvent(const std::string& platformId, double revenue, const std::string& networkName,
                             const std::string& adUnitId, const std::string& placement,
                             const std::string& adType);
    void TrackAudioAdRevenueEvent(AudioAd::AudioAdPlatform platform, double revenue,
                                  AudioAd::AudioAdFormat format);

    // The link from the platform; OnInviteLinkGenerated(link, token, source) is raised even when it is empty.
    std::string GenerateInviteLink(const std::string& source, const TrackParameters& parameters);

private:
    enum class Impression { Interstitial, AppOpen, Rewarded, Banner };

    void Platform_OnDeepLinkReceived(const Engine::Json& parameters);
    // Whether the conversion value may still change: on iOS, on the day of the first session (UTC).
    bool IsConversionValueUpdatable() const;
    void UpdateConversionValue(Impression impression);

    std::unique_ptr<AppTrackingPlatformBase> platform_;
    bool isFirstSession_ = false;
    Engine::DateTime firstSessionTime_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::AppTracking
