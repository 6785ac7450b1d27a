/*
 * Records the analytics calls made for a platform that is still initialising and plays them back
 * onto it later. Each logging or property operation is one use of ANALYTICS_RECORD, which passes
 * the operation's name, the matching base-class method and the arguments to Record. Record stores
 * them as a closure over copies, so nothing the caller owns has to outlive the call. Replay runs
 * the closures in the order they were stored, against the platform it is given. All operations
 * share one list, so the order between ads, purchases and properties is kept as well.
 */
#include "sdk/core/analytics/AnalyticsCacher.h"

#include <fmt/format.h>

#include <exception>
#include <tuple>

#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

// Method is a compile-time pointer to an AnalyticsPlatformBase member, so every operation gets its
// own instantiation and the compiler checks the arguments against the target's signature. The body
// lives in this source file, so code elsewhere would have nothing to instantiate.
template <auto Method, class... Args>
void AnalyticsCacher::Record(std::string_view methodName, const Args&... args) {
    // The check comes before the push, so the list stops at exactly 8192 entries: with 8191 stored
    // the call is kept, with 8192 stored it is refused. Earlier calls win, as nothing is evicted
    // to make room for a newer one.
    if (cacheDataList_.size() >= MaxRecordCount) {
        // Each refused call logs its own warning with the name of the dropped operation. The
        // operations return void, so this line is the only sign of the loss.
        SDKLog::Warning(
            fmt::format("Max record count reached at {0}, discarding analytic event for method : {1}",
                        cacheDataList_.size(), methodName),
            "AddToCache");
        return;
    }
    // make_tuple decays each argument to a value, so strings, parameters and events are copied at
    // this point; references would dangle by the time of the replay. An event is copied as its
    // declared parameter type, so anything a more derived object adds is not kept. The name
    // arrives as a view and becomes an owned string for the same reason.
    cacheDataList_.push_back(
        {std::string(methodName), [copies = std::make_tuple(args...)](AnalyticsPlatformBase& platform) {
             // apply spreads the tuple back into separate arguments in recording order. The call
             // goes through a pointer to a base-class member, so virtual dispatch reaches the
             // override of the platform passed in. The copies are read as const, which leaves the
             // record unchanged by a replay.
             std::apply([&platform](const auto&... a) { (platform.*Method)(a...); }, copies);
         }});
}

// The records stay in the list afterwards, so a second call would send everything again. Replaying
// once is up to the owner: AnalyticsManager gives up the cacher after its first replay.
void AnalyticsCacher::Replay(AnalyticsPlatformBase& platform) const {
    // Nothing may be recorded into this cacher while the loop runs, because a push could
    // reallocate the vector under the iteration. AnalyticsManager takes the cacher out of its slot
    // before calling, so events raised during the replay are not routed here.
    for (const auto& record : cacheDataList_) {
        // The try sits inside the loop, so a failing record costs only itself: if the second of
        // three throws, the first and third still reach the platform. Exceptions not derived from
        // std::exception are not caught here and end the replay.
        try {
            record.call(platform);
        } catch (const std::exception& e) {
            // The closure cannot tell which operation it wraps, so the name stored beside it is
            // what identifies the failed call.
            SDKLog::Error(fmt::format("platform:{0} - method:{1} -> {2}", platform.PlatformID(),
                                      record.methodName, e.what()),
                          "ApplyCachedData");
        }
    }
}

// The operation's own name goes with the record.
#define ANALYTICS_RECORD(Operation, ...) \
    Record<&AnalyticsPlatformBase::Operation>(#Operation __VA_OPT__(, ) __VA_ARGS__)

// The macro derives both the method pointer and the recorded name from one word, so the two cannot
// drift apart. That word must not be an overloaded name in AnalyticsPlatformBase, or the pointer
// would be ambiguous. The same holds for every operation below, each of which passes on all its
// parameters in the order of the signature.
void AnalyticsCacher::SetUserProperty(const std::string& propertyName, const std::string& value) {
    ANALYTICS_RECORD(SetUserProperty, propertyName, value);
}
void AnalyticsCacher::LogGenericEvent(const std::string& key) {
    ANALYTICS_RECORD(LogGenericEvent, key);
}
// The parameters are captured as they stand now; changes the caller makes to its own object later
// do not reach the record.
void AnalyticsCacher::LogGenericEventWithValue(const std::string& key, float value,
                                               const AnalyticsParameters& parameters) {
    ANALYTICS_RECORD(LogGenericEventWithValue, key, value, parameters);
}
void AnalyticsCacher::LogGenericEventWithParams(const std::string& key,
                                                const AnalyticsParameters& parameters) {
    ANALYTICS_RECORD(LogGenericEventWithParams, key, parameters);
}
// The optional is copied as it is, so an empty time would still be empty at the replay.
// AnalyticsManager replaces an empty time with 0 before calling, so the records it causes hold a
// value.
void AnalyticsCacher::LogLevelEvent(int levelProgressIndex, const std::string& levelId,
                                    const std::string& levelSessionId, LevelStatus status,
                                    std::optional<float> time, const AnalyticsParameters& parameters) {
    ANALYTICS_RECORD(LogLevelEvent, levelProgressIndex, levelId, levelSessionId, status, time, parameters);
}

// Both ids are strings, so the compiler would not notice a swapped pair; the order in the macro
// call has to match the signature.
void AnalyticsCacher::LogBannerAdLoadRequestedEvent(const std::string& adPlatformId,
                                                    const std::string& adUnitId) {
    ANALYTICS_RECORD(LogBannerAdLoadRequestedEvent, adPlatformId, adUnitId);
}
void AnalyticsCacher::LogBannerAdLoadedEvent(const std::string& adPlatformId, const std::string& adUnitId) {
    ANALYTICS_RECORD(LogBannerAdLoadedEvent, adPlatformId, adUnitId);
}
void AnalyticsCacher::LogBannerAdShownEvent(const std::string& adPlatformId, const std::string& adUnitId) {
    ANALYTICS_RECORD(LogBannerAdShownEvent, adPlatformId, adUnitId);
}
void AnalyticsCacher::LogBannerAdClickedEvent(const std::string& adPlatformId, const std::string& adUnitId) {
    ANALYTICS_RECORD(LogBannerAdClickedEvent, adPlatformId, adUnitId);
}
void AnalyticsCacher::LogBannerAdImpressionEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                                 const std::string& gameScreen, const AdInfo& info) {
    ANALYTICS_RECORD(LogBannerAdImpressionEvent, adPlatformId, adUnitId, gameScreen, info);
}

// With no arguments, __VA_OPT__ drops the comma after the name and the record holds an empty
// tuple. No record stores the time of the original call, so the platform receives only the event
// and its place in the sequence.
void AnalyticsCacher::LogInterstitialAdLoadRequestedEvent() {
    ANALYTICS_RECORD(LogInterstitialAdLoadRequestedEvent);
}
void AnalyticsCacher::LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogInterstitialAdLoadedSuccessEvent, e);
}
void AnalyticsCacher::LogInterstitialAdLoadedFailEvent(const AdErrorEvent& e) {
    ANALYTICS_RECORD(LogInterstitialAdLoadedFailEvent, e);
}
void AnalyticsCacher::LogInterstitialAdShownEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogInterstitialAdShownEvent, e);
}
void AnalyticsCacher::LogInterstitialAdOpenedEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogInterstitialAdOpenedEvent, e);
}
void AnalyticsCacher::LogInterstitialAdShowFailedEvent(const AdErrorEvent& e) {
    ANALYTICS_RECORD(LogInterstitialAdShowFailedEvent, e);
}
void AnalyticsCacher::LogInterstitialAdClickedEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogInterstitialAdClickedEvent, e);
}
void AnalyticsCacher::LogInterstitialClosedSuccessEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogInterstitialClosedSuccessEvent, e);
}
void AnalyticsCacher::LogInterstitialClosedFailEvent(const AdErrorEvent& e) {
    ANALYTICS_RECORD(LogInterstitialClosedFailEvent, e);
}
// Takes an error event, unlike the rewarded and app open counterparts, which take two ids and an
// origin as strings.
void AnalyticsCacher::LogInterstitialMissedOpportunityEvent(const AdErrorEvent& e) {
    ANALYTICS_RECORD(LogInterstitialMissedOpportunityEvent, e);
}
void AnalyticsCacher::LogInterstitialAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) {
    ANALYTICS_RECORD(LogInterstitialAdImpressionEvent, e, info);
}
// Recorded separately from the plain impression above; neither call implies or produces the other.
void AnalyticsCacher::LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) {
    ANALYTICS_RECORD(LogInterstitialAdImpressionSuccessEvent, e, info);
}

void AnalyticsCacher::LogRewardedAdLoadRequestedEvent() {
    ANALYTICS_RECORD(LogRewardedAdLoadRequestedEvent);
}
void AnalyticsCacher::LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogRewardedAdLoadedSuccessEvent, e);
}
void AnalyticsCacher::LogRewardedAdLoadedFailEvent(const AdErrorEvent& e) {
    ANALYTICS_RECORD(LogRewardedAdLoadedFailEvent, e);
}
void AnalyticsCacher::LogRewardedAdShownEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogRewardedAdShownEvent, e);
}
void AnalyticsCacher::LogRewardedAdOpenedEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogRewardedAdOpenedEvent, e);
}
void AnalyticsCacher::LogRewardedAdShowFailedEvent(const AdErrorEvent& e) {
    ANALYTICS_RECORD(LogRewardedAdShowFailedEvent, e);
}
void AnalyticsCacher::LogRewardedAdClickedEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogRewardedAdClickedEvent, e);
}
void AnalyticsCacher::LogRewardedAdClosedSuccessEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogRewardedAdClosedSuccessEvent, e);
}
void AnalyticsCacher::LogRewardedAdClosedFailEvent(const AdErrorEvent& e) {
    ANALYTICS_RECORD(LogRewardedAdClosedFailEvent, e);
}
void AnalyticsCacher::LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogRewardedAdRewardEarnedEvent, e);
}
void AnalyticsCacher::LogRewardedMissedOpportunityEvent(const std::string& adPlatformId,
                                                        const std::string& adUnitId,
                                                        const std::string& origin) {
    ANALYTICS_RECORD(LogRewardedMissedOpportunityEvent, adPlatformId, adUnitId, origin);
}
void AnalyticsCacher::LogRewardedAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) {
    ANALYTICS_RECORD(LogRewardedAdImpressionEvent, e, info);
}
void AnalyticsCacher::LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) {
    ANALYTICS_RECORD(LogRewardedAdImpressionSuccessEvent, e, info);
}

void AnalyticsCacher::LogAppOpenAdLoadRequestedEvent() {
    ANALYTICS_RECORD(LogAppOpenAdLoadRequestedEvent);
}
void AnalyticsCacher::LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogAppOpenAdLoadedSuccessEvent, e);
}
void AnalyticsCacher::LogAppOpenAdLoadedFailEvent(const AdErrorEvent& e) {
    ANALYTICS_RECORD(LogAppOpenAdLoadedFailEvent, e);
}
void AnalyticsCacher::LogAppOpenAdShownEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogAppOpenAdShownEvent, e);
}
void AnalyticsCacher::LogAppOpenAdOpenedEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogAppOpenAdOpenedEvent, e);
}
void AnalyticsCacher::LogAppOpenAdShowFailedEvent(const AdErrorEvent& e) {
    ANALYTICS_RECORD(LogAppOpenAdShowFailedEvent, e);
}
void AnalyticsCacher::LogAppOpenAdClickedEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogAppOpenAdClickedEvent, e);
}
void AnalyticsCacher::LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent& e) {
    ANALYTICS_RECORD(LogAppOpenAdClosedSuccessEvent, e);
}
void AnalyticsCacher::LogAppOpenAdClosedFailEvent(const AdErrorEvent& e) {
    ANALYTICS_RECORD(LogAppOpenAdClosedFailEvent, e);
}
void AnalyticsCacher::LogAppOpenAdMissedOpportunityEvent(const std::string& adPlatformId,
                                                         const std::string& adUnitId,
                                                         const std::string& origin) {
    ANALYTICS_RECORD(LogAppOpenAdMissedOpportunityEvent, adPlatformId, adUnitId, origin);
}
void AnalyticsCacher::LogAppOpenAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) {
    ANALYTICS_RECORD(LogAppOpenAdImpressionEvent, e, info);
}
void AnalyticsCacher::LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) {
    ANALYTICS_RECORD(LogAppOpenAdImpressionSuccessEvent, e, info);
}

void AnalyticsCacher::LogNativeAdImpressionEarned(const std::string& nativeAdPlatformId,
                                                  const std::string& channelName) {
    ANALYTICS_RECORD(LogNativeAdImpressionEarned, nativeAdPlatformId, channelName);
}
void AnalyticsCacher::LogNativeAdPlaybackStarted(const std::string& nativeAdPlatformId,
                                                 const std::string& channelName) {
    ANALYTICS_RECORD(LogNativeAdPlaybackStarted, nativeAdPlatformId, channelName);
}
void AnalyticsCacher::LogNativeAdReady(const std::string& nativeAdPlatformId) {
    ANALYTICS_RECORD(LogNativeAdReady, nativeAdPlatformId);
}
void AnalyticsCacher::LogNativeAdFailed(const std::string& nativeAdPlatformId, const std::string& message) {
    ANALYTICS_RECORD(LogNativeAdFailed, nativeAdPlatformId, message);
}

// Five strings are followed by two doubles, so a mix-up inside either group would still compile.
// Keep the sequence the same here, in the base class and in AnalyticsManager.
void AnalyticsCacher::LogPurchaseEvent(const std::string& productName, const std::string& productId,
                                       const std::string& productType, const std::string& localCurrency,
                                       const std::string& gameScreen, double price, double localPrice) {
    ANALYTICS_RECORD(LogPurchaseEvent, productName, productId, productType, localCurrency, gameScreen, price,
                     localPrice);
}

void AnalyticsCacher::LogAudioAdMissedOpportunityEvent(const std::string& origin,
                                                       const std::string& gameScreen, AudioAdFormat format,
                                                       const std::string& network,
                                                       const std::string& placementId,
                                                       const std::string& reason) {
    ANALYTICS_RECORD(LogAudioAdMissedOpportunityEvent, origin, gameScreen, format, network, placementId,
                     reason);
}
void AnalyticsCacher::LogAudioAdImpressionEvent(const AdSuccessEvent& e, const AudioAdInfo& info) {
    ANALYTICS_RECORD(LogAudioAdImpressionEvent, e, info);
}
void AnalyticsCacher::LogAudioAdCompletedSuccess(const std::string& origin, const std::string& gameScreen,
                                                 AudioAdFormat format, const std::string& network,
                                                 const std::string& placementId, const AudioAdInfo& info) {
    ANALYTICS_RECORD(LogAudioAdCompletedSuccess, origin, gameScreen, format, network, placementId, info);
}
// The playback result sits between the placement id and the info, which is the one difference from
// the arguments of the success version.
void AnalyticsCacher::LogAudioAdCompletedFail(const std::string& origin, const std::string& gameScreen,
                                              AudioAdFormat format, const std::string& network,
                                              const std::string& placementId, AudioAdPlaybackResult result,
                                              const AudioAdInfo& info) {
    ANALYTICS_RECORD(LogAudioAdCompletedFail, origin, gameScreen, format, network, placementId, result, info);
}
// ANALYTICS_RECORD is undefined right after this operation, so a new operation has to be placed
// above that point.
void AnalyticsCacher::LogAudioAdMediationProfit(const AudioAdMediationProfitData& data) {
    ANALYTICS_RECORD(LogAudioAdMediationProfit, data);
}

#undef ANALYTICS_RECORD

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
