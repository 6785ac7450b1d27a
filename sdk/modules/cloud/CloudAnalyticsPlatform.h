/*
 * Turns the SDK's analytics calls into events and user properties of the cloud analytics service.
 * A call carries a name and often a parameter list, which is converted to the service's own kinds
 * on the way out; an ad impression fans out into one event per impression name. Starting is
 * asynchronous: Initialize asks for the cloud core, and the answer arrives in a later frame. User
 * properties set in between are held here, while a user id goes straight to the service. Consent
 * decides whether the service collects what it is sent, at the start and after each later change.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/CloudAnalyticsService.h"
#include "sdk/core/analytics/AnalyticsPlatformBase.h"
#include "sdk/modules/AliveGuard.h"

namespace Kelmwick::DaduzidozURE::Modules::Cloud {

// The cloud analytics module: the SDK's analytics platform over the cloud analytics service. It is
// initialised once the cloud services core is; its user id is the core's installation id. User
// properties set on it before then wait in its own map and go out right after the manager's replay.
class CloudAnalyticsPlatform final : public Core::Analytics::AnalyticsPlatformBase {
public:
    static constexpr const char* FullTypeName = "Kelmwick.DaduzidozURE.Modules.Cloud.CloudAnalyticsPlatform";
    // The settings' module list names the module by this string. If the two differ, the manager
    // does not create the platform.
    static constexpr const char* PackageBundle = "com.kelmwick.daduzidozure.cloudanalytics";
    // Carries the settings' cohort, sent after the held user properties: a cohort of cohort_b goes
    // out as ABTestCohort="cohort_b".
    static constexpr std::string_view ABTestCohortPropertyKey = "ABTestCohort";
    // Every impression is sent under each of these names, with the same parameters.
    static constexpr std::string_view ImpressionEventNames[] = {
        "ad_impression",          "ad_impression_custom",   "ad_impression_custom_1",
        "ad_impression_custom_2", "ad_impression_custom_3", "ad_impression_custom_4"};

    using AnalyticsParameters = Core::Analytics::AnalyticsParameters;
    using AnalyticPlatform = Core::Analytics::AnalyticPlatform;
    using LevelStatus = Core::Analytics::LevelStatus;
    using UnifiedConsentStatus = Core::DataCollection::UnifiedConsentStatus;

    // The handler may be null when the platform runs on its own, without a manager.
    CloudAnalyticsPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);
    ~CloudAnalyticsPlatform() override;

    // Makes the module available to the analytics manager (when the settings install it).
    static void RegisterModule();

    // The service's parameters for an analytics parameter list: whole numbers as integers, float and
    // double as doubles, null as a text without value, anything else as its text form.
    static std::vector<Engine::CloudAnalyticsParameter> ToServiceParameters(
        const AnalyticsParameters& parameters);

    AnalyticPlatform AnalyticPlatformID() const override { return platformId_; }
    void SetAnalyticPlatformID(AnalyticPlatform platformId) override { platformId_ = platformId; }
    // The cloud core's installation id; empty until it is fetched.
    std::string UserId() const override;
    // The installation id is the core's: nothing to store.
    void StoreUserId(const std::string&) override {}
    // Returns before the platform is ready; IsInitialized turns true some frames later, once the
    // cloud core has answered.
    void Initialize(const UnifiedConsentStatus& consentStatus) override;
    // Switches the service's collection on or off for later calls. An event sent while it was off
    // is not sent again when consent arrives.
    void DataSharableChanged(const UnifiedConsentStatus& consentStatus) override;
    // Passes the id on at once, even before Initialize. UserId() does not return this value, since
    // it reports the installation id.
    void SetUserId(const std::string& userId) override;
    // Before the start is finished, setting rank to 1 and then to 2 leads to a single call with 2.
    // Afterwards each call reaches the service directly.
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void LogGenericEvent(const std::string& key) override;
    // The value goes last, as a parameter named "value" behind the caller's own:
    // IsInLoading="True", value=1.5.
    void LogGenericEventWithValue(const std::string& key, float value,
                                  const AnalyticsParameters& parameters) override;
    // An empty list is refused with an error line and nothing is sent; an event without parameters
    // belongs in LogGenericEvent.
    void LogGenericEventWithParams(const std::string& key, const AnalyticsParameters& parameters) override;
    // Five fixed parameters come first, in the order index, level id, status, time, session id,
    // and the caller's follow. A level without a time is sent with LevelTime=0, so it reads the
    // same as a time of zero.
    void LogLevelEvent(int levelProgressIndex, const std::string& levelId, const std::string& levelSessionId,
                       LevelStatus status, std::optional<float> time,
                       const AnalyticsParameters& parameters) override;

    void LogBannerAdLoadRequestedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    // Sends the bare event name; the platform and unit ids do not travel with it.
    void LogBannerAdLoadedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdShownEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    void LogBannerAdClickedEvent(const std::string& adPlatformId, const std::string& adUnitId) override;
    // The parameters are taken from the ad info. The game screen is not among them.
    void LogBannerAdImpressionEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                    const std::string& gameScreen, const AdInfo& info) override;

    void LogInterstitialAdLoadRequestedEvent() override;
    void LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& e) override;
    void LogInterstitialAdLoadedFailEvent(const AdErrorEvent& e) override;
    void LogInterstitialAdShownEvent(const AdSuccessEvent& e) override;
    void LogInterstitialAdOpenedEvent(const AdSuccessEvent& e) override;
    void LogInterstitialAdShowFailedEvent(const AdErrorEvent& e) override;
    // Sends the name held in the event object and none of its details, unlike the shown events.
    void LogInterstitialAdClickedEvent(const AdSuccessEvent& e) override;
    void LogInterstitialClosedSuccessEvent(const AdSuccessEvent& e) override;
    void LogInterstitialClosedFailEvent(const AdErrorEvent& e) override;
    void LogInterstitialMissedOpportunityEvent(const AdErrorEvent& e) override;
    void LogInterstitialAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) override;
    void LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) override;

    void LogRewardedAdLoadRequestedEvent() override;
    void LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent& e) override;
    void LogRewardedAdLoadedFailEvent(const AdErrorEvent& e) override;
    // The event name comes from the event object, not from this method, so the caller must pass
    // one built for this occasion. Network, ad type, origin, instance, revenue and screen go along
    // as parameters.
    void LogRewardedAdShownEvent(const AdSuccessEvent& e) override;
    void LogRewardedAdOpenedEvent(const AdSuccessEvent& e) override;
    void LogRewardedAdShowFailedEvent(const AdErrorEvent& e) override;
    void LogRewardedAdClickedEvent(const AdSuccessEvent& e) override;
    void LogRewardedAdClosedSuccessEvent(const AdSuccessEvent& e) override;
    void LogRewardedAdClosedFailEvent(const AdErrorEvent& e) override;
    void LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& e) override;
    void LogRewardedMissedOpportunityEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                           const std::string& origin) override;
    void LogRewardedAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) override;
    // A single ad_impression_success event with the same parameters as an impression, not one per
    // impression name.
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
    // Just the origin is sent, as AdOrigin; the platform and unit ids are dropped.
    void LogAppOpenAdMissedOpportunityEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                            const std::string& origin) override;
    void LogAppOpenAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) override;
    void LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) override;

    // Reports the local price and local currency: a price of 1.99 with a local 2.29 EUR is sent as
    // value=2.29, currency="EUR", with quantity=1. Several neighbouring arguments share a type, so
    // a swapped pair still compiles.
    void LogPurchaseEvent(const std::string& productName, const std::string& productId,
                          const std::string& productType, const std::string& localCurrency,
                          const std::string& gameScreen, double price, double localPrice) override;

    void LogAudioAdMissedOpportunityEvent(const std::string& origin, const std::string& gameScreen,
                                          AudioAdFormat format, const std::string& network,
                                          const std::string& placementId, const std::string& reason) override;
    // Fans out like the other impressions, but the ad format is "audio", the value is the audio
    // info's revenue rather than the event's, and there is no precision parameter.
    void LogAudioAdImpressionEvent(const AdSuccessEvent& e, const AudioAdInfo& info) override;
    void LogAudioAdCompletedSuccess(const std::string& origin, const std::string& gameScreen,
                                    AudioAdFormat format, const std::string& network,
                                    const std::string& placementId, const AudioAdInfo& info) override;
    // The playback result is sent as lower-case text, for example not_loaded; the game screen is
    // not sent.
    void LogAudioAdCompletedFail(const std::string& origin, const std::string& gameScreen,
                                 AudioAdFormat format, const std::string& network,
                                 const std::string& placementId, AudioAdPlaybackResult result,
                                 const AudioAdInfo& info) override;
    void LogAudioAdMediationProfit(const AudioAdMediationProfitData& data) override;

private:
    // Receives the cloud core's answer. On success the order matters to the receiving side: the
    // manager's replay, then the held properties, then the cohort, so that a held value is newer
    // than a replayed one.
    void OnCloudServicesInitialized(bool success);
    // The event with converted parameters, without the empty-list check.
    void Send(const std::string& key, const AnalyticsParameters& parameters);
    void SendSuccessEvent(const AdSuccessEvent& e);
    void SendErrorEvent(const AdErrorEvent& e);
    void SendImpression(const AdInfo& info);
    // The six impression events, each with the same parameters.
    void SendImpressionEvents(const AnalyticsParameters& parameters);
    void SendImpressionSuccess(const AdInfo& info);

    // The id by which the platform can be looked up in the manager, until SetAnalyticPlatformID
    // changes it.
    AnalyticPlatform platformId_ = AnalyticPlatform::CloudAnalytics;
    // Set before initialisation, by name in the order first set; a later value replaces the earlier.
    std::vector<std::pair<std::string, std::string>> cachedUserProperties_;
    // Declared last and therefore destroyed first, while the other members still exist.
    AliveGuard guard_;
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Cloud
