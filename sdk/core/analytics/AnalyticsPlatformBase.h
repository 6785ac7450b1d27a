/*
 * Defines the interface through which level, ad, purchase and user data reach one analytics
 * service. Most operations are pure virtual and left to the concrete platform. The pause hook does
 * nothing by default, and the native-ad calls build a parameter list and pass it to
 * LogGenericEventWithParams(), so a platform gets them from its own generic-event code. Identity
 * works the same way: PlatformID() and GetUserId() are written here but derive from the
 * AnalyticPlatformID() and UserId() that the platform implements.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/reflect/EnumMacro.h"
#include "sdk/core/PlatformBase.h"
#include "sdk/core/ads/AdEvent.h"
#include "sdk/core/ads/AdInfo.h"
#include "sdk/core/analytics/AnalyticPlatform.h"
#include "sdk/core/analytics/AnalyticsParameters.h"
#include "sdk/core/analytics/LevelStatus.h"
#include "sdk/core/audioad/AudioAdFormat.h"
#include "sdk/core/audioad/AudioAdInfo.h"
#include "sdk/core/audioad/AudioAdMediationProfitData.h"
#include "sdk/core/audioad/AudioAdPlaybackResult.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

// The contract of an analytics service. The analytics manager owns one per installed analytics module
// and hands it every call once it is initialised (until then the calls wait in its cache). A platform
// ends its initialisation with InitializeFinished(); it catches and logs its own service errors.
class AnalyticsPlatformBase : public PlatformBase {
public:
    using AdSuccessEvent = Ads::AdSuccessEvent;
    using AdErrorEvent = Ads::AdErrorEvent;
    using AdInfo = Ads::AdInfo;
    using AudioAdFormat = AudioAd::AudioAdFormat;
    using AudioAdInfo = AudioAd::AudioAdInfo;
    using AudioAdPlaybackResult = AudioAd::AudioAdPlaybackResult;
    using AudioAdMediationProfitData = AudioAd::AudioAdMediationProfitData;

    // The keys are string_view constants while the Log methods take std::string, and a string_view
    // does not convert to that implicitly; hence the explicit std::string(...) around each key
    // used below.
    static constexpr std::string_view LevelEventKey = "LevelEvent";
    static constexpr std::string_view LevelProgressIndexKey = "LevelProgressIndex";
    static constexpr std::string_view LevelIDKey = "LevelID";
    static constexpr std::string_view LevelStatusKey = "LevelStatus";
    static constexpr std::string_view LevelTimeKey = "LevelTime";
    static constexpr std::string_view LevelSessionIDKey = "LevelSessionID";
    static constexpr std::string_view BannerAdLoadRequestedKey = "BannerAdLoadRequested";
    static constexpr std::string_view BannerAdLoadedKey = "BannerAdLoaded";
    static constexpr std::string_view BannerAdShownKey = "BannerAdShown";
    static constexpr std::string_view BannerAdClickedKey = "BannerAdClicked";
    static constexpr std::string_view BannerAdImpressionKey = "BannerAdImpression";
    // The load-request names for interstitial, rewarded and app-open ads are in lower snake case,
    // unlike the other keys. Use the constants, since a name assembled in the style of the banner
    // keys would not match them.
    static constexpr std::string_view InterstitialAdLoadRequestedKey = "interstitial_ad_load_requested";
    static constexpr std::string_view RewardedAdLoadRequestedKey = "rewarded_ad_load_requested";
    static constexpr std::string_view AppOpenAdLoadRequestedKey = "appopen_ad_load_requested";
    // The interstitial and rewarded names have no "Ad" before "Missed", while the app-open and
    // audio ones do.
    static constexpr std::string_view InterstitialMissedOpportunityKey = "InterstitialMissedOpportunity";
    static constexpr std::string_view RewardedMissedOpportunityKey = "RewardedMissedOpportunity";
    static constexpr std::string_view AppOpenAdMissedOpportunityKey = "AppOpenAdMissedOpportunity";
    // Of the native-ad keys, this one, NativeAdFailReasonKey and NativeAdChannelKey name
    // parameters; the others name events. The default methods below send them unchanged, so
    // editing a value here renames the event or parameter for a platform that keeps those
    // defaults.
    static constexpr std::string_view NativeAdPlatformIdKey = "NativeAdPlatformId";
    static constexpr std::string_view NativeAdFailKey = "NativeAdFail";
    static constexpr std::string_view NativeAdFailReasonKey = "NativeAdFailReason";
    static constexpr std::string_view NativeAdImpressionEarnedKey = "NativeAdImpressionEarned";
    static constexpr std::string_view NativeAdReadyKey = "NativeAdReady";
    static constexpr std::string_view NativeAdPlaybackStartedKey = "NativeAdPlaybackStarted";
    static constexpr std::string_view NativeAdChannelKey = "NativeAdChannel";
    static constexpr std::string_view AudioAdCompletedSuccessKey = "AudioAdCompletedSuccess";
    static constexpr std::string_view AudioAdCompletedFailKey = "AudioAdCompletedFail";
    static constexpr std::string_view AudioAdMissedOpportunityKey = "AudioAdMissedOpportunity";
    static constexpr std::string_view AudioAdMediationProfitKey = "AudioAdMediationProfit";

    // The consent status given at initialisation or by the last change.
    DataCollection::UnifiedConsentStatus ConsentStatus;

    // The platform id's member name.
    std::string PlatformID() const final { return Engine::ToString(AnalyticPlatformID()); }
    // (platform id name, UserId()).
    std::pair<std::string, std::string> GetUserId() const { return {PlatformID(), UserId()}; }

    // The operations, in the contract's order.
    virtual AnalyticPlatform AnalyticPlatformID() const = 0;
    // PlatformID() and the first half of GetUserId() are computed from AnalyticPlatformID() on
    // each call and not cached, so an id set here shows in both as soon as that getter returns it.
    virtual void SetAnalyticPlatformID(AnalyticPlatform platformId) = 0;
    // The id this service knows the user by (not necessarily the SDK's user id of SetUserId).
    virtual std::string UserId() const = 0;
    virtual void StoreUserId(const std::string& userId) = 0;
    // Ends in InitializeFinished() once the service is ready.
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override = 0;
    // Nothing in this class assigns ConsentStatus, so an implementation has to store the new
    // status itself, both here and in Initialize(); otherwise readers of the field keep seeing the
    // old one.
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override = 0;
    // Not pure, so a platform that has nothing to do on pause or resume can leave it out.
    virtual void OnApplicationPause(bool /*paused*/) {}
    // GetUserId() reports UserId(), not the id passed here, so this call changes that pair only if
    // the implementation links the two.
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& propertyName, const std::string& value) = 0;
    virtual void LogGenericEvent(const std::string& key) = 0;
    // The value travels beside the parameter list and is not an entry in it. The list may be
    // empty.
    virtual void LogGenericEventWithValue(const std::string& key, float value,
                                          const AnalyticsParameters& parameters) = 0;
    // The native-ad defaults below end here, so changing how a platform sends this call changes
    // its native-ad events too. The list type does not prevent two entries with the same name; an
    // implementation that copies it into a map has to settle which one wins.
    virtual void LogGenericEventWithParams(const std::string& key, const AnalyticsParameters& parameters) = 0;
    // An empty time means that none was given, which differs from a time of 0, so test the
    // optional before reading it. The two level ids are adjacent strings, and swapping them still
    // compiles.
    virtual void LogLevelEvent(int levelProgressIndex, const std::string& levelId,
                               const std::string& levelSessionId, LevelStatus status,
                               std::optional<float> time, const AnalyticsParameters& parameters) = 0;

    // Banner events identify the ad by plain strings, platform id first and unit id second,
    // instead of an event object. Keep that order in callers and overrides, because the compiler
    // cannot notice a swap.
    virtual void LogBannerAdLoadRequestedEvent(const std::string& adPlatformId,
                                               const std::string& adUnitId) = 0;
    virtual void LogBannerAdLoadedEvent(const std::string& adPlatformId, const std::string& adUnitId) = 0;
    virtual void LogBannerAdShownEvent(const std::string& adPlatformId, const std::string& adUnitId) = 0;
    virtual void LogBannerAdClickedEvent(const std::string& adPlatformId, const std::string& adUnitId) = 0;
    // The one banner call that also carries the game screen and the AdInfo.
    virtual void LogBannerAdImpressionEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                            const std::string& gameScreen, const AdInfo& info) = 0;

    // Takes no ids, unlike the banner request; for interstitials the ad is described from the load
    // result onward, by the event object.
    virtual void LogInterstitialAdLoadRequestedEvent() = 0;
    // Throughout the interstitial, rewarded and app-open groups the parameter type follows the
    // outcome: failures take an AdErrorEvent, the other steps with an event object an
    // AdSuccessEvent.
    virtual void LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& e) = 0;
    virtual void LogInterstitialAdLoadedFailEvent(const AdErrorEvent& e) = 0;
    virtual void LogInterstitialAdShownEvent(const AdSuccessEvent& e) = 0;
    virtual void LogInterstitialAdOpenedEvent(const AdSuccessEvent& e) = 0;
    virtual void LogInterstitialAdShowFailedEvent(const AdErrorEvent& e) = 0;
    virtual void LogInterstitialAdClickedEvent(const AdSuccessEvent& e) = 0;
    // The two closed calls and the missed-opportunity call have no "Ad" in their names, unlike
    // their app-open counterparts; a method spelt with it would not override them.
    virtual void LogInterstitialClosedSuccessEvent(const AdSuccessEvent& e) = 0;
    virtual void LogInterstitialClosedFailEvent(const AdErrorEvent& e) = 0;
    // Takes an AdErrorEvent, whereas the rewarded and app-open versions take platform id, unit id
    // and origin as strings, so code cannot be copied between the formats unchanged.
    virtual void LogInterstitialMissedOpportunityEvent(const AdErrorEvent& e) = 0;
    // This call and the impression-success one below have the same signature but are separate: a
    // platform must implement both to be instantiable, and mixing them up still compiles.
    virtual void LogInterstitialAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) = 0;
    virtual void LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) = 0;

    virtual void LogRewardedAdLoadRequestedEvent() = 0;
    virtual void LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent& e) = 0;
    virtual void LogRewardedAdLoadedFailEvent(const AdErrorEvent& e) = 0;
    virtual void LogRewardedAdShownEvent(const AdSuccessEvent& e) = 0;
    virtual void LogRewardedAdOpenedEvent(const AdSuccessEvent& e) = 0;
    virtual void LogRewardedAdShowFailedEvent(const AdErrorEvent& e) = 0;
    virtual void LogRewardedAdClickedEvent(const AdSuccessEvent& e) = 0;
    virtual void LogRewardedAdClosedSuccessEvent(const AdSuccessEvent& e) = 0;
    virtual void LogRewardedAdClosedFailEvent(const AdErrorEvent& e) = 0;
    // Exists for rewarded ads alone and is separate from the closed-success call, so the reward
    // and the close reach a platform as two events.
    virtual void LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& e) = 0;
    // Three strings in a row: platform id, unit id, origin. The app-open version uses the same
    // order.
    virtual void LogRewardedMissedOpportunityEvent(const std::string& adPlatformId,
                                                   const std::string& adUnitId,
                                                   const std::string& origin) = 0;
    virtual void LogRewardedAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) = 0;
    virtual void LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) = 0;

    virtual void LogAppOpenAdLoadRequestedEvent() = 0;
    virtual void LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent& e) = 0;
    virtual void LogAppOpenAdLoadedFailEvent(const AdErrorEvent& e) = 0;
    virtual void LogAppOpenAdShownEvent(const AdSuccessEvent& e) = 0;
    virtual void LogAppOpenAdOpenedEvent(const AdSuccessEvent& e) = 0;
    virtual void LogAppOpenAdShowFailedEvent(const AdErrorEvent& e) = 0;
    virtual void LogAppOpenAdClickedEvent(const AdSuccessEvent& e) = 0;
    virtual void LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent& e) = 0;
    virtual void LogAppOpenAdClosedFailEvent(const AdErrorEvent& e) = 0;
    virtual void LogAppOpenAdMissedOpportunityEvent(const std::string& adPlatformId,
                                                    const std::string& adUnitId,
                                                    const std::string& origin) = 0;
    virtual void LogAppOpenAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) = 0;
    virtual void LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) = 0;

    // Native-ad events go out as generic events with parameters unless a platform sends them its own way.
    virtual void LogNativeAdImpressionEarned(const std::string& nativeAdPlatformId,
                                             const std::string& channelName) {
        // The list puts the channel before the platform id, the reverse of this method's
        // arguments. For platform "p1" and channel "lobby" the parameters read "NativeAdChannel:
        // lobby, NativeAdPlatformId: p1".
        LogGenericEventWithParams(std::string(NativeAdImpressionEarnedKey),
                                  {{std::string(NativeAdChannelKey), channelName},
                                   {std::string(NativeAdPlatformIdKey), nativeAdPlatformId}});
    }
    virtual void LogNativeAdPlaybackStarted(const std::string& nativeAdPlatformId,
                                            const std::string& channelName) {
        // Carries the same parameters in the same order as the impression event, so only the event
        // name tells the two apart.
        LogGenericEventWithParams(std::string(NativeAdPlaybackStartedKey),
                                  {{std::string(NativeAdChannelKey), channelName},
                                   {std::string(NativeAdPlatformIdKey), nativeAdPlatformId}});
    }
    virtual void LogNativeAdReady(const std::string& nativeAdPlatformId) {
        // No channel is given for this event, so the list has a single entry. The outer braces
        // make the list and the inner ones the pair; both are needed.
        LogGenericEventWithParams(std::string(NativeAdReadyKey),
                                  {{std::string(NativeAdPlatformIdKey), nativeAdPlatformId}});
    }
    virtual void LogNativeAdFailed(const std::string& nativeAdPlatformId, const std::string& message) {
        // The message is sent as the fail reason even when it is empty, so the parameter is
        // present in each such event.
        LogGenericEventWithParams(std::string(NativeAdFailKey),
                                  {{std::string(NativeAdFailReasonKey), message},
                                   {std::string(NativeAdPlatformIdKey), nativeAdPlatformId}});
    }

    // A new purchase: `price` in US dollars, `localPrice` in `localCurrency`.
    virtual void LogPurchaseEvent(const std::string& productName, const std::string& productId,
                                  const std::string& productType, const std::string& localCurrency,
                                  const std::string& gameScreen, double price, double localPrice) = 0;

    // Carries a reason string in place of the AudioAdInfo that the impression and completed calls
    // take.
    virtual void LogAudioAdMissedOpportunityEvent(const std::string& origin, const std::string& gameScreen,
                                                  AudioAdFormat format, const std::string& network,
                                                  const std::string& placementId,
                                                  const std::string& reason) = 0;
    // The only audio call that takes an AdSuccessEvent; the completed calls spell out origin,
    // screen, format, network and placement one by one.
    virtual void LogAudioAdImpressionEvent(const AdSuccessEvent& e, const AudioAdInfo& info) = 0;
    virtual void LogAudioAdCompletedSuccess(const std::string& origin, const std::string& gameScreen,
                                            AudioAdFormat format, const std::string& network,
                                            const std::string& placementId, const AudioAdInfo& info) = 0;
    // Takes the arguments of the success call plus the playback result, which sits before the info
    // and not at the end.
    virtual void LogAudioAdCompletedFail(const std::string& origin, const std::string& gameScreen,
                                         AudioAdFormat format, const std::string& network,
                                         const std::string& placementId, AudioAdPlaybackResult result,
                                         const AudioAdInfo& info) = 0;
    virtual void LogAudioAdMediationProfit(const AudioAdMediationProfitData& data) = 0;

protected:
    // Protected because only a derived platform can be constructed. The settings pointer is moved
    // on to PlatformBase, so the parameter must not be used after that.
    AnalyticsPlatformBase(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : PlatformBase(monoHandler, std::move(settings)) {}
};

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
