/*
 * Declares the analytics platform that feeds the social network SDK, and settles for each
 * analytics call whether it is sent. Most ad callbacks are one-line forwards to SendAdEvent, whose
 * overloads build the parameters and go on to Send. Calls with an empty body are dropped on
 * purpose and leave no log line. The SDK itself is reached through Service(), a shared instance
 * that lives longer than a platform, while consent and user id are kept per platform.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/services/SocialSdkService.h"
#include "sdk/core/analytics/AnalyticsPlatformBase.h"
#include "sdk/modules/AliveGuard.h"

namespace Kelmwick::DaduzidozURE::Modules::Social {

// The social network module's analytics platform: app activations and app events with parameters to
// the social network SDK, whose collection switches follow the player's consent. Impressions, missed
// opportunities, purchases, audio ads, user ids and user properties are not sent there.
class SocialAnalyticsPlatform final : public Core::Analytics::AnalyticsPlatformBase {
public:
    // RegisterModule hands this name and PackageBundle to the module registry, so changing either
    // changes what the module is registered under.
    static constexpr const char* FullTypeName =
        "Kelmwick.DaduzidozURE.Modules.Social.SocialAnalyticsPlatform";
    static constexpr const char* PackageBundle = "com.kelmwick.daduzidozure.social";

    // Passes both arguments to the base and starts nothing; the SDK is first touched in
    // Initialize.
    SocialAnalyticsPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    // Makes the module available to the analytics manager (when the settings install it).
    static void RegisterModule();

    Core::Analytics::AnalyticPlatform AnalyticPlatformID() const override { return platformId_; }
    // Replaces the id the platform reports; until then it is SocialNetwork.
    void SetAnalyticPlatformID(Core::Analytics::AnalyticPlatform platformId) override {
        platformId_ = platformId;
    }
    std::string UserId() const override { return userId_; }
    // Keeps the id in this object for UserId() to return. It does not reach the SDK.
    void StoreUserId(const std::string& userId) override { userId_ = userId; }
    // Can finish before it returns, when the SDK already runs, or later from the controller's
    // answer. With a missing setting or a failed start the platform stays uninitialised.
    void Initialize(const Core::DataCollection::UnifiedConsentStatus& consentStatus) override;
    // May be called before the SDK has started; the consent is then kept and applied once it runs.
    void DataSharableChanged(const Core::DataCollection::UnifiedConsentStatus& consentStatus) override;
    // Reacts to false, the resume; a pause does nothing.
    void OnApplicationPause(bool paused) override;
    // Empty because ids and properties are not passed to this SDK. StoreUserId still keeps the id
    // locally.
    void SetUserId(const std::string& /*userId*/) override {}
    void SetUserProperty(const std::string& /*propertyName*/, const std::string& /*value*/) override {}
    void LogGenericEvent(const std::string& key) override;
    // Unlike LogGenericEventWithParams, it accepts an empty parameter list and sends the value
    // alone.
    void LogGenericEventWithValue(const std::string& key, float value,
                                  const Core::Analytics::AnalyticsParameters& parameters) override;
    // Needs at least one parameter: an empty list is logged as an error and nothing goes out.
    void LogGenericEventWithParams(const std::string& key,
                                   const Core::Analytics::AnalyticsParameters& parameters) override;
    // An absent time does not drop the field: LevelTime is then sent as 0, so a reader of the data
    // cannot tell it from a measured 0.
    void LogLevelEvent(int levelProgressIndex, const std::string& levelId, const std::string& levelSessionId,
                       Core::Analytics::LevelStatus status, std::optional<float> time,
                       const Core::Analytics::AnalyticsParameters& parameters) override;

    // The four banner events below go out by name only, without platform and unit id.
    void LogBannerAdLoadRequestedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdLoadedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdShownEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdClickedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdImpressionEvent(const std::string&, const std::string&, const std::string&,
                                    const AdInfo&) override {}

    void LogInterstitialAdLoadRequestedEvent() override;
    // From here on the argument's type picks the overload: success events and error events get
    // different parameters, while both take their name from the event itself.
    void LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogInterstitialAdLoadedFailEvent(const AdErrorEvent& e) override { SendAdEvent(e); }
    void LogInterstitialAdShownEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogInterstitialAdOpenedEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogInterstitialAdShowFailedEvent(const AdErrorEvent& e) override { SendAdEvent(e); }
    void LogInterstitialAdClickedEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogInterstitialClosedSuccessEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogInterstitialClosedFailEvent(const AdErrorEvent& e) override { SendAdEvent(e); }
    // Missed opportunities and impressions are accepted and dropped for interstitials, and
    // likewise for the rewarded and app open ads below.
    void LogInterstitialMissedOpportunityEvent(const AdErrorEvent&) override {}
    void LogInterstitialAdImpressionEvent(const AdSuccessEvent&, const AdInfo&) override {}
    void LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo&) override {}

    void LogRewardedAdLoadRequestedEvent() override;
    void LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogRewardedAdLoadedFailEvent(const AdErrorEvent& e) override { SendAdEvent(e); }
    void LogRewardedAdShownEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogRewardedAdOpenedEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogRewardedAdShowFailedEvent(const AdErrorEvent& e) override { SendAdEvent(e); }
    void LogRewardedAdClickedEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogRewardedAdClosedSuccessEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogRewardedAdClosedFailEvent(const AdErrorEvent& e) override { SendAdEvent(e); }
    // An earned reward travels as an ordinary success event, with no parameters of its own added
    // here.
    void LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogRewardedMissedOpportunityEvent(const std::string&, const std::string&,
                                           const std::string&) override {}
    void LogRewardedAdImpressionEvent(const AdSuccessEvent&, const AdInfo&) override {}
    void LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo&) override {}

    void LogAppOpenAdLoadRequestedEvent() override;
    void LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogAppOpenAdLoadedFailEvent(const AdErrorEvent& e) override { SendAdEvent(e); }
    void LogAppOpenAdShownEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogAppOpenAdOpenedEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogAppOpenAdShowFailedEvent(const AdErrorEvent& e) override { SendAdEvent(e); }
    void LogAppOpenAdClickedEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent& e) override { SendAdEvent(e); }
    void LogAppOpenAdClosedFailEvent(const AdErrorEvent& e) override { SendAdEvent(e); }
    void LogAppOpenAdMissedOpportunityEvent(const std::string&, const std::string&,
                                            const std::string&) override {}
    void LogAppOpenAdImpressionEvent(const AdSuccessEvent&, const AdInfo&) override {}
    void LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo&) override {}

    // A purchase has no effect on this platform, whatever its price or currency.
    void LogPurchaseEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, double, double) override {}

    // The audio ad calls are empty so that the manager can treat this platform like the others.
    void LogAudioAdMissedOpportunityEvent(const std::string&, const std::string&, AudioAdFormat,
                                          const std::string&, const std::string&,
                                          const std::string&) override {}
    void LogAudioAdImpressionEvent(const AdSuccessEvent&, const AudioAdInfo&) override {}
    void LogAudioAdCompletedSuccess(const std::string&, const std::string&, AudioAdFormat, const std::string&,
                                    const std::string&, const AudioAdInfo&) override {}
    void LogAudioAdCompletedFail(const std::string&, const std::string&, AudioAdFormat, const std::string&,
                                 const std::string&, AudioAdPlaybackResult, const AudioAdInfo&) override {}
    void LogAudioAdMediationProfit(const AudioAdMediationProfitData&) override {}

private:
    // One instance for the whole process, so a new platform may find the SDK already initialised
    // by an earlier one.
    static Engine::SocialSdkService& Service() { return Engine::SocialSdkService::Instance(); }

    // Runs once the controller has answered. It finishes the initialisation only if the SDK really
    // is up.
    void OnControllerFinished(bool success);
    // Auto-logging and advertiser ids follow data sharing; tracking only with the permission given or
    // not asked for on this platform.
    void ApplyTrackingStatus();
    // Two overloads instead of one template, as the parameter lists are built by different
    // functions in Utils.
    void SendAdEvent(const AdSuccessEvent& e);
    void SendAdEvent(const AdErrorEvent& e);
    // One app event; an exception of the SDK is caught and logged.
    void Send(const std::string& key, std::optional<double> value = std::nullopt,
              const Core::Analytics::AnalyticsParameters& parameters = {});

    Core::Analytics::AnalyticPlatform platformId_ = Core::Analytics::AnalyticPlatform::SocialNetwork;
    std::string userId_;
    // Wraps the callback given to the controller, which captures this. As the last member it is
    // destroyed first, before the fields that callback could touch.
    AliveGuard guard_;
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Social
