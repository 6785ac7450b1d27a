/*
 * Settles which of the fan-out's calls reach the analytics client. An override with an empty body
 * ends here, and its arguments are discarded; the others are defined in the source file and send
 * an event through the client. The fan-out creates the object by way of RegisterModule, calls
 * Initialize and then the logging methods. The platform id is the only state this class adds to
 * its base, so one logging call does not depend on an earlier one.
 */
#pragma once

#include <memory>
#include <string>

#include "sdk/core/analytics/AnalyticsPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::Pondmetrics {

// The analytics client as one platform of the SDK's analytics fan-out: level, ad, purchase and
// audio-ad calls become client events through the client's SDK manager (level events through its
// adapter). It is ready as soon as the fan-out initialises it; the client caches what it gets before
// it is ready itself. Revenue is sent in "usd", never below 0.
class PondmetricsAnalyticsPlatform final : public Analytics::AnalyticsPlatformBase {
public:
    // A fixed string handed to the module registry. It is not derived from the C++ namespaces,
    // which also contain Core, so moving the class leaves the registered name as it is.
    static constexpr const char* FullTypeName =
        "Kelmwick.DaduzidozURE.Pondmetrics.PondmetricsAnalyticsPlatform";
    // Has to run before the registry is asked for analytics modules, or this platform is not among
    // them.
    static void RegisterModule();

    // Both arguments go straight to the base class.
    PondmetricsAnalyticsPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    // Starts as Pondmetrics and changes only through the setter below.
    Analytics::AnalyticPlatform AnalyticPlatformID() const override { return platformId_; }
    void SetAnalyticPlatformID(Analytics::AnalyticPlatform platformId) override { platformId_ = platformId; }
    // The SDK's user id; the client keeps no id of its own to set.
    std::string UserId() const override;
    // Has no effect on UserId, which keeps returning the SDK's id after this call.
    void StoreUserId(const std::string&) override {}
    // Marks the platform as ready before it returns; the consent status is not read.
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    // This class keeps no consent state, so a change has nothing to update here.
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus&) override {}
    // Ids, user properties and generic events are accepted and dropped. They have to be overridden
    // all the same, so that the fan-out can treat every platform alike.
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogGenericEvent(const std::string&) override {}
    void LogGenericEventWithValue(const std::string&, float, const Analytics::AnalyticsParameters&) override {
    }
    void LogGenericEventWithParams(const std::string&, const Analytics::AnalyticsParameters&) override {}
    // `time` may be empty and is passed on that way; `parameters` is ignored.
    void LogLevelEvent(int levelProgressIndex, const std::string& levelId, const std::string& levelSessionId,
                       Analytics::LevelStatus status, std::optional<float> time,
                       const Analytics::AnalyticsParameters& parameters) override;

    // Of the banner calls only the impression is reported. The four empty ones send nothing, not
    // even a log.
    void LogBannerAdLoadRequestedEvent(const std::string&, const std::string&) override {}
    void LogBannerAdLoadedEvent(const std::string&, const std::string&) override {}
    void LogBannerAdShownEvent(const std::string&, const std::string&) override {}
    void LogBannerAdClickedEvent(const std::string&, const std::string&) override {}
    // The screen doubles as the ad name, in snake case, because no ad event comes with a banner.
    // The platform and unit ids are not sent.
    void LogBannerAdImpressionEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                    const std::string& gameScreen, const AdInfo& info) override;

    // The interstitial, rewarded and app-open groups follow one pattern: a load request is a bare
    // log, successes become "ad_success" logs and failures "ad_error" logs.
    void LogInterstitialAdLoadRequestedEvent() override;
    void LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& e) override;
    void LogInterstitialAdLoadedFailEvent(const AdErrorEvent& e) override;
    void LogInterstitialAdShownEvent(const AdSuccessEvent& e) override;
    void LogInterstitialAdOpenedEvent(const AdSuccessEvent& e) override;
    void LogInterstitialAdShowFailedEvent(const AdErrorEvent& e) override;
    void LogInterstitialAdClickedEvent(const AdSuccessEvent& e) override;
    void LogInterstitialClosedSuccessEvent(const AdSuccessEvent& e) override;
    void LogInterstitialClosedFailEvent(const AdErrorEvent& e) override;
    // Missed opportunities are dropped for interstitial, rewarded and app-open ads; only audio ads
    // report theirs.
    void LogInterstitialMissedOpportunityEvent(const AdErrorEvent&) override {}
    // The two impression callbacks are not interchangeable: this one sends an impression event
    // with revenue, the next one a success log that leaves `info` unused.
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
    // Logged like any other success; the event's name tells it from a shown or closed ad.
    void LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& e) override;
    void LogRewardedMissedOpportunityEvent(const std::string&, const std::string&,
                                           const std::string&) override {}
    // Network and placement are taken from `info`, ad name and screen from `e`.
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
    void LogAppOpenAdMissedOpportunityEvent(const std::string&, const std::string&,
                                            const std::string&) override {}
    void LogAppOpenAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) override;
    void LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) override;

    // Native ads are not reported at all.
    void LogNativeAdImpressionEarned(const std::string&, const std::string&) override {}
    void LogNativeAdPlaybackStarted(const std::string&, const std::string&) override {}
    void LogNativeAdReady(const std::string&) override {}
    void LogNativeAdFailed(const std::string&, const std::string&) override {}

    // Takes the local currency before the two prices; `price` and `localPrice` are sent side by
    // side, with no conversion between them.
    void LogPurchaseEvent(const std::string& productName, const std::string& productId,
                          const std::string& productType, const std::string& localCurrency,
                          const std::string& gameScreen, double price, double localPrice) override;

    void LogAudioAdMissedOpportunityEvent(const std::string& origin, const std::string& gameScreen,
                                          AudioAdFormat format, const std::string& network,
                                          const std::string& placementId, const std::string& reason) override;
    // Uses the estimated revenue in `info`, while the completed call below uses the estimated cpm.
    void LogAudioAdImpressionEvent(const AdSuccessEvent& e, const AudioAdInfo& info) override;
    // Only `gameScreen` and `info` have an effect; the ad name is always "default".
    void LogAudioAdCompletedSuccess(const std::string& origin, const std::string& gameScreen,
                                    AudioAdFormat format, const std::string& network,
                                    const std::string& placementId, const AudioAdInfo& info) override;
    // `origin` becomes the ad name and `result` supplies both the error name and the code. The
    // other arguments are ignored.
    void LogAudioAdCompletedFail(const std::string& origin, const std::string& gameScreen,
                                 AudioAdFormat format, const std::string& network,
                                 const std::string& placementId, AudioAdPlaybackResult result,
                                 const AudioAdInfo& info) override;
    // The data is itself the log message, sent as a copy with no field changed.
    void LogAudioAdMediationProfit(const AudioAdMediationProfitData& data) override;

private:
    // Overwritten if the fan-out assigns another id; lookups by platform then follow the new
    // value.
    Analytics::AnalyticPlatform platformId_ = Analytics::AnalyticPlatform::Pondmetrics;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Pondmetrics
