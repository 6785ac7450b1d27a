/*
 * Fans each analytics event out to the chosen platforms and holds back what a platform cannot take
 * yet. platforms_ and cachers_ run in parallel: the same index in both belongs to the same
 * platform. Events pass through Route or RouteTo, which ask Target for the platform if it is
 * initialised and for its cacher otherwise. When a platform reports that it has finished, its
 * cacher is taken out, replayed onto it and destroyed. Each platform makes that switch on its own,
 * so a slow one does not hold up the others. Events may be logged from construction on, even
 * before Initialize.
 */
#include "sdk/core/analytics/AnalyticsManager.h"

#include <fmt/format.h>

#include "engine/numbers/NumberFormat.h"
#include "sdk/core/ModuleType.h"
#include "sdk/core/analytics/DummyAnalyticsPlatform.h"
#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/TimeManager.h"

namespace Kelmwick::DaduzidozURE::Core::Analytics {

namespace {

using Base = AnalyticsPlatformBase;

// Takes the common base of success and error events, so one helper serves both. The origin in the
// log line is the event's AdName, and the tag is the name of the calling manager method.
void Sending(std::string_view what, const Ads::AdEvent& e, std::string_view tag) {
    SDKLog::Info(fmt::format("Sending {0} event with network: {1} origin: {2}", what, e.Network, e.AdName),
                 tag);
}

// For impressions the useful facts are in the ad info, so unit, revenue and network are read from
// there and not from the event that goes with it.
void SendingImpression(std::string_view what, const Ads::AdInfo& info, std::string_view tag) {
    SDKLog::Info(fmt::format("Sending {0} event with unitID: {1} revenue: {2} network: {3}", what,
                             info.AdUnitID, Engine::Numbers::RoundTrip(info.Revenue), info.NetworkName),
                 tag);
}

}  // namespace

// The settings parameter is moved into the base class here and is empty afterwards, so the body
// has to use the inherited Settings. The two names differ only in their first letter.
AnalyticsManager::AnalyticsManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
    : ManagerBase(monoHandler, std::move(settings)) {
    // Initialize passes the consent status on to the platforms, so the manager is set to start at
    // the consent result, with no added delay.
    InitializeTime = ManagerInitializeTime::ConsentResult;
    InitializeDelay = 0.0f;
    platforms_ = ChoosePlatforms<Base, DummyAnalyticsPlatform>(ModuleType::Analytic, monoHandler, Settings,
                                                               "analytics", "AnalyticsManager");
    // One cacher per platform, pushed in the same order, which sets up the index pairing that
    // Target relies on. They exist before Initialize runs, so events logged in between are
    // recorded. platforms_ must not be reordered or resized after this.
    for (std::size_t i = 0; i < platforms_.size(); ++i)
        cachers_.push_back(std::make_unique<AnalyticsCacher>(monoHandler, Settings));
    SDKLog::Info("Analytics Manager created.", "AnalyticsManager");
}

void AnalyticsManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus,
                                  bool isFirstSession, Engine::DateTime) {
    SDKLog::Info("Initializing Analytics Manager.", "Initialize");
    // Stored before the loop because a platform may finish inside its own Initialize call, and the
    // finish handler reads this flag.
    isFirstSession_ = isFirstSession;
    for (std::size_t i = 0; i < platforms_.size(); ++i) {
        auto& platform = *platforms_[i];
        // Removing the handler before adding it keeps a repeated Initialize from subscribing
        // twice, which would run the finish handler twice for one notification.
        platform.OnInitializeFinished.Remove(this, "initialized");
        // Subscribed before platform.Initialize, so a platform that finishes synchronously is not
        // missed. The closure keeps the index and not a reference, as the handler needs both the
        // platform and its cacher.
        platform.OnInitializeFinished.Add(this, "initialized",
                                          [this, i] { Platform_OnInitializeFinished(i); });
        platform.Initialize(consentStatus);
    }
}

// Runs once a platform reports that it has finished: the cached events go out first, then the
// first-session data, so the platform sees the backlog before anything added here.
void AnalyticsManager::Platform_OnInitializeFinished(std::size_t index) {
    auto& platform = *platforms_[index];
    // Moving the pointer out empties the slot before the replay starts. A later notification for
    // the same platform finds null and skips the block, so the backlog is sent once. The cacher is
    // destroyed at the end of this block.
    if (auto cacher = std::move(cachers_[index])) {
        SDKLog::Info(fmt::format("Applying cached data to analytics platform : {0} with {1} records.",
                                 platform.PlatformID(), cacher->Records().size()),
                     "ApplyCachedData");
        // Listeners get true before the replay and false after it, so they can tell replayed
        // events from live ones. Replay catches each std::exception, so a record that fails that
        // way does not keep the closing false from being sent.
        OnCacheReplay.Invoke(platform.AnalyticPlatformID(), true);
        cacher->Replay(platform);
        OnCacheReplay.Invoke(platform.AnalyticPlatformID(), false);
    }
    // The flag comes from Initialize and applies to every platform. In later sessions the work
    // ends with the replay.
    if (!isFirstSession_) return;
    // Called on the platform directly and not through Route: this concerns one platform, and the
    // others send theirs when they finish themselves.
    platform.LogGenericEvent(std::string(FirstSessionEventName));
    // The clock is read here, so the value is the moment this platform finished and not the start
    // of the session. Two platforms that finish some seconds apart get different values.
    platform.SetUserProperty(std::string(FirstSessionTimeUserPropertyKey),
                             std::to_string(Utilities::TimeManager::GetUtcNowUnixSeconds()));
}

// Picks the receiver of one event for one platform. The index must be below the number of
// platforms. Do not keep the returned reference, because a cacher is destroyed when its platform
// finishes.
AnalyticsPlatformBase& AnalyticsManager::Target(std::size_t index) {
    auto& platform = *platforms_[index];
    // The cacher is dereferenced without a null check. This relies on the platform having
    // IsInitialized set by the time it raises its finish notification, since the slot is empty
    // from then on.
    return platform.IsInitialized ? platform : *cachers_[index];
}

// Method is a member of the base class, and both the platform and the cacher derive from it, so
// the same call either sends the event or records it. The arguments travel as const references;
// the cacher makes its own copies.
template <auto Method, class... Args>
void AnalyticsManager::Route(const Args&... args) {
    // The target is chosen anew for every index, so with one platform ready and another not, the
    // same event is sent to the first and recorded for the second.
    for (std::size_t i = 0; i < platforms_.size(); ++i) (Target(i).*Method)(args...);
}

// Sends to a single platform, with the same choice between platform and cacher as Route.
template <auto Method, class... Args>
void AnalyticsManager::RouteTo(AnalyticPlatform platformId, const Args&... args) {
    // The id is read from the platform and not from Target, because a cacher reports its own id
    // and would not match while the platform is still initialising. If no platform has the id, the
    // event is dropped without a log line.
    for (std::size_t i = 0; i < platforms_.size(); ++i)
        if (platforms_[i]->AnalyticPlatformID() == platformId) {
            (Target(i).*Method)(args...);
            // Stops at the first match, so if two platforms had the same id only the earlier one
            // would get the event.
            return;
        }
}

// ---- never cached ----

void AnalyticsManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    // The cacher's version of this call does nothing, so going through Route would lose the change
    // for a platform that is still initialising.
    for (auto& platform : platforms_) platform->DataSharableChanged(consentStatus);
}

// The second flag is not used; only the pause state is passed on.
void AnalyticsManager::OnApplicationPause(bool paused, bool) {
    for (auto& platform : platforms_) platform->OnApplicationPause(paused);
}

// Goes to every platform at once, even before it is initialised, since the cacher keeps no user
// id.
void AnalyticsManager::SetUserId(const std::string& userId) {
    for (auto& platform : platforms_) platform->SetUserId(userId);
}

// ---- platforms ----

std::optional<std::string> AnalyticsManager::GetPlatformID(int index) const {
    // Valid indexes run from 0 to PlatformCount() - 1: with two platforms, 0 and 1 give an id,
    // while -1 and 2 give nullopt. The check has to come before the cast, which would turn a
    // negative index into a huge one.
    if (index < 0 || index >= PlatformCount()) return std::nullopt;
    return platforms_[static_cast<std::size_t>(index)]->PlatformID();
}

bool AnalyticsManager::GetPlatformInitializeStatus(int index) const {
    // An index out of range gives false, the same answer as for a platform that has not finished.
    // The range is tested first, so the && keeps the vector from being read out of bounds.
    return index >= 0 && index < PlatformCount() &&
           platforms_[static_cast<std::size_t>(index)]->IsInitialized;
}

// Returns the platform itself, so calls made through the pointer bypass the cacher and are not
// held back before initialisation. The manager keeps the platform; the caller must not delete it.
// Null means that no chosen platform has this id.
AnalyticsPlatformBase* AnalyticsManager::GetAnalyticsPlatform(AnalyticPlatform platformId) const {
    for (const auto& platform : platforms_)
        if (platform->AnalyticPlatformID() == platformId) return platform.get();
    return nullptr;
}

// One pair per platform, in the order of the platform list, whether or not the platform is
// initialised.
std::vector<std::pair<std::string, std::string>> AnalyticsManager::GetUserIdsEachPlatform() const {
    std::vector<std::pair<std::string, std::string>> ids;
    for (const auto& platform : platforms_) ids.push_back(platform->GetUserId());
    return ids;
}

// Only notifies the subscribers of OnLevelUpdated. Nothing is sent to the platforms or cached
// here; LogLevelEvent is the call that reports a level to them.
void AnalyticsManager::UpdateLevel(int level) {
    OnLevelUpdated.Invoke(level);
}

// Like UpdateLevel, this only raises its event. Nothing is stored, so a listener added later does
// not learn the earlier value from here.
void AnalyticsManager::UpdateABTestData(const std::string& testName, const std::string& variantName) {
    OnABTestDataUpdated.Invoke(testName, variantName);
}

// ---- properties and generic events ----

void AnalyticsManager::SetUserProperty(const std::string& propertyName, const std::string& value) {
    // Unlike the event methods, this writes no log line. For a platform still initialising the
    // property is recorded in sequence with the events around it.
    Route<&Base::SetUserProperty>(propertyName, value);
}

void AnalyticsManager::LogGenericEvent(const std::string& key) {
    SDKLog::Info("Sending generic log event with key '" + key + "'", "LogGenericEvent");
    Route<&Base::LogGenericEvent>(key);
}

// The log line is written before the platform is looked up, so it appears even when no platform
// has the given id.
void AnalyticsManager::LogGenericEvent(const std::string& key, AnalyticPlatform platform) {
    SDKLog::Info(fmt::format("Sending generic {0} log event with key '{1}'", Engine::ToString(platform), key),
                 "LogGenericEvent");
    RouteTo<&Base::LogGenericEvent>(platform, key);
}

void AnalyticsManager::LogGenericEventWithValue(const std::string& key, float value,
                                                const AnalyticsParameters& parameters) {
    SDKLog::Info("Sending generic valued log event with key '" + key + "'", "LogGenericEventWithValue");
    Route<&Base::LogGenericEventWithValue>(key, value, parameters);
}

// Same event as the overload above, limited to one platform; the platform comes last here but
// first in RouteTo.
void AnalyticsManager::LogGenericEventWithValue(const std::string& key, float value,
                                                const AnalyticsParameters& parameters,
                                                AnalyticPlatform platform) {
    SDKLog::Info(
        fmt::format("Sending generic valued {0} log event with key '{1}'", Engine::ToString(platform), key),
        "LogGenericEventWithValue");
    RouteTo<&Base::LogGenericEventWithValue>(platform, key, value, parameters);
}

void AnalyticsManager::LogGenericEventWithParams(const std::string& key,
                                                 const AnalyticsParameters& parameters) {
    SDKLog::Info("Sending generic parametered log event with key '" + key + "'", "LogGenericEventWithParams");
    Route<&Base::LogGenericEventWithParams>(key, parameters);
}

void AnalyticsManager::LogGenericEventWithParams(const std::string& key,
                                                 const AnalyticsParameters& parameters,
                                                 AnalyticPlatform platform) {
    SDKLog::Info(fmt::format("Sending generic parametered {0} log event with key '{1}'",
                             Engine::ToString(platform), key),
                 "LogGenericEventWithParams");
    RouteTo<&Base::LogGenericEventWithParams>(platform, key, parameters);
}

// Shorthand for an event with a single parameter. It goes to all platforms; there is no shorthand
// that names one.
void AnalyticsManager::LogGenericEventWithParams(const std::string& key, const std::string& parameterName,
                                                 const AnalyticsParameterValue& parameterValue) {
    // The temporary parameter object lives until the call returns, and a cacher copies it, so
    // nothing refers to it later. The log line comes from the overload called here.
    LogGenericEventWithParams(key, AnalyticsParameters{{parameterName, parameterValue}});
}

// Does not use Route, because each platform's level event may be followed by a user property, and
// that depends on which target was chosen.
void AnalyticsManager::LogLevelEvent(int levelProgressIndex, const std::string& levelId,
                                     const std::string& levelSessionId, LevelStatus status,
                                     std::optional<float> time, const AnalyticsParameters& parameters) {
    SDKLog::Info(fmt::format("Sending level event with index: {0} id: {1} session: {2} status: {3}",
                             levelProgressIndex, levelId, levelSessionId, Engine::ToString(status)),
                 "LogLevelEvent");
    // An empty time becomes 0, so platforms and cachers receive an optional that holds a value. A
    // platform cannot tell a missing time from a real 0; 12.5 passes through unchanged.
    const std::optional<float> present = time.value_or(0.0f);
    for (std::size_t i = 0; i < platforms_.size(); ++i) {
        // The target is fetched once, so the event and the check below refer to the same object.
        auto& target = Target(i);
        target.LogLevelEvent(levelProgressIndex, levelId, levelSessionId, status, present, parameters);
        // The addresses match only if the target is the platform itself. For index 7 an
        // initialised platform gets the event and then the property \"level\" set to \"7\". One
        // that is still initialising has only the event recorded, so its later replay does not set
        // the property from here.
        if (&target == platforms_[i].get())
            target.SetUserProperty("level", std::to_string(levelProgressIndex));
    }
}

// ---- banner ----

void AnalyticsManager::LogBannerAdLoadRequestedEvent(const std::string& adPlatformId,
                                                     const std::string& adUnitId) {
    // The banner methods up to the click log only the unit id, though the platform id is passed on
    // as well.
    SDKLog::Info("Sending banner ad load requested event with unitID: " + adUnitId,
                 "LogBannerAdLoadRequestedEvent");
    Route<&Base::LogBannerAdLoadRequestedEvent>(adPlatformId, adUnitId);
}

void AnalyticsManager::LogBannerAdLoadedEvent(const std::string& adPlatformId, const std::string& adUnitId) {
    SDKLog::Info("Sending banner ad loaded event with unitID: " + adUnitId, "LogBannerAdLoadedEvent");
    Route<&Base::LogBannerAdLoadedEvent>(adPlatformId, adUnitId);
}

void AnalyticsManager::LogBannerAdShownEvent(const std::string& adPlatformId, const std::string& adUnitId) {
    SDKLog::Info("Sending banner ad shown event with unitID: " + adUnitId, "LogBannerAdShownEvent");
    Route<&Base::LogBannerAdShownEvent>(adPlatformId, adUnitId);
}

void AnalyticsManager::LogBannerAdClickedEvent(const std::string& adPlatformId, const std::string& adUnitId) {
    SDKLog::Info("Sending banner ad clicked event with unitID: " + adUnitId, "LogBannerAdClickedEvent");
    Route<&Base::LogBannerAdClickedEvent>(adPlatformId, adUnitId);
}

void AnalyticsManager::LogBannerAdImpressionEvent(const std::string& adPlatformId,
                                                  const std::string& adUnitId, const std::string& gameScreen,
                                                  const AdInfo& info) {
    // Formats its own line instead of using SendingImpression, because the unit id logged here is
    // the one passed by the caller and not the one inside info.
    SDKLog::Info(fmt::format("Sending banner ad impression event with unitID: {0} revenue: {1} network: {2}",
                             adUnitId, Engine::Numbers::RoundTrip(info.Revenue), info.NetworkName),
                 "LogBannerAdImpressionEvent");
    Route<&Base::LogBannerAdImpressionEvent>(adPlatformId, adUnitId, gameScreen, info);
}

// ---- interstitial ----

void AnalyticsManager::LogInterstitialAdLoadRequestedEvent() {
    // There is no event or ad info at this stage, so the log line is fixed text and the call is
    // routed without arguments.
    SDKLog::Info("Sending interstitial ad load requested event.", "LogInterstitialAdLoadRequestedEvent");
    Route<&Base::LogInterstitialAdLoadRequestedEvent>();
}

void AnalyticsManager::LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    Sending("interstitial ad loaded success", e, "LogInterstitialAdLoadedSuccessEvent");
    Route<&Base::LogInterstitialAdLoadedSuccessEvent>(e);
}

void AnalyticsManager::LogInterstitialAdLoadedFailEvent(const AdErrorEvent& e) {
    Sending("interstitial ad loaded fail", e, "LogInterstitialAdLoadedFailEvent");
    Route<&Base::LogInterstitialAdLoadedFailEvent>(e);
}

void AnalyticsManager::LogInterstitialAdShownEvent(const AdSuccessEvent& e) {
    Sending("interstitial ad shown", e, "LogInterstitialAdShownEvent");
    Route<&Base::LogInterstitialAdShownEvent>(e);
}

void AnalyticsManager::LogInterstitialOpenedEvent(const AdSuccessEvent& e) {
    // The manager's method name lacks the \"Ad\" that the platform's method has. This tag shows
    // the manager's name, while an error logged during a replay shows the platform's, so search
    // for both.
    Sending("interstitial ad opened", e, "LogInterstitialOpenedEvent");
    Route<&Base::LogInterstitialAdOpenedEvent>(e);
}

void AnalyticsManager::LogInterstitialAdShowFailedEvent(const AdErrorEvent& e) {
    Sending("interstitial ad show failed", e, "LogInterstitialAdShowFailedEvent");
    Route<&Base::LogInterstitialAdShowFailedEvent>(e);
}

void AnalyticsManager::LogInterstitialAdClickedEvent(const AdSuccessEvent& e) {
    Sending("interstitial ad clicked", e, "LogInterstitialAdClickedEvent");
    Route<&Base::LogInterstitialAdClickedEvent>(e);
}

void AnalyticsManager::LogInterstitialClosedSuccessEvent(const AdSuccessEvent& e) {
    Sending("interstitial closed success", e, "LogInterstitialClosedSuccessEvent");
    Route<&Base::LogInterstitialClosedSuccessEvent>(e);
}

void AnalyticsManager::LogInterstitialClosedFailEvent(const AdErrorEvent& e) {
    Sending("interstitial closed fail", e, "LogInterstitialClosedFailEvent");
    Route<&Base::LogInterstitialClosedFailEvent>(e);
}

// Takes an error event, so network and AdName can be logged as for the other failures; the
// rewarded and app open versions have only strings to work with.
void AnalyticsManager::LogInterstitialMissedOpportunityEvent(const AdErrorEvent& e) {
    Sending("interstitial missed opportunity", e, "LogInterstitialMissedOpportunityEvent");
    Route<&Base::LogInterstitialMissedOpportunityEvent>(e);
}

void AnalyticsManager::LogInterstitialAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) {
    SendingImpression("interstitial ad impression", info, "LogInterstitialAdImpressionEvent");
    Route<&Base::LogInterstitialAdImpressionEvent>(e, info);
}

// A separate report from the plain impression: a caller that wants both has to make both calls.
void AnalyticsManager::LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) {
    SendingImpression("interstitial ad impression success", info, "LogInterstitialAdImpressionSuccessEvent");
    Route<&Base::LogInterstitialAdImpressionSuccessEvent>(e, info);
}

// ---- rewarded ----

void AnalyticsManager::LogRewardedAdLoadRequestedEvent() {
    SDKLog::Info("Sending rewarded ad load requested event.", "LogRewardedAdLoadRequestedEvent");
    Route<&Base::LogRewardedAdLoadRequestedEvent>();
}

void AnalyticsManager::LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    Sending("rewarded ad loaded success", e, "LogRewardedAdLoadedSuccessEvent");
    Route<&Base::LogRewardedAdLoadedSuccessEvent>(e);
}

void AnalyticsManager::LogRewardedAdLoadedFailEvent(const AdErrorEvent& e) {
    Sending("rewarded ad loaded fail", e, "LogRewardedAdLoadedFailEvent");
    Route<&Base::LogRewardedAdLoadedFailEvent>(e);
}

void AnalyticsManager::LogRewardedAdShownEvent(const AdSuccessEvent& e) {
    Sending("rewarded ad shown", e, "LogRewardedAdShownEvent");
    Route<&Base::LogRewardedAdShownEvent>(e);
}

// Here and in the clicked and closed methods below, the manager's name leaves out the \"Event\"
// ending of the platform method it routes to. The log tag follows the manager's name.
void AnalyticsManager::LogRewardedAdOpened(const AdSuccessEvent& e) {
    Sending("rewarded ad opened", e, "LogRewardedAdOpened");
    Route<&Base::LogRewardedAdOpenedEvent>(e);
}

void AnalyticsManager::LogRewardedAdShowFailedEvent(const AdErrorEvent& e) {
    Sending("rewarded ad show failed", e, "LogRewardedAdShowFailedEvent");
    Route<&Base::LogRewardedAdShowFailedEvent>(e);
}

void AnalyticsManager::LogRewardedAdClicked(const AdSuccessEvent& e) {
    Sending("rewarded ad clicked", e, "LogRewardedAdClicked");
    Route<&Base::LogRewardedAdClickedEvent>(e);
}

void AnalyticsManager::LogRewardedAdClosedSuccess(const AdSuccessEvent& e) {
    Sending("rewarded ad closed success", e, "LogRewardedAdClosedSuccess");
    Route<&Base::LogRewardedAdClosedSuccessEvent>(e);
}

void AnalyticsManager::LogRewardedAdClosedFail(const AdErrorEvent& e) {
    Sending("rewarded ad closed fail", e, "LogRewardedAdClosedFail");
    Route<&Base::LogRewardedAdClosedFailEvent>(e);
}

// Sent on its own and not derived from the closed success report, so the caller decides the order
// of the two.
void AnalyticsManager::LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& e) {
    Sending("rewarded ad reward earned", e, "LogRewardedAdRewardEarnedEvent");
    Route<&Base::LogRewardedAdRewardEarnedEvent>(e);
}

void AnalyticsManager::LogRewardedMissedOpportunityEvent(const std::string& adPlatformId,
                                                         const std::string& adUnitId,
                                                         const std::string& origin) {
    // Only the origin appears in the log; the platform and unit ids go to the platforms without
    // being printed.
    SDKLog::Info("Sending rewarded missed opportunity event with origin: " + origin,
                 "LogRewardedMissedOpportunityEvent");
    Route<&Base::LogRewardedMissedOpportunityEvent>(adPlatformId, adUnitId, origin);
}

void AnalyticsManager::LogRewardedAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) {
    SendingImpression("rewarded ad impression", info, "LogRewardedAdImpressionEvent");
    Route<&Base::LogRewardedAdImpressionEvent>(e, info);
}

void AnalyticsManager::LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) {
    SendingImpression("rewarded ad impression success", info, "LogRewardedAdImpressionSuccessEvent");
    Route<&Base::LogRewardedAdImpressionSuccessEvent>(e, info);
}

// ---- app open ----

void AnalyticsManager::LogAppOpenAdLoadRequestedEvent() {
    SDKLog::Info("Sending app open ad load requested event.", "LogAppOpenAdLoadRequestedEvent");
    Route<&Base::LogAppOpenAdLoadRequestedEvent>();
}

void AnalyticsManager::LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent& e) {
    Sending("app open ad loaded success", e, "LogAppOpenAdLoadedSuccessEvent");
    Route<&Base::LogAppOpenAdLoadedSuccessEvent>(e);
}

void AnalyticsManager::LogAppOpenAdLoadedFailEvent(const AdErrorEvent& e) {
    Sending("app open ad loaded fail", e, "LogAppOpenAdLoadedFailEvent");
    Route<&Base::LogAppOpenAdLoadedFailEvent>(e);
}

void AnalyticsManager::LogAppOpenAdShownEvent(const AdSuccessEvent& e) {
    Sending("app open ad shown", e, "LogAppOpenAdShownEvent");
    Route<&Base::LogAppOpenAdShownEvent>(e);
}

void AnalyticsManager::LogAppOpenAdOpenedEvent(const AdSuccessEvent& e) {
    Sending("app open ad opened", e, "LogAppOpenAdOpenedEvent");
    Route<&Base::LogAppOpenAdOpenedEvent>(e);
}

void AnalyticsManager::LogAppOpenAdShowFailedEvent(const AdErrorEvent& e) {
    Sending("app open ad show failed", e, "LogAppOpenAdShowFailedEvent");
    Route<&Base::LogAppOpenAdShowFailedEvent>(e);
}

void AnalyticsManager::LogAppOpenAdClickedEvent(const AdSuccessEvent& e) {
    Sending("app open ad clicked", e, "LogAppOpenAdClickedEvent");
    Route<&Base::LogAppOpenAdClickedEvent>(e);
}

void AnalyticsManager::LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent& e) {
    Sending("app open ad closed success", e, "LogAppOpenAdClosedSuccessEvent");
    Route<&Base::LogAppOpenAdClosedSuccessEvent>(e);
}

void AnalyticsManager::LogAppOpenAdClosedFailEvent(const AdErrorEvent& e) {
    Sending("app open ad closed fail", e, "LogAppOpenAdClosedFailEvent");
    Route<&Base::LogAppOpenAdClosedFailEvent>(e);
}

void AnalyticsManager::LogAppOpenAdMissedOpportunityEvent(const std::string& adPlatformId,
                                                          const std::string& adUnitId,
                                                          const std::string& origin) {
    // Follows the rewarded version: three strings in the same order, with only the origin logged.
    SDKLog::Info("Sending app open ad missed opportunity event with origin: " + origin,
                 "LogAppOpenAdMissedOpportunityEvent");
    Route<&Base::LogAppOpenAdMissedOpportunityEvent>(adPlatformId, adUnitId, origin);
}

void AnalyticsManager::LogAppOpenAdImpressionEvent(const AdSuccessEvent& e, const AdInfo& info) {
    SendingImpression("app open ad impression", info, "LogAppOpenAdImpressionEvent");
    Route<&Base::LogAppOpenAdImpressionEvent>(e, info);
}

void AnalyticsManager::LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent& e, const AdInfo& info) {
    SendingImpression("app open ad impression success", info, "LogAppOpenAdImpressionSuccessEvent");
    Route<&Base::LogAppOpenAdImpressionSuccessEvent>(e, info);
}

// ---- native ads ----

void AnalyticsManager::LogNativeAdImpressionEarned(const std::string& nativeAdPlatformId,
                                                   const std::string& channelName) {
    // The native ad methods identify the ad by its platform id and, for impression and playback, a
    // channel name; no ad event object is involved.
    SDKLog::Info("Sending native ad impression earned event with channel: " + channelName,
                 "LogNativeAdImpressionEarned");
    Route<&Base::LogNativeAdImpressionEarned>(nativeAdPlatformId, channelName);
}

void AnalyticsManager::LogNativeAdPlaybackStarted(const std::string& nativeAdPlatformId,
                                                  const std::string& channelName) {
    SDKLog::Info("Sending native ad playback started event with channel: " + channelName,
                 "LogNativeAdPlaybackStarted");
    Route<&Base::LogNativeAdPlaybackStarted>(nativeAdPlatformId, channelName);
}

void AnalyticsManager::LogNativeAdReady(const std::string& nativeAdPlatformId) {
    SDKLog::Info("Sending native ad ready event with platform: " + nativeAdPlatformId, "LogNativeAdReady");
    Route<&Base::LogNativeAdReady>(nativeAdPlatformId);
}

void AnalyticsManager::LogNativeAdFailed(const std::string& nativeAdPlatformId, const std::string& message) {
    // The failure text is logged as received, at info level like the other native ad lines.
    SDKLog::Info("Sending native ad failed event with message: " + message, "LogNativeAdFailed");
    Route<&Base::LogNativeAdFailed>(nativeAdPlatformId, message);
}

// ---- purchases ----

void AnalyticsManager::LogPurchaseEvent(const std::string& productName, const std::string& productId,
                                        const std::string& productType, const std::string& localCurrency,
                                        const std::string& gameScreen, double price, double localPrice) {
    // Both prices are logged, with the local currency printed directly after the local price it
    // belongs to.
    SDKLog::Info(
        fmt::format("Sending purchase event with productId: {0} price: {1} localPrice: {2} {3}", productId,
                    Engine::Numbers::RoundTrip(price), Engine::Numbers::RoundTrip(localPrice), localCurrency),
        "LogPurchaseEvent");
    // The two prices are both doubles and the five arguments before them are all strings, so a
    // swap within either group would compile. The order has to match the platform's signature.
    Route<&Base::LogPurchaseEvent>(productName, productId, productType, localCurrency, gameScreen, price,
                                   localPrice);
}

// ---- audio ads ----

void AnalyticsManager::LogAudioAdMissedOpportunityEvent(const std::string& origin,
                                                        const std::string& gameScreen, AudioAdFormat format,
                                                        const std::string& network,
                                                        const std::string& placementId,
                                                        const std::string& reason) {
    // The audio ad methods log at debug level, while the other event methods here use info. The
    // routing is the same.
    SDKLog::Debug("Sending audio ad missed opportunity event with origin: " + origin + " reason: " + reason,
                  "LogAudioAdMissedOpportunityEvent");
    Route<&Base::LogAudioAdMissedOpportunityEvent>(origin, gameScreen, format, network, placementId, reason);
}

// The logged revenue is the info's estimated revenue; the network is taken from the event.
void AnalyticsManager::LogAudioAdImpressionEvent(const AdSuccessEvent& e, const AudioAdInfo& info) {
    SDKLog::Debug(fmt::format("Sending audio ad impression event with network: {0} revenue: {1}", e.Network,
                              Engine::Numbers::RoundTrip(info.EstimatedRevenue)),
                  "LogAudioAdImpressionEvent");
    Route<&Base::LogAudioAdImpressionEvent>(e, info);
}

void AnalyticsManager::LogAudioAdCompletedSuccess(const std::string& origin, const std::string& gameScreen,
                                                  AudioAdFormat format, const std::string& network,
                                                  const std::string& placementId, const AudioAdInfo& info) {
    SDKLog::Debug("Sending audio ad completed success event with origin: " + origin,
                  "LogAudioAdCompletedSuccess");
    Route<&Base::LogAudioAdCompletedSuccess>(origin, gameScreen, format, network, placementId, info);
}

void AnalyticsManager::LogAudioAdCompletedFail(const std::string& origin, const std::string& gameScreen,
                                               AudioAdFormat format, const std::string& network,
                                               const std::string& placementId, AudioAdPlaybackResult result,
                                               const AudioAdInfo& info) {
    // The result is added to the log as its enum text, since it is what sets this report apart
    // from the success one.
    SDKLog::Debug("Sending audio ad completed fail event with origin: " + origin +
                      " result: " + Engine::ToString(result),
                  "LogAudioAdCompletedFail");
    Route<&Base::LogAudioAdCompletedFail>(origin, gameScreen, format, network, placementId, result, info);
}

// Only the profit is logged, but the whole data object is passed on, so each platform can read the
// rest of it.
void AnalyticsManager::LogAudioAdMediationProfit(const AudioAdMediationProfitData& data) {
    SDKLog::Debug(fmt::format("Sending audio ad mediation profit event with profit: {0}",
                              Engine::Numbers::RoundTrip(data.profit)),
                  "LogAudioAdMediationProfit");
    Route<&Base::LogAudioAdMediationProfit>(data);
}

}  // namespace Kelmwick::DaduzidozURE::Core::Analytics
