/*
 * Takes the place of an analytics platform that is not ready: it has the same interface, so
 * AnalyticsManager can send an event to either one through the same call. Operations that carry
 * events or user properties end in the private Record, while those that set the platform up or
 * identify the user do nothing. Replay later hands the collected records to the real platform. The
 * cacher does not watch that platform itself; its owner decides when to stop sending to it and
 * when to replay.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/analytics/AnalyticsPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

// The call cache of one platform while it initialises: every cached kind of call is recorded with its
// operation name and copies of its arguments (at most MaxRecordCount records), then replayed onto the
// platform once, in recording order. Initialisation, consent and the user id are not recorded.
class AnalyticsCacher final : public AnalyticsPlatformBase {
public:
    // Bounds the memory used for a platform that takes long to initialise or never does. It counts
    // records, not bytes, and applies per cacher: two waiting platforms can hold 8192 each, 16384
    // together.
    static constexpr std::size_t MaxRecordCount = 8192;

    // A recorded call: the platform operation's name and the call itself, over copies of its arguments.
    struct CacheData {
        // Used for the log line when the replayed call throws; the method to run is not looked up
        // by this name.
        std::string methodName;
        // Receives the platform as an argument instead of holding one, so a record is not tied to
        // any platform when it is made.
        std::function<void(AnalyticsPlatformBase&)> call;
    };

    // The cacher can record as soon as it is constructed; it needs no Initialize call first.
    AnalyticsCacher(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : AnalyticsPlatformBase(monoHandler, std::move(settings)) {}

    // A reference to the live list, valid as long as the cacher is. A later record may reallocate
    // the vector, so do not hold on to single elements. AnalyticsManager reads the size for its
    // log before the replay.
    const std::vector<CacheData>& Records() const { return cacheDataList_; }
    // Every record onto the platform in order; a record that throws is logged and the replay goes on.
    void Replay(AnalyticsPlatformBase& platform) const;

    // Names the cacher itself, not the platform it waits for. AnalyticsManager therefore compares
    // ids on its platforms and only then picks the cacher.
    AnalyticPlatform AnalyticPlatformID() const override { return AnalyticPlatform::AnalyticsCacher; }
    // Ignored, so the fixed id above cannot be changed.
    void SetAnalyticPlatformID(AnalyticPlatform) override {}
    // Empty in every case, since neither StoreUserId nor SetUserId keeps what it is given.
    std::string UserId() const override { return {}; }
    void StoreUserId(const std::string&) override {}
    // Nothing to start here: AnalyticsManager calls Initialize on the platform itself.
    void Initialize(const DataCollection::UnifiedConsentStatus&) override {}
    // AnalyticsManager sends consent changes and the user id to each platform directly,
    // initialised or not. Recording them here as well would deliver them a second time at the
    // replay.
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus&) override {}
    void SetUserId(const std::string&) override {}

    // From here on each override makes one record per call. An operation that AnalyticsManager
    // routes needs such an override, so that calls made before the platform is ready are kept.
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void LogGenericEvent(const std::string& key) override;
    void LogGenericEventWithValue(const std::string& key, float value,
                                  const AnalyticsParameters& parameters) override;
    void LogGenericEventWithParams(const std::string& key, const AnalyticsParameters& parameters) override;
    // The time may be empty, and the record keeps that state as given.
    void LogLevelEvent(int levelProgressIndex, const std::string& levelId, const std::string& levelSessionId,
                       LevelStatus status, std::optional<float> time,
                       const AnalyticsParameters& parameters) override;

    void LogBannerAdLoadRequestedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdLoadedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdShownEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdClickedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdImpressionEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                    const std::string& gameScreen, const AdInfo& info) override;

    void LogInterstitialAdLoadRequestedEvent() override;
    void LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& e) override;
    void LogInterstitialAdLoadedFailEvent(const AdErrorEvent& e) override;
    void LogInterstitialAdShownEvent(const AdSuccessEvent& e) override;
    void LogInterstitialAdOpenedEvent(const AdSuccessEvent& e) override;
    void LogInterstitialAdShowFailedEvent(const AdErrorEvent& e) override;
    void LogInterstitialAdClickedEvent(const AdSuccessEvent& e) override;
    void LogInterstitialClosedSuccessEvent(const AdSuccessEvent& e) override;
    void LogInterstitialClosedFailEvent(const AdErrorEvent& e) override;
    void LogInterstitialMissedOpportunityEvent(const AdErrorEvent& e) override;
    void LogInterstitialAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) override;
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
    // Recorded as an event of its own, independent of the closed success and closed fail reports.
    void LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& e) override;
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
    void LogAudioAdImpressionEvent(const AdSuccessEvent& e, const AudioAdInfo& info) override;
    void LogAudioAdCompletedSuccess(const std::string& origin, const std::string& gameScreen,
                                    AudioAdFormat format, const std::string& network,
                                    const std::string& placementId, const AudioAdInfo& info) override;
    void LogAudioAdCompletedFail(const std::string& origin, const std::string& gameScreen,
                                 AudioAdFormat format, const std::string& network,
                                 const std::string& placementId, AudioAdPlaybackResult result,
                                 const AudioAdInfo& info) override;
    // The whole data object is copied into the record, so the caller may discard its own at once.
    void LogAudioAdMediationProfit(const AudioAdMediationProfitData& data) override;

private:
    // Records (name, Method over copies of args), or logs the drop once the cache is full.
    template <auto Method, class... Args>
    void Record(std::string_view methodName, const Args&... args);

    // Only Record adds to this list, always at the end, and nothing reorders or trims it. Replay
    // depends on that: position in the vector is the only trace of when a call was made.
    std::vector<CacheData> cacheDataList_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
