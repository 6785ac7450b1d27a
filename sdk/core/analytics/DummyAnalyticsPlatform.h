/*
 * Takes the place of a real analytics platform behind the AnalyticsPlatformBase interface. The
 * state declared here is a platform id and a user id, each read and replaced through an inline
 * getter and setter with no other effect. Lifecycle calls come first, then generic and level
 * events, then the ad formats, purchases and audio ads. Interstitial, rewarded and app-open events
 * mostly carry an AdSuccessEvent or AdErrorEvent, while banner and native events name their ad by
 * plain strings.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "sdk/core/analytics/AnalyticsPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

// No analytics module installed: initialises at once and only writes a debug line per call.
class DummyAnalyticsPlatform final : public AnalyticsPlatformBase {
public:
    // The shared_ptr is taken by value and moved on, so `settings` may be empty after the base
    // initialiser and must not be read in this constructor's body. The component pointer is passed
    // on as it is; this class neither keeps nor deletes it.
    DummyAnalyticsPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : AnalyticsPlatformBase(monoHandler, std::move(settings)) {}

    // Reports the stored id, not a fixed constant: Dummy at first, then whatever
    // SetAnalyticPlatformID last stored. The id alone therefore doesn't prove that this class is
    // the one in use.
    AnalyticPlatform AnalyticPlatformID() const override { return platformId_; }
    void SetAnalyticPlatformID(AnalyticPlatform platformId) override { platformId_ = platformId; }
    // Returns a copy, so a text fetched earlier doesn't change when StoreUserId is called later.
    std::string UserId() const override { return userId_; }
    // Only replaces the member. It doesn't go through SetUserId, so storing an id and reporting
    // one are separate steps.
    void StoreUserId(const std::string& userId) override { userId_ = userId; }
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnApplicationPause(bool paused) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void LogGenericEvent(const std::string& key) override;
    // The number is a separate float ahead of the parameters. An event that has parameters but no
    // number belongs in LogGenericEventWithParams, which avoids passing a made-up 0.
    void LogGenericEventWithValue(const std::string& key, float value,
                                  const AnalyticsParameters& parameters) override;
    void LogGenericEventWithParams(const std::string& key, const AnalyticsParameters& parameters) override;
    // `time` is optional so that an attempt with no time (std::nullopt) stays distinct from a time
    // of 0. The LevelStatus numbers don't follow the course of an attempt: one that starts and is
    // then won passes Start (2) and later Success (1), so they can't be compared to measure
    // progress. levelId and levelSessionId are adjacent strings, and swapping them still compiles.
    void LogLevelEvent(int levelProgressIndex, const std::string& levelId, const std::string& levelSessionId,
                       LevelStatus status, std::optional<float> time,
                       const AnalyticsParameters& parameters) override;

    void LogBannerAdLoadRequestedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdLoadedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdShownEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdClickedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdImpressionEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                    const std::string& gameScreen, const AdInfo& info) override;

    // Takes no ids, unlike the banner request, so the call tells only that a load was asked for.
    void LogInterstitialAdLoadRequestedEvent() override;
    void LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& e) override;
    void LogInterstitialAdLoadedFailEvent(const AdErrorEvent& e) override;
    void LogInterstitialAdShownEvent(const AdSuccessEvent& e) override;
    void LogInterstitialAdOpenedEvent(const AdSuccessEvent& e) override;
    void LogInterstitialAdShowFailedEvent(const AdErrorEvent& e) override;
    void LogInterstitialAdClickedEvent(const AdSuccessEvent& e) override;
    void LogInterstitialClosedSuccessEvent(const AdSuccessEvent& e) override;
    void LogInterstitialClosedFailEvent(const AdErrorEvent& e) override;
    // Takes an AdErrorEvent, while the rewarded and app-open counterparts take two ids and an
    // origin, so a caller can't treat the three formats alike.
    void LogInterstitialMissedOpportunityEvent(const AdErrorEvent& e) override;
    void LogInterstitialAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) override;
    // Has the same parameters as the plain impression event above, so the method name alone
    // separates the two and a mix-up compiles.
    void LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) override;

    void LogRewardedAdLoadRequestedEvent() override;
    void LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent& e) override;
    void LogRewardedAdLoadedFailEvent(const AdErrorEvent& e) override;
    void LogRewardedAdShownEvent(const AdSuccessEvent& e) override;
    void LogRewardedAdOpenedEvent(const AdSuccessEvent& e) override;
    void LogRewardedAdShowFailedEvent(const AdErrorEvent& e) override;
    void LogRewardedAdClickedEvent(const AdSuccessEvent& e) override;
    void LogRewardedAdClosedSuccessEvent(const AdSuccessEvent& e) override;
    void LogRewardedAdClosedFailEvent(const AdErrorEvent& e) override;
    void LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& e) override;
    // All three arguments are strings, in the order platform, unit, origin, so the compiler can't
    // catch a swapped pair.
    void LogRewardedMissedOpportunityEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                           const std::string& origin) override;
    void LogRewardedAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) override;
    void LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) override;

    void LogAppOpenAdLoadRequestedEvent() override;
    void LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent& e) override;
    void LogAppOpenAdLoadedFailEvent(const AdErrorEvent& e) override;
    void LogAppOpenAdShownEvent(const AdSuccessEvent& e) override;
    void LogAppOpenAdOpenedEvent(const AdSuccessEvent& e) override;
    void LogAppOpenAdShowFailedEvent(const AdErrorEvent& e) override;
    void LogAppOpenAdClickedEvent(const AdSuccessEvent& e) override;
    void LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent& e) override;
    void LogAppOpenAdClosedFailEvent(const AdErrorEvent& e) override;
    void LogAppOpenAdMissedOpportunityEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                            const std::string& origin) override;
    void LogAppOpenAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) override;
    void LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) override;

    void LogNativeAdImpressionEarned(const std::string& nativeAdPlatformId,
                                     const std::string& channelName) override;
    void LogNativeAdPlaybackStarted(const std::string& nativeAdPlatformId,
                                    const std::string& channelName) override;
    void LogNativeAdReady(const std::string& nativeAdPlatformId) override;
    void LogNativeAdFailed(const std::string& nativeAdPlatformId, const std::string& message) override;

    void LogPurchaseEvent(const std::string& productName, const std::string& productId,
                          const std::string& productType, const std::string& localCurrency,
                          const std::string& gameScreen, double price, double localPrice) override;

    void LogAudioAdMissedOpportunityEvent(const std::string& origin, const std::string& gameScreen,
                                          AudioAdFormat format, const std::string& network,
                                          const std::string& placementId, const std::string& reason) override;
    // Pairs the general AdSuccessEvent with an AudioAdInfo, not the AdInfo that the other formats'
    // impressions use.
    void LogAudioAdImpressionEvent(const AdSuccessEvent& e, const AudioAdInfo& info) override;
    void LogAudioAdCompletedSuccess(const std::string& origin, const std::string& gameScreen,
                                    AudioAdFormat format, const std::string& network,
                                    const std::string& placementId, const AudioAdInfo& info) override;
    // Differs from the success form by the playback result, which sits between the placement id
    // and the info.
    void LogAudioAdCompletedFail(const std::string& origin, const std::string& gameScreen,
                                 AudioAdFormat format, const std::string& network,
                                 const std::string& placementId, AudioAdPlaybackResult result,
                                 const AudioAdInfo& info) override;
    void LogAudioAdMediationProfit(const AudioAdMediationProfitData& data) override;

private:
    AnalyticPlatform platformId_ = AnalyticPlatform::Dummy;
    std::string userId_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
