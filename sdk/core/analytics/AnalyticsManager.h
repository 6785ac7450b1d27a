#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/analytics/AnalyticsCacher.h"
#include "sdk/core/analytics/AnalyticsPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

// The SDK's analytics fan-out: one platform per installed analytics module (the dummy when none is),
// each call forwarded to every one of them. A platform that has not finished initialising gets its
// calls in its cache, replayed in order the moment it is ready; on a first session it then gets
// "FirstSession" and the "FirstSessionTime" property. Consent, pause and the user id are never cached.
class AnalyticsManager final : public ManagerBase {
public:
    using AdSuccessEvent = Ads::AdSuccessEvent;
    using AdErrorEvent = Ads::AdErrorEvent;
    using AdInfo = Ads::AdInfo;
    using AudioAdFormat = AudioAd::AudioAdFormat;
    using AudioAdInfo = AudioAd::AudioAdInfo;
    using AudioAdPlaybackResult = AudioAd::AudioAdPlaybackResult;
    using AudioAdMediationProfitData = AudioAd::AudioAdMediationProfitData;

    static constexpr std::string_view DummyPlatformTypeName =
        "Kelmwick.DaduzidozURE.Dummy.Analytics.DummyAnalyticsPlatform";
    static constexpr std::string_view FirstSessionEventName = "FirstSession";
    static constexpr std::string_view FirstSessionTimeUserPropertyKey = "FirstSessionTime";

    AnalyticsManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    Engine::Event<int> OnLevelUpdated;
    Engine::Event<const std::string&, const std::string&> OnABTestDataUpdated;  // test name, variant name
    // True right before a platform's cached calls are replayed, false right after.
    Engine::Event<AnalyticPlatform, bool> OnCacheReplay;

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnRemoteConfigLoaded() override {}
    void OnApplicationPause(bool paused, bool hasPauseReason) override;

    int PlatformCount() const { return static_cast<int>(platforms_.size()); }
    // The platform id's member name at that index; none outside the array.
    std::optional<std::string> GetPlatformID(int index) const;
    // False outside the array.
    bool GetPlatformInitializeStatus(int index) const;
    // The first platform with that id; null when none has it.
    AnalyticsPlatformBase* GetAnalyticsPlatform(AnalyticPlatform platformId) const;
    // (platform id name, user id) per platform, in platform order.
    std::vector<std::pair<std::string, std::string>> GetUserIdsEachPlatform() const;

    void UpdateLevel(int level);
    void UpdateABTestData(const std::string& testName, const std::string& variantName);

    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& propertyName, const std::string& value);

    void LogGenericEvent(const std::string& key);
    void LogGenericEvent(const std::string& key, AnalyticPlatform platform);
    void LogGenericEventWithValue(const std::string& key, float value, const AnalyticsParameters& parameters);
    void LogGenericEventWithValue(const std::string& key, float value, const AnalyticsParameters& parameters,
                                  AnalyticPlatform platform);
    void LogGenericEventWithParams(const std::string& key, const AnalyticsParameters& parameters);
    void LogGenericEventWithParams(const std::string& key, const AnalyticsParameters& parameters,
                                   AnalyticPlatform platform);
    void LogGenericEventWithParams(const std::string& key, const std::string& parameterName,
                                   const AnalyticsParameterValue& parameterValue);
    // An absent time is sent as 0; the "level" property goes to the initialised platforms only.
    void LogLevelEvent(int levelProgressIndex, const std::string& levelId, const std::string& levelSessionId,
                       LevelStatus status, std::optional<float> time, const AnalyticsParameters& parameters);

    void LogBannerAdLoadRequestedEvent(const std::string& adPlatformId, const std::string& adUnitId);
    void LogBannerAdLoadedEvent(const std::string& adPlatformId, const std::string& adUnitId);
    void LogBannerAdShownEvent(const std::string& adPlatformId, const std::string& adUnitId);
    void LogBannerAdClickedEvent(const std::string& adPlatformId, const std::string& adUnitId);
    void LogBannerAdImpressionEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                    const std::string& gameScreen, const AdInfo& info);

    void LogInterstitialAdLoadRequestedEvent();
    void LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& e);
    void LogInterstitialAdLoadedFailEvent(const AdErrorEvent& e);
    void LogInterstitialAdShownEvent(const AdSuccessEvent& e);
    void LogInterstitialOpenedEvent(const AdSuccessEvent& e);
    void LogInterstitialAdShowFailedEvent(const AdErrorEvent& e);
    void LogInterstitialAdClickedEvent(const AdSuccessEvent& e);
    void LogInterstitialClosedSuccessEvent(const AdSuccessEvent& e);
    void LogInterstitialClosedFailEvent(const AdErrorEvent& e);
    void LogInterstitialMissedOpportunityEvent(const AdErrorEvent& e);
    void LogInterstitialAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info);
    void LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info);

    void LogRewardedAdLoadRequestedEvent();
    void LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent& e);
    void LogRewardedAdLoadedFailEvent(const AdErrorEvent& e);
    void LogRewardedAdShownEvent(const AdSuccessEvent& e);
    void LogRewardedAdOpened(const AdSuccessEvent& e);
    void LogRewardedAdShowFailedEvent(const AdErrorEvent& e);
    void LogRewardedAdClicked(const AdSuccessEvent& e);
    void LogRewardedAdClosedSuccess(const AdSuccessEvent& e);
    void LogRewardedAdClosedFail(const AdErrorEvent& e);
    void LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& e);
    void LogRewardedMissedOpportunityEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                           const std::string& origin);
    void LogRewardedAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info);
    void LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info);

    void LogAppOpenAdLoadRequestedEvent();
    void LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent& e);
    void LogAppOpenAdLoadedFailEvent(const AdErrorEvent& e);
    void LogAppOpenAdShownEvent(const AdSuccessEvent& e);
    void LogAppOpenAdOpenedEvent(const AdSuccessEvent& e);
    void LogAppOpenAdShowFailedEvent(const AdErrorEvent& e);
    void LogAppOpenAdClickedEvent(const AdSuccessEvent& e);
    void LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent& e);
    void LogAppOpenAdClosedFailEvent(const AdErrorEvent& e);
    void LogAppOpenAdMissedOpportunityEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                            const std::string& origin);
    void LogAppOpenAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info);
    void LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info);

    void LogNativeAdImpressionEarned(const std::string& nativeAdPlatformId, const std::string& channelName);
    void LogNativeAdPlaybackStarted(const std::string& nativeAdPlatformId, const std::string& channelName);
    void LogNativeAdReady(const std::string& nativeAdPlatformId);
    void LogNativeAdFailed(const std::string& nativeAdPlatformId, const std::string& message);

    // A new purchase: `price` in US dollars, `localPrice` in `localCurrency`.
    void LogPurchaseEvent(const std::string& productName, const std::string& productId,
                          const std::string& productType, const std::string& localCurrency,
                          const std::string& gameScreen, double price, double localPrice);

    void LogAudioAdMissedOpportunityEvent(const std::string& origin, const std::string& gameScreen,
                                          AudioAdFormat format, const std::string& network,
                                          const std::string& placementId, const std::string& reason);
    void LogAudioAdImpressionEvent(const AdSuccessEvent& e, const AudioAdInfo& info);
    void LogAudioAdCompletedSuccess(const std::string& origin, const std::string& gameScreen,
                                    AudioAdFormat format, const std::string& network,
                                    const std::string& placementId, const AudioAdInfo& info);
    void LogAudioAdCompletedFail(const std::string& origin, const std::string& gameScreen,
                                 AudioAdFormat format, const std::string& network,
                                 const std::string& placementId, AudioAdPlaybackResult result,
                                 const AudioAdInfo& info);
    void LogAudioAdMediationProfit(const AudioAdMediationProfitData& data);

private:
    // Every call of a cached kind: to each platform when initialised, else to its cache.
    template <auto Method, class... Args>
    void Route(const Args&... args);
    // The single-platform forms.
    template <auto Method, class... Args>
    void RouteTo(AnalyticPlatform platformId, const Args&... args);
    AnalyticsPlatformBase& Target(std::size_t index);
    void Platform_OnInitializeFinished(std::size_t index);

    std::vector<std::unique_ptr<AnalyticsPlatformBase>> platforms_;
    // Per platform, its cache until the cache has been replayed.
    std::vector<std::unique_ptr<AnalyticsCacher>> cachers_;
    bool isFirstSession_ = false;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
