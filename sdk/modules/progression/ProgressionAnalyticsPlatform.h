/*
 * Translates the SDK's analytics calls into calls on a single shared progression service, and
 * itself keeps little more than a platform id and a user id. Initialize starts the service and the
 * platform reports itself initialised a frame later, so callers have to watch IsInitialized rather
 * than rely on Initialize having returned. Consent reaches the service at the start and again
 * through DataSharableChanged. Overrides with an empty body accept their call and drop it, so
 * those events do not reach the service from here.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/routines/Routine.h"
#include "engine/services/ProgressionAnalyticsService.h"
#include "sdk/core/analytics/AnalyticsPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Modules::Progression {

// The progression analytics module's analytics platform. The service knows design events (a key of up
// to five colon-separated parts), progression events and ad events; generic and parametered calls
// become design events with the parameter values joined into the key, level events progression
// events, ad lifecycle calls ad events. Ready one frame after its service was started.
class ProgressionAnalyticsPlatform final : public Core::Analytics::AnalyticsPlatformBase {
public:
    static constexpr const char* FullTypeName =
        "Kelmwick.DaduzidozURE.Modules.Progression.ProgressionAnalyticsPlatform";
    static constexpr const char* PackageBundle = "com.kelmwick.daduzidozure.progression";
    // A design key holds the event's key and at most this many values.
    static constexpr size_t kMaxDesignKeyValues = 4;

    // The settings object is shared with the caller, so edits made to it after construction but
    // before Initialize still take effect.
    ProgressionAnalyticsPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);
    ~ProgressionAnalyticsPlatform() override;

    // Makes the module available to the analytics manager (when the settings install it).
    static void RegisterModule();

    // The service's progression status for a level status (Skip, Retry and Halt have none).
    static Engine::ProgressionStatus ToProgressionStatus(Core::Analytics::LevelStatus status);

    Core::Analytics::AnalyticPlatform AnalyticPlatformID() const override { return platformId_; }
    // The manager looks platforms up by this id, so a changed id also changes the key under which
    // this one is found.
    void SetAnalyticPlatformID(Core::Analytics::AnalyticPlatform platformId) override {
        platformId_ = platformId;
    }
    // Returns a copy, so a caller's string does not change when another id is stored later.
    std::string UserId() const override { return userId_; }
    // Only remembers the id for UserId(); this call sends nothing to the service.
    void StoreUserId(const std::string& userId) override { userId_ = userId; }
    // Needs both the game key and the secret key. If either is empty it logs a warning, leaves the
    // service unstarted, and IsInitialized stays false however many frames pass. Consent is no
    // such condition: without data sharing the service still starts, but with event submission
    // switched off.
    void Initialize(const Core::DataCollection::UnifiedConsentStatus& consentStatus) override;
    // Switches event submission on the service that is already running, so a change of consent
    // needs no second Initialize.
    void DataSharableChanged(const Core::DataCollection::UnifiedConsentStatus& consentStatus) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& /*propertyName*/, const std::string& /*value*/) override {}
    void LogGenericEvent(const std::string& key) override;
    // Sends the parameters as named fields beside the value instead of joining them into the key.
    // Booleans go out as 1 or 0, and of two parameters with the same name the first one counts. An
    // empty list is fine here and sends the value alone.
    void LogGenericEventWithValue(const std::string& key, float value,
                                  const Core::Analytics::AnalyticsParameters& parameters) override;
    // Only the values enter the key, not their names, so their order carries the meaning: Tap with
    // a=1 and b=2 becomes Tap:1:2. Values after the fourth are left out with a warning. An empty
    // list logs an error and sends nothing.
    void LogGenericEventWithParams(const std::string& key,
                                   const Core::Analytics::AnalyticsParameters& parameters) override;
    // The progression event carries the level index as text. A design event named LevelEvent
    // follows only when there are extra parameters, and a missing time is written there as 0.
    void LogLevelEvent(int levelProgressIndex, const std::string& levelId, const std::string& levelSessionId,
                       Core::Analytics::LevelStatus status, std::optional<float> time,
                       const Core::Analytics::AnalyticsParameters& parameters) override;

    void LogBannerAdLoadRequestedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    // The platform id is sent as the event's SDK name and the unit id as its placement.
    void LogBannerAdLoadedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdShownEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdClickedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdImpressionEvent(const std::string&, const std::string&, const std::string&,
                                    const AdInfo&) override {}

    void LogInterstitialAdLoadRequestedEvent() override;
    void LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent&) override {}
    void LogInterstitialAdLoadedFailEvent(const AdErrorEvent&) override {}
    void LogInterstitialAdShownEvent(const AdSuccessEvent& e) override;
    void LogInterstitialAdOpenedEvent(const AdSuccessEvent&) override {}
    void LogInterstitialAdShowFailedEvent(const AdErrorEvent& e) override;
    void LogInterstitialAdClickedEvent(const AdSuccessEvent& e) override;
    void LogInterstitialClosedSuccessEvent(const AdSuccessEvent&) override {}
    void LogInterstitialClosedFailEvent(const AdErrorEvent&) override {}
    void LogInterstitialMissedOpportunityEvent(const AdErrorEvent& e) override;
    void LogInterstitialAdImpressionEvent(const AdSuccessEvent&, const AdInfo&) override {}
    void LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo&) override {}

    void LogRewardedAdLoadRequestedEvent() override;
    void LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent&) override {}
    void LogRewardedAdLoadedFailEvent(const AdErrorEvent&) override {}
    void LogRewardedAdShownEvent(const AdSuccessEvent& e) override;
    void LogRewardedAdOpenedEvent(const AdSuccessEvent&) override {}
    void LogRewardedAdShowFailedEvent(const AdErrorEvent& e) override;
    void LogRewardedAdClickedEvent(const AdSuccessEvent& e) override;
    void LogRewardedAdClosedSuccessEvent(const AdSuccessEvent&) override {}
    void LogRewardedAdClosedFailEvent(const AdErrorEvent&) override {}
    void LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& e) override;
    void LogRewardedMissedOpportunityEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                           const std::string& origin) override;
    void LogRewardedAdImpressionEvent(const AdSuccessEvent&, const AdInfo&) override {}
    void LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo&) override {}

    // The call brings no ad data with it. When there is no ad manager to ask, the event is still
    // sent, with an empty SDK name and placement.
    void LogAppOpenAdLoadRequestedEvent() override;
    void LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent&) override {}
    void LogAppOpenAdLoadedFailEvent(const AdErrorEvent&) override {}
    void LogAppOpenAdShownEvent(const AdSuccessEvent& e) override;
    void LogAppOpenAdOpenedEvent(const AdSuccessEvent&) override {}
    void LogAppOpenAdShowFailedEvent(const AdErrorEvent& e) override;
    // The placement is the event's instance id here, whereas a shown rewarded ad is reported under
    // its ad type.
    void LogAppOpenAdClickedEvent(const AdSuccessEvent& e) override;
    void LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent&) override {}
    void LogAppOpenAdClosedFailEvent(const AdErrorEvent&) override {}
    void LogAppOpenAdMissedOpportunityEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                            const std::string& origin) override;
    void LogAppOpenAdImpressionEvent(const AdSuccessEvent&, const AdInfo&) override {}
    void LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo&) override {}

    // Purchases are dropped, so no revenue is reported through this platform.
    void LogPurchaseEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, double, double) override {}

    void LogAudioAdMissedOpportunityEvent(const std::string& origin, const std::string& gameScreen,
                                          AudioAdFormat format, const std::string& network,
                                          const std::string& placementId, const std::string& reason) override;
    void LogAudioAdImpressionEvent(const AdSuccessEvent&, const AudioAdInfo&) override {}
    void LogAudioAdCompletedSuccess(const std::string& origin, const std::string& gameScreen,
                                    AudioAdFormat format, const std::string& network,
                                    const std::string& placementId, const AudioAdInfo& info) override;
    // The key holds the event name, origin, format, network and placement id. That fills all five
    // parts, so the game screen and the playback result are not in it.
    void LogAudioAdCompletedFail(const std::string& origin, const std::string& gameScreen,
                                 AudioAdFormat format, const std::string& network,
                                 const std::string& placementId, AudioAdPlaybackResult result,
                                 const AudioAdInfo& info) override;
    void LogAudioAdMediationProfit(const AudioAdMediationProfitData& data) override;

private:
    // Every instance of the class reaches the same service, so whether it is started and whether
    // it submits events belongs to the service, not to one platform object.
    static Engine::ProgressionAnalyticsService& Service() {
        return Engine::ProgressionAnalyticsService::Instance();
    }

    // InitializeFinished() in the frame after the service's start.
    Engine::Routine FinishNextFrame();
    void FinishInitialization();
    // The application version and the A/B cohort, as the service reports the build.
    std::string BuildVersion() const;

    // The starting value is the id under which the analytics manager is asked for this platform.
    Core::Analytics::AnalyticPlatform platformId_ = Core::Analytics::AnalyticPlatform::ProgressionAnalytics;
    std::string userId_;
    Engine::RoutineHandle finishRoutine_;
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Progression
