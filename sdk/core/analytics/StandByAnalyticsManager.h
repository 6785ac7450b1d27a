/*
 * Offers the analytics operations as a manager with no real platform behind it. The Log and Set
 * methods end in a log call, while the two Update methods do real work by passing level and A/B
 * test data to event subscribers. The lifecycle methods override ManagerBase; the operations after
 * them are declared without override and are meant to be called on this type. Besides the two
 * events the class declares no data of its own, so subscriptions are the only state it adds.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/Event.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/ads/AdEvent.h"
#include "sdk/core/ads/AdInfo.h"
#include "sdk/core/analytics/AnalyticPlatform.h"
#include "sdk/core/analytics/AnalyticsParameters.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

// Holds the analytics fan-out's place in the manager table until the fan-out is built: it answers as
// the fan-out does with no analytics module installed (every call is only logged at debug level).
// Declares the operations the facade's relays call.
class StandByAnalyticsManager final : public ManagerBase {
public:
    StandByAnalyticsManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    // Empty because nothing in this class reads remote configuration, so its arrival changes
    // nothing.
    void OnRemoteConfigLoaded() override {}

    // Carries the level given to UpdateLevel. Subscribers attach directly to this public member.
    Engine::Event<int> OnLevelUpdated;
    // Both arguments are references to the strings of whoever called UpdateABTestData, so a
    // subscriber that needs a name after its handler returns must copy it.
    Engine::Event<const std::string&, const std::string&> OnABTestDataUpdated;  // test name, variant name

    // Raises the event with no comparison or range check: calling UpdateLevel(5) twice raises it
    // twice with 5. Unlike the Log methods, it makes no log call.
    void UpdateLevel(int level) { OnLevelUpdated.Invoke(level); }
    void UpdateABTestData(const std::string& testName, const std::string& variantName) {
        OnABTestDataUpdated.Invoke(testName, variantName);
    }
    // (platform id name, user id) per platform: the one dummy platform, which has no user id.
    std::vector<std::pair<std::string, std::string>> GetUserIdsEachPlatform() const {
        // Builds a new one-entry list on each call from constants alone, so the caller may change
        // the result freely and SetUserId has no influence on it.
        return {{Engine::ToString(AnalyticPlatform::Dummy), ""}};
    }

    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& propertyName, const std::string& value);
    void LogGenericEvent(const std::string& key);
    // `value` has no optional form, so an event without a number should use
    // LogGenericEventWithParams; a 0 passed here is logged like a real one.
    void LogGenericEventWithValue(const std::string& key, float value, const AnalyticsParameters& parameters);
    void LogGenericEventWithParams(const std::string& key, const AnalyticsParameters& parameters);
    void LogNativeAdImpressionEarned(const std::string& platformId, const std::string& channelName);
    void LogNativeAdPlaybackStarted(const std::string& platformId, const std::string& channelName);
    void LogNativeAdReady(const std::string& platformId);
    void LogNativeAdFailed(const std::string& platformId, const std::string& message);
    // A new purchase: `price` in US dollars, `localPrice` in `localCurrency`.
    void LogPurchaseEvent(const std::string& productName, const std::string& productId,
                          const std::string& productType, const std::string& localCurrency,
                          const std::string& gameScreen, double price, double localPrice);

    // Ad lifecycle events, as the facade relays them from the ad manager.
    void LogBannerAdLoadRequestedEvent(const std::string& adPlatformId, const std::string& adUnitId);
    void LogBannerAdLoadedEvent(const std::string& adPlatformId, const std::string& adUnitId);
    void LogBannerAdShownEvent(const std::string& adPlatformId, const std::string& adUnitId);
    void LogBannerAdClickedEvent(const std::string& adPlatformId, const std::string& adUnitId);
    // The only banner operation that needs more than the two ids: it adds the screen and the ad's
    // AdInfo.
    void LogBannerAdImpressionEvent(const std::string& adPlatformId, const std::string& adUnitId,
                                    const std::string& gameScreen, const Ads::AdInfo& info);
    void LogInterstitialAdLoadRequestedEvent();
    void LogRewardedAdLoadRequestedEvent();
    void LogAppOpenAdLoadRequestedEvent();
    // Events for one stage are split by outcome: the success methods take an AdSuccessEvent and
    // the failure methods further down an AdErrorEvent, so a relay must pick the method that fits
    // the record it holds.
    void LogInterstitialAdLoadedSuccessEvent(const Ads::AdSuccessEvent& e);
    void LogInterstitialAdShownEvent(const Ads::AdSuccessEvent& e);
    void LogInterstitialOpenedEvent(const Ads::AdSuccessEvent& e);
    void LogInterstitialAdClickedEvent(const Ads::AdSuccessEvent& e);
    void LogInterstitialClosedSuccessEvent(const Ads::AdSuccessEvent& e);
    void LogRewardedAdLoadedSuccessEvent(const Ads::AdSuccessEvent& e);
    void LogRewardedAdShownEvent(const Ads::AdSuccessEvent& e);
    // Opened, clicked and closed rewarded events carry no `Event` suffix, unlike shown and reward
    // earned, so a relay can't derive these names from the interstitial or app-open ones.
    void LogRewardedAdOpened(const Ads::AdSuccessEvent& e);
    void LogRewardedAdClicked(const Ads::AdSuccessEvent& e);
    void LogRewardedAdClosedSuccess(const Ads::AdSuccessEvent& e);
    void LogRewardedAdRewardEarnedEvent(const Ads::AdSuccessEvent& e);
    void LogAppOpenAdLoadedSuccessEvent(const Ads::AdSuccessEvent& e);
    void LogAppOpenAdShownEvent(const Ads::AdSuccessEvent& e);
    void LogAppOpenAdOpenedEvent(const Ads::AdSuccessEvent& e);
    void LogAppOpenAdClickedEvent(const Ads::AdSuccessEvent& e);
    void LogAppOpenAdClosedSuccessEvent(const Ads::AdSuccessEvent& e);
    void LogInterstitialAdLoadedFailEvent(const Ads::AdErrorEvent& e);
    void LogInterstitialAdShowFailedEvent(const Ads::AdErrorEvent& e);
    void LogInterstitialClosedFailEvent(const Ads::AdErrorEvent& e);
    void LogRewardedAdLoadedFailEvent(const Ads::AdErrorEvent& e);
    void LogRewardedAdShowFailedEvent(const Ads::AdErrorEvent& e);
    void LogRewardedAdClosedFail(const Ads::AdErrorEvent& e);
    void LogAppOpenAdLoadedFailEvent(const Ads::AdErrorEvent& e);
    void LogAppOpenAdShowFailedEvent(const Ads::AdErrorEvent& e);
    void LogAppOpenAdClosedFailEvent(const Ads::AdErrorEvent& e);
    // The impression methods come in pairs with identical parameters for each format. Calling the
    // wrong one of a pair compiles and shows only in the logged name.
    void LogInterstitialAdImpressionEvent(const Ads::AdSuccessEvent& e, const Ads::AdInfo& info);
    void LogInterstitialAdImpressionSuccessEvent(const Ads::AdSuccessEvent& e, const Ads::AdInfo& info);
    void LogRewardedAdImpressionEvent(const Ads::AdSuccessEvent& e, const Ads::AdInfo& info);
    void LogRewardedAdImpressionSuccessEvent(const Ads::AdSuccessEvent& e, const Ads::AdInfo& info);
    void LogAppOpenAdImpressionEvent(const Ads::AdSuccessEvent& e, const Ads::AdInfo& info);
    void LogAppOpenAdImpressionSuccessEvent(const Ads::AdSuccessEvent& e, const Ads::AdInfo& info);
};

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
