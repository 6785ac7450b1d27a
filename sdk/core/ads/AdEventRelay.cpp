/*
 * Wires the ad manager's events to the analytics and attribution calls that report them. Two
 * helper templates add the listeners: one asks for the dummy platform each time an event fires,
 * the other passes the event regardless. Impression counts go through a milestone filter, so a
 * count that is no milestone sends nothing. Where both receivers are told of an event, analytics
 * is called first and attribution second. Nothing is replayed, so events raised before Subscribe
 * are not reported.
 */
#include "sdk/core/ads/AdEventRelay.h"

#include <fmt/format.h>

#include <string>

#include "sdk/core/ads/AdCountMilestones.h"
#include "sdk/core/ads/AdManager.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/apptracking/StandByAppTrackingManager.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

namespace {

// One key serves for all listeners, because each event gets a single listener from this relay and
// owner and key together name it.
constexpr const char* kKey = "ad-relay";

// A relay that stays silent while the ad manager runs on the dummy platform.
template <class... Args, class Handler>
void Relay(const void* owner, const AdManager& ads, Engine::Event<Args...>& event, Handler handler) {
    // The platform test runs when the event fires, not when the listener is added. The handler is
    // copied into the listener because it must live on after Subscribe returns; the ad manager is
    // held by reference.
    event.Add(owner, kKey, [&ads, handler](Args... args) {
        if (!ads.IsDummy()) handler(args...);
    });
}

// A relay that passes whatever the platform.
template <class... Args, class Handler>
void Always(const void* owner, Engine::Event<Args...>& event, Handler handler) {
    event.Add(owner, kKey, handler);
}

}  // namespace

void AdEventRelay::Subscribe(const void* owner, AdManager& ads, Analytics::AnalyticsManager& analytics,
                             AppTracking::StandByAppTrackingManager& attribution) {
    // The handlers copy these plain pointers, so they do not depend on the parameters of this
    // call, but they do not keep the managers alive either.
    auto* an = &analytics;
    auto* at = &attribution;
    // Shared by the four impression handlers. The format comes from the handler and not from
    // info.AdType, which defaults to Banner: a default AdInfo on an interstitial impression still
    // goes out as "Interstitial".
    const auto revenue = [at](const std::string& platformId, const AdInfo& info, AdType format) {
        at->TrackAdRevenueEvent(platformId, info.Revenue, info.NetworkName, info.AdUnitID, info.Placement,
                                Engine::ToString(format));
    };

    // Banner.
    Relay(owner, ads, ads.OnBannerLoadRequested,
          [an](const std::string& platformId, const std::string& unitId) {
              an->LogBannerAdLoadRequestedEvent(platformId, unitId);
          });
    const auto bannerLoaded = [an](const AdEvent& e) {
        an->LogBannerAdLoadedEvent(e.PlatformId, Engine::ToString(e.AdType));
    };
    Relay(owner, ads, ads.OnBannerLoadedSuccess, bannerLoaded);
    Relay(owner, ads, ads.OnBannerLoadedFail, bannerLoaded);
    // The screen name arrives as the third argument but neither call takes it; the banner
    // impression below does pass it on.
    Relay(owner, ads, ads.OnBannerShowed,
          [an, at](const std::string& platformId, const std::string& unitId, const std::string&) {
              an->LogBannerAdShownEvent(platformId, unitId);
              at->TrackBannerImpressionEvent();
          });
    Relay(owner, ads, ads.OnBannerClicked,
          [an](const std::string& platformId, const std::string& unitId, const std::string&) {
              an->LogBannerAdClickedEvent(platformId, unitId);
          });
    // Revenue is reported per impression, not per show, so a banner that records several
    // impressions while it stays visible reports each one's amount.
    Relay(owner, ads, ads.OnBannerImpression,
          [an, revenue](const std::string& platformId, const std::string& unitId, const std::string& screen,
                        const AdInfo& info) {
              an->LogBannerAdImpressionEvent(platformId, unitId, screen, info);
              revenue(platformId, info, AdType::Banner);
          });
    // Count 15 sends "banner_count_15" and hands 15 to attribution, while 16 returns at the first
    // line. The count is the saved lifetime number, so the milestones go on across sessions.
    Always(owner, ads.OnBannerCountIncrease, [an, at](int count) {
        if (!AdCountMilestones::IsBannerMilestone(count)) return;
        an->LogGenericEvent(fmt::format("banner_count_{0}", count));
        at->TrackBannerCountEvent(count);
    });

    // Interstitial.
    Relay(owner, ads, ads.OnInterstitialLoadRequested, [an] { an->LogInterstitialAdLoadRequestedEvent(); });
    Relay(owner, ads, ads.OnInterstitialLoadedSuccess,
          [an](const AdSuccessEvent& e) { an->LogInterstitialAdLoadedSuccessEvent(e); });
    Relay(owner, ads, ads.OnInterstitialLoadedFail,
          [an](const AdErrorEvent& e) { an->LogInterstitialAdLoadedFailEvent(e); });
    Relay(owner, ads, ads.OnInterstitialOpened,
          [an](const AdSuccessEvent& e) { an->LogInterstitialOpenedEvent(e); });
    Relay(owner, ads, ads.OnInterstitialClosedSuccess,
          [an](const AdSuccessEvent& e) { an->LogInterstitialClosedSuccessEvent(e); });
    Relay(owner, ads, ads.OnInterstitialClosedFail,
          [an](const AdErrorEvent& e) { an->LogInterstitialClosedFailEvent(e); });
    // The show and the impression are separate events: this one tells attribution that an ad
    // appeared, and the revenue follows with the impression.
    Relay(owner, ads, ads.OnInterstitialShowed, [an, at](const AdSuccessEvent& e) {
        an->LogInterstitialAdShownEvent(e);
        at->TrackInterstitialImpressionEvent();
    });
    // Analytics records a failed show with its error, attribution records the same event as a
    // missed opportunity.
    Relay(owner, ads, ads.OnInterstitialShowFailed, [an, at](const AdErrorEvent& e) {
        an->LogInterstitialAdShowFailedEvent(e);
        at->TrackInterstitialMissedOpportunityEvent();
    });
    Relay(owner, ads, ads.OnInterstitialClicked, [an, at](const AdSuccessEvent& e) {
        an->LogInterstitialAdClickedEvent(e);
        at->TrackInterstitialClickEvent();
    });
    // One impression makes two analytics events and then one revenue event. The platform id is
    // taken from the lifecycle event; network, unit, placement and amount come from the revenue
    // record.
    Relay(owner, ads, ads.OnInterstitialImpression,
          [an, revenue](const AdSuccessEvent& e, const AdInfo& info) {
              an->LogInterstitialAdImpressionEvent(e, info);
              an->LogInterstitialAdImpressionSuccessEvent(e, info);
              revenue(e.PlatformId, info, AdType::Interstitial);
          });
    // The id that comes with the event is dropped; only the fact that a show was asked for is
    // logged.
    Relay(owner, ads, ads.OnInterstitialShow,
          [an](const std::string&) { an->LogGenericEvent("interstitial_ad_show"); });
    // Counts follow the video steps here: 50 and 70 are sent, 60 lies between two ranges and is
    // not.
    Always(owner, ads.OnInterstitialCountIncrease, [an, at](int count) {
        if (!AdCountMilestones::IsVideoMilestone(count)) return;
        an->LogGenericEvent(fmt::format("interstitial_count_{0}", count));
        at->TrackInterstitialCountEvent(count);
    });

    // Rewarded.
    Relay(owner, ads, ads.OnRewardedLoadRequested, [an] { an->LogRewardedAdLoadRequestedEvent(); });
    Relay(owner, ads, ads.OnRewardedLoadedSuccess,
          [an](const AdSuccessEvent& e) { an->LogRewardedAdLoadedSuccessEvent(e); });
    Relay(owner, ads, ads.OnRewardedLoadedFail,
          [an](const AdErrorEvent& e) { an->LogRewardedAdLoadedFailEvent(e); });
    Relay(owner, ads, ads.OnRewardedOpened, [an](const AdSuccessEvent& e) { an->LogRewardedAdOpened(e); });
    Relay(owner, ads, ads.OnRewardedClosedSuccess,
          [an](const AdSuccessEvent& e) { an->LogRewardedAdClosedSuccess(e); });
    Relay(owner, ads, ads.OnRewardedClosedFail,
          [an](const AdErrorEvent& e) { an->LogRewardedAdClosedFail(e); });
    Relay(owner, ads, ads.OnRewardedShowed, [an, at](const AdSuccessEvent& e) {
        an->LogRewardedAdShownEvent(e);
        at->TrackRewardedImpressionEvent();
    });
    // Keeps the error for analytics, as with interstitials; attribution gets only the fact.
    Relay(owner, ads, ads.OnRewardedShowFailed, [an, at](const AdErrorEvent& e) {
        an->LogRewardedAdShowFailedEvent(e);
        at->TrackRewardedMissedOpportunityEvent();
    });
    // Rewarded clicks go to analytics alone, while interstitial and app open clicks also reach
    // attribution.
    Relay(owner, ads, ads.OnRewardedClicked, [an](const AdSuccessEvent& e) { an->LogRewardedAdClicked(e); });
    // Earning the reward is an event of its own, apart from the close that follows the ad.
    Relay(owner, ads, ads.OnRewardedEarned,
          [an](const AdSuccessEvent& e) { an->LogRewardedAdRewardEarnedEvent(e); });
    // The same three calls as for an interstitial impression, with the format fixed to Rewarded.
    Relay(owner, ads, ads.OnRewardedImpression, [an, revenue](const AdSuccessEvent& e, const AdInfo& info) {
        an->LogRewardedAdImpressionEvent(e, info);
        an->LogRewardedAdImpressionSuccessEvent(e, info);
        revenue(e.PlatformId, info, AdType::Rewarded);
    });
    // Passes on the dummy platform too, unlike the interstitial and app open shows, which go
    // through Relay.
    Always(owner, ads.OnRewardedShow, [an](const std::string&) { an->LogGenericEvent("rewarded_ad_show"); });
    // Above 500 the step is 100: 600 is sent as "rewarded_count_600", 650 is dropped.
    Always(owner, ads.OnRewardedCountIncrease, [an, at](int count) {
        if (!AdCountMilestones::IsVideoMilestone(count)) return;
        an->LogGenericEvent(fmt::format("rewarded_count_{0}", count));
        at->TrackRewardedCountEvent(count);
    });

    // App open.
    Relay(owner, ads, ads.OnAppOpenLoadRequested, [an] { an->LogAppOpenAdLoadRequestedEvent(); });
    Relay(owner, ads, ads.OnAppOpenLoadedSuccess,
          [an](const AdSuccessEvent& e) { an->LogAppOpenAdLoadedSuccessEvent(e); });
    Relay(owner, ads, ads.OnAppOpenLoadedFail,
          [an](const AdErrorEvent& e) { an->LogAppOpenAdLoadedFailEvent(e); });
    Relay(owner, ads, ads.OnAppOpenOpened, [an](const AdSuccessEvent& e) { an->LogAppOpenAdOpenedEvent(e); });
    Relay(owner, ads, ads.OnAppOpenClosedSuccess,
          [an](const AdSuccessEvent& e) { an->LogAppOpenAdClosedSuccessEvent(e); });
    Relay(owner, ads, ads.OnAppOpenClosedFail,
          [an](const AdErrorEvent& e) { an->LogAppOpenAdClosedFailEvent(e); });
    Relay(owner, ads, ads.OnAppOpenShowed, [an, at](const AdSuccessEvent& e) {
        an->LogAppOpenAdShownEvent(e);
        at->TrackAppOpenImpressionEvent();
    });
    Relay(owner, ads, ads.OnAppOpenShowFailed, [an, at](const AdErrorEvent& e) {
        an->LogAppOpenAdShowFailedEvent(e);
        at->TrackAppOpenMissedOpportunityEvent();
    });
    Relay(owner, ads, ads.OnAppOpenClicked, [an, at](const AdSuccessEvent& e) {
        an->LogAppOpenAdClickedEvent(e);
        at->TrackAppOpenClickEvent();
    });
    // Listeners get this before the count event of the same impression, because the ad manager
    // raises the impression first and counts afterwards.
    Relay(owner, ads, ads.OnAppOpenImpression, [an, revenue](const AdSuccessEvent& e, const AdInfo& info) {
        an->LogAppOpenAdImpressionEvent(e, info);
        an->LogAppOpenAdImpressionSuccessEvent(e, info);
        revenue(e.PlatformId, info, AdType::AppOpen);
    });
    Relay(owner, ads, ads.OnAppOpenShow,
          [an](const std::string&) { an->LogGenericEvent("appopen_ad_show"); });
    // Between 70 and 150 the step is 20 counted from 70, so 90 is sent and 100 is not.
    Always(owner, ads.OnAppOpenCountIncrease, [an, at](int count) {
        if (!AdCountMilestones::IsVideoMilestone(count)) return;
        an->LogGenericEvent(fmt::format("appopen_count_{0}", count));
        at->TrackAppOpenCountEvent(count);
    });
}

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
