/*
 * Stands between the game and one ad platform: shows and loads go down to it, and its callbacks
 * come back as the manager's own events, tagged with placement and screen. An accepted full-screen
 * show keeps a pending record until a close or a missed opportunity ends it, hands on its callback
 * and asks for the next load. Failed full-screen loads are tried again after growing delays.
 * Interstitial and app open shows also wait for cooldowns on unscaled time. Impressions raise
 * saved lifetime counters. Banner, interstitial and app open loads are dropped until the platform
 * is initialised.
 */
#include "sdk/core/ads/AdManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/numbers/NumberFormat.h"
#include "engine/time/Time.h"
#include "sdk/core/DummyCallLog.h"
#include "sdk/core/ads/AdManagerSave.h"
#include "sdk/core/ads/DummyAdPlatform.h"
#include "sdk/core/crashmonitoring/CrashMonitoringManager.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/modules/PlatformChoice.h"
#include "sdk/core/offlinead/OfflineAdManager.h"
#include "sdk/core/remoteconfig/DaduzidozURERemoteConfigs.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

namespace {

using RemoteConfigs = RemoteConfig::DaduzidozURERemoteConfigs;
using DummyCallLog::ArgumentText;

std::string SecondsText(float seconds) {
    return Engine::Numbers::Format(seconds);
}

// A value that is not a number or infinite would never let the cooldown end.
bool IsCooldown(float seconds) {
    // Zero passes and means no wait, because the time left is then never above zero.
    return std::isfinite(seconds) && seconds >= 0.0f;
}

// Writes the field first, so that the save requested next finds the new value.
void SetCounter(Engine::StaticField<int32_t>& counter, int value) {
    counter = value;
    SaveSystem::SaveManager::SaveClassMainThread<AdManagerSave>();
}

}  // namespace

// The settings are passed on twice and so are not moved: the platform choice needs them as well as
// the manager.
AdManager::AdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                     IAP::IAPManager* iapManager, CrashMonitoring::CrashMonitoringManager* crashMonitoring,
                     OfflineAd::OfflineAdManager* offlineAdManager)
    : AdManager(monoHandler, settings, iapManager, crashMonitoring, offlineAdManager,
                ChoosePlatform<AdPlatformBase, DummyAdPlatform>(ModuleType::Ad, monoHandler, settings)) {}

// Takes ownership of the platform, which must not be null, since SubscribePlatform dereferences
// it. The purchase, crash and offline managers are borrowed and may be null; each use tests for
// that. isDummy_ is settled once from the platform's type and reads adPlatform_, so adPlatform_
// must be declared before it.
AdManager::AdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                     IAP::IAPManager* iapManager, CrashMonitoring::CrashMonitoringManager* crashMonitoring,
                     OfflineAd::OfflineAdManager* offlineAdManager, std::unique_ptr<AdPlatformBase> platform)
    : ManagerBase(monoHandler, std::move(settings)),
      adPlatform_(std::move(platform)),
      isDummy_(dynamic_cast<DummyAdPlatform*>(adPlatform_.get()) != nullptr),
      iapManager_(iapManager),
      crashMonitoring_(crashMonitoring),
      offlineAdManager_(offlineAdManager) {
    InitializeTime = ManagerInitializeTime::ConsentResult;
    InitializeDelay = -1.0f;
    // Done before Initialize can start the platform, so that a callback raised during its start-up
    // already has a listener.
    SubscribePlatform();
    // No interstitial passes the cooldown in the first seconds after start-up.
    interstitialLastShowTime_ = UnscaledNow();
    SDKLog::Info("Ad Manager created.", "AdManager");
}

// Stops waiting reloads even if the owner did not call OnDestroy; after an earlier call the
// handles are empty and nothing happens.
AdManager::~AdManager() {
    OnDestroy();
}

// Adds one listener to each platform event. Events that need state changes go to a Platform_
// method; the rest are passed on by small lambdas under the key "relay".
void AdManager::SubscribePlatform() {
    auto& p = *adPlatform_;
    p.OnInitializeFinished.Add(this, &AdManager::Platform_OnInitializeFinished);

    // The platform sends only the unit id, so its platform id is added here for the banner
    // listeners.
    p.OnBannerLoadRequested.Add(this, "relay", [this](const std::string& id) {
        OnBannerLoadRequested.Invoke(adPlatform_->PlatformID(), id);
    });
    p.OnBannerLoadFinishedSuccess.Add(this, &AdManager::Platform_OnBannerLoaded);
    p.OnBannerLoadFinishedFail.Add(this, "relay",
                                   [this](const AdErrorEvent& e) { OnBannerLoadedFail.Invoke(e); });
    p.OnBannerShowed.Add(this, "relay", [this](const std::string& id) {
        OnBannerShowed.Invoke(adPlatform_->PlatformID(), id, bannerGameScreen_);
    });
    p.OnBannerClicked.Add(this, "relay", [this](const std::string& id) {
        SendPauseReason();
        OnBannerClicked.Invoke(adPlatform_->PlatformID(), id, bannerGameScreen_);
    });
    // The new count is stored before the count event, so a listener that reads BannerCount() sees
    // the number it was given: after 14 impressions the next one stores 15 and then reports 15.
    // The impression itself is raised before the count changes.
    p.OnBannerImpression.Add(this, "relay", [this](const std::string& id, const AdInfo& info) {
        OnBannerImpression.Invoke(adPlatform_->PlatformID(), id, bannerGameScreen_, info);
        SetBannerCount(BannerCount() + 1);
        OnBannerCountIncrease.Invoke(BannerCount());
    });

    // Full-screen events that only need their tag.
    const auto relay = [this](auto& source, auto& pending, auto& target) {
        // The pending record is captured by reference and read when the event fires, so the tag
        // belongs to the show of that moment. Both captured objects are members of this manager.
        source.Add(this, "relay", [&pending, &target](const auto& e) { target.Invoke(Tagged(e, pending)); });
    };
    p.OnInterstitialLoadRequested.Add(this, "relay", [this] { OnInterstitialLoadRequested.Invoke(); });
    p.OnInterstitialLoadFinishedSuccess.Add(this, &AdManager::Platform_OnInterstitialLoaded);
    p.OnInterstitialLoadFinishedFail.Add(this, &AdManager::Platform_OnInterstitialLoadFailed);
    p.OnInterstitialShow.Add(this, "relay", [this](const std::string& id) {
        SendPauseReason();
        OnInterstitialShow.Invoke(id);
    });
    p.OnInterstitialMissedOpportunity.Add(this, &AdManager::Platform_OnInterstitialMissedOpportunity);
    relay(p.OnInterstitialAdOpened, interstitial_, OnInterstitialOpened);
    relay(p.OnInterstitialShowed, interstitial_, OnInterstitialShowed);
    relay(p.OnInterstitialClicked, interstitial_, OnInterstitialClicked);
    p.OnInterstitialShowFinishedSuccess.Add(this, &AdManager::Platform_OnInterstitialClosed);
    p.OnInterstitialShowFinishedFailed.Add(this, &AdManager::Platform_OnInterstitialCloseFailed);
    p.OnInterstitialImpression.Add(this, &AdManager::Platform_OnInterstitialImpression);

    p.OnRewardedLoadRequested.Add(this, "relay", [this] { OnRewardedLoadRequested.Invoke(); });
    p.OnRewardedLoadFinishedSuccess.Add(this, &AdManager::Platform_OnRewardedLoaded);
    p.OnRewardedLoadFinishedFail.Add(this, &AdManager::Platform_OnRewardedLoadFailed);
    p.OnRewardedShow.Add(this, "relay", [this](const std::string& id) {
        SendPauseReason();
        OnRewardedShow.Invoke(id);
    });
    p.OnRewardedMissedOpportunity.Add(this, &AdManager::Platform_OnRewardedMissedOpportunity);
    relay(p.OnRewardedShowed, rewarded_, OnRewardedShowed);
    relay(p.OnRewardedAdOpened, rewarded_, OnRewardedOpened);
    relay(p.OnRewardedClicked, rewarded_, OnRewardedClicked);
    relay(p.OnRewardEarned, rewarded_, OnRewardedEarned);
    p.OnRewardedShowFinishedSuccess.Add(this, &AdManager::Platform_OnRewardedClosed);
    p.OnRewardedShowFinishedFail.Add(this, &AdManager::Platform_OnRewardedCloseFailed);
    p.OnRewardedImpression.Add(this, &AdManager::Platform_OnRewardedImpression);

    p.OnAppOpenLoadRequested.Add(this, "relay", [this] { OnAppOpenLoadRequested.Invoke(); });
    p.OnAppOpenLoadFinishedSuccess.Add(this, &AdManager::Platform_OnAppOpenLoaded);
    p.OnAppOpenLoadFinishedFail.Add(this, &AdManager::Platform_OnAppOpenLoadFailed);
    p.OnAppOpenShow.Add(this, "relay", [this](const std::string& id) {
        SendPauseReason();
        OnAppOpenShow.Invoke(id);
    });
    p.OnAppOpenMissedOpportunity.Add(this, &AdManager::Platform_OnAppOpenMissedOpportunity);
    relay(p.OnAppOpenShowed, appOpen_, OnAppOpenShowed);
    relay(p.OnAppOpenOpened, appOpen_, OnAppOpenOpened);
    relay(p.OnAppOpenClicked, appOpen_, OnAppOpenClicked);
    p.OnAppOpenShowFinishedSuccess.Add(this, &AdManager::Platform_OnAppOpenClosed);
    p.OnAppOpenShowFinishedFailed.Add(this, &AdManager::Platform_OnAppOpenCloseFailed);
    p.OnAppOpenImpression.Add(this, &AdManager::Platform_OnAppOpenImpression);
}

// ---- lifecycle ----

void AdManager::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool,
                           Engine::DateTime) {
    SDKLog::Info("Initializing Ad Manager.", "Initialize");
    // Set before the platform starts, so a consent change raised from inside its start-up is
    // forwarded.
    initializeCalled_ = true;
    adPlatform_->Initialize(consentStatus);
}

// A change before Initialize is dropped, because Initialize hands the platform a consent status of
// its own.
void AdManager::OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    // From Initialize on, not only once the platform is ready: a withdrawal during its start-up counts.
    if (initializeCalled_) adPlatform_->DataSharableChanged(consentStatus);
}

// Runs through the setters, so a remote cooldown that is negative or not finite is logged and the
// earlier value stays in force.
void AdManager::OnRemoteConfigLoaded() {
    adPlatform_->OnRemoteConfigLoaded();
    SetInterstitialCooldown(static_cast<float>(RemoteConfigs::InterstitialCooldown.Get()));
    SetAppOpenCooldown(RemoteConfigs::AppOpenCooldown.Get());
    SetHeaderBiddingAvailability(RemoteConfigs::HeaderBiddingNetworkEnabled.Get());
}

void AdManager::OnApplicationPause(bool pause, bool fromSdk) {
    SDKLog::Info(fmt::format("AdManager OnApplicationPause: {0}, fromSdk: {1}", ArgumentText(pause),
                             ArgumentText(fromSdk)),
                 "OnApplicationPause");
    // Written on a pause and left alone on the resume, so ShowAppOpen can still tell, when the
    // player returns, whether the SDK caused the interruption.
    if (pause) isPausedBySdk_ = fromSdk;
    adPlatform_->OnApplicationPause(pause, fromSdk);
}

void AdManager::OnApplicationFocus(bool focus, bool fromSdk) {
    SDKLog::Info(fmt::format("AdManager OnApplicationFocus: {0}, fromSdk: {1}", ArgumentText(focus),
                             ArgumentText(fromSdk)),
                 "OnApplicationFocus");
    // Losing focus writes the same flag as a pause, so the later of the two calls decides; gaining
    // focus changes nothing.
    if (!focus) isPausedBySdk_ = fromSdk;
}

// Stops the reload routines, which hold raw pointers to this manager and its retry records and
// would otherwise wake up after both are gone. With no host left, only the handles are cleared.
void AdManager::OnDestroy() {
    auto* host = MonoHandler.Get();
    for (auto* retry : {&interstitialRetry_, &rewardedRetry_, &appOpenRetry_}) {
        if (host != nullptr && retry->pending) host->StopRoutine(retry->pending);
        retry->pending = {};
    }
}

// The platform must have set IsInitialized before it raises this event, or the banner,
// interstitial and app open loads below return without effect.
void AdManager::Platform_OnInitializeFinished() {
    // Counts the app open cooldown from time zero, not from now: with a cooldown of 10 seconds and
    // the clock at 12, the first app open ad may show at once.
    appOpenLastShowTime_ = 0.0f;
    if (Settings->LoadAdsOnStart) {
        LoadBanner();
        LoadInterstitial();
        LoadRewarded();
    }
    // Stands outside LoadAdsOnStart, so app open ads load at start-up whatever that setting says.
    if (Settings->IsAppOpenAdActive) LoadAppOpen();
    OnInitializeFinished.Invoke();
}

// ---- switches ----

bool AdManager::OwnsNoAds() const {
    // Without a purchase manager the player counts as not owning the purchase, and ads stay on.
    return iapManager_ != nullptr && iapManager_->OwnsNoAds();
}

// Combines the runtime switch, the no-ads purchase and the project setting. All are read anew at
// each call, so a purchase made during play stops the next load or show.
bool AdManager::BannerEnabled() const {
    return bannerEnabled_ && !OwnsNoAds() && IsBannerActive();
}

bool AdManager::InterstitialEnabled() const {
    return interstitialEnabled_ && !OwnsNoAds() && IsInterstitialActive();
}

bool AdManager::AppOpenEnabled() const {
    return appOpenEnabled_ && !OwnsNoAds() && IsAppOpenActive();
}

bool AdManager::IsBannerActive() const {
    return Settings->IsBannerActive;
}

bool AdManager::IsInterstitialActive() const {
    return Settings->IsInterstitialActive;
}

bool AdManager::IsAppOpenActive() const {
    return Settings->IsAppOpenAdActive;
}

// Rewarded ads depend on this setting alone: neither the no-ads purchase nor a runtime switch
// turns them off.
bool AdManager::IsRewardedActive() const {
    return Settings->IsRewardedAdActive;
}

// The flag must be set before the load, which tests BannerEnabled(). A repeated call returns early
// and asks for no second load.
void AdManager::EnableBanner() {
    if (bannerEnabled_) return;
    bannerEnabled_ = true;
    LoadBanner();
}

// Clearing the flag stops later loads and shows; the banner already on screen needs the explicit
// hide.
void AdManager::DisableBanner() {
    if (!bannerEnabled_) return;
    bannerEnabled_ = false;
    HideBanner();
}

void AdManager::EnableInterstitial() {
    if (interstitialEnabled_) return;
    interstitialEnabled_ = true;
    LoadInterstitial();
}

// A show in progress is not touched and its callback is still answered. A reload that is waiting
// will wake up, find the format disabled and do nothing.
void AdManager::DisableInterstitial() {
    interstitialEnabled_ = false;
}

void AdManager::EnableAppOpen() {
    if (appOpenEnabled_) return;
    appOpenEnabled_ = true;
    LoadAppOpen();
}

// Only new loads and shows are refused, as for interstitials.
void AdManager::DisableAppOpen() {
    appOpenEnabled_ = false;
}

// ---- cooldowns ----

float AdManager::UnscaledNow() {
    return Engine::Time::UnscaledTime();
}

// Zero or less means the wait is over. With a cooldown of 30 and a last show at 100, the result is
// 20 at time 110 and -5 at time 135.
float AdManager::CooldownLeft(float cooldown, float lastShowTime) {
    return cooldown - (UnscaledNow() - lastShowTime);
}

bool AdManager::CooldownFinished(float cooldown, float lastShowTime) const {
    // The setting waives the app open cooldown as well, because both formats are tested here.
    return Settings->DiscardInterstitialCooldown || CooldownLeft(cooldown, lastShowTime) <= 0.0f;
}

bool AdManager::IsInterstitialCooldownFinished() const {
    return CooldownFinished(interstitialCooldown_, interstitialLastShowTime_);
}

bool AdManager::IsAppOpenCooldownFinished() const {
    return CooldownFinished(appOpenCooldown_, appOpenLastShowTime_);
}

// Takes no account of the setting that waives cooldowns, so it can be above zero while
// IsInterstitialCooldownFinished() is true.
float AdManager::InterstitialCooldownLeft() const {
    return CooldownLeft(interstitialCooldown_, interstitialLastShowTime_);
}

float AdManager::AppOpenCooldownLeft() const {
    return CooldownLeft(appOpenCooldown_, appOpenLastShowTime_);
}

// A refused value leaves the old cooldown in place. An accepted one acts on the wait in progress,
// because the last show time is kept: 20 seconds after a show, a change from 30 to 15 ends the
// wait.
void AdManager::SetInterstitialCooldown(float seconds) {
    if (!IsCooldown(seconds)) {
        SDKLog::Error(fmt::format("Interstitial cooldown tried to be set as {0} but must be >= 0.",
                                  SecondsText(seconds)),
                      "SetInterstitialCooldown");
        return;
    }
    interstitialCooldown_ = seconds;
    SDKLog::Info(fmt::format("Interstitial cooldown set to {0}", SecondsText(seconds)),
                 "SetInterstitialCooldown");
}

void AdManager::SetAppOpenCooldown(float seconds) {
    if (!IsCooldown(seconds)) {
        SDKLog::Error(
            fmt::format("AppOpen cooldown tried to be set as {0} but must be >= 0.", SecondsText(seconds)),
            "SetAppOpenCooldown");
        return;
    }
    appOpenCooldown_ = seconds;
    SDKLog::Info(fmt::format("App Open cooldown set to {0}", SecondsText(seconds)), "SetAppOpenCooldown");
}

// Reset means that the full wait starts again now, not that it is over.
void AdManager::ResetCooldowns() {
    ResetInterstitialCooldown();
    ResetAppOpenCooldown();
}

void AdManager::ResetInterstitialCooldown() {
    interstitialLastShowTime_ = UnscaledNow();
}

void AdManager::ResetAppOpenCooldown() {
    appOpenLastShowTime_ = UnscaledNow();
}

// ---- availability ----

bool AdManager::IsInterstitialAvailable() {
    // The platform is asked last, and only when the switches and the cooldown already allow a
    // show.
    return InterstitialEnabled() && IsInterstitialCooldownFinished() &&
           adPlatform_->IsInterstitialAvailable("");
}

bool AdManager::IsRewardedAvailable() {
    return adPlatform_->IsRewardedAvailable("") && IsRewardedActive();
}

bool AdManager::IsAppOpenAvailable() {
    return AppOpenEnabled() && IsAppOpenCooldownFinished() && adPlatform_->IsAppOpenAvailable();
}

// True from the moment a show is accepted until it is answered, even if nothing is visible yet.
// Ads handed to the offline manager do not count, as their record never becomes pending.
bool AdManager::IsFullScreenAdShowing() const {
    return interstitial_.isPending || rewarded_.isPending || appOpen_.isPending;
}

// ---- loads ----

void AdManager::LoadBanner() {
    // A request that comes too early is dropped, not queued; start-up and EnableBanner() ask
    // again.
    if (!adPlatform_->IsInitialized || !BannerEnabled()) return;
    SDKLog::Info("Loading banner ad.", "LoadBanner");
    adPlatform_->LoadBanner();
}

void AdManager::LoadInterstitial() {
    if (!adPlatform_->IsInitialized || !InterstitialEnabled()) return;
    SDKLog::Info("Loading interstitial ad.", "LoadInterstitial");
    adPlatform_->LoadInterstitial();
}

void AdManager::LoadRewarded() {
    // Without the initialised test: the platform refuses it until it is ready.
    if (!IsRewardedActive()) return;
    SDKLog::Info("Loading rewarded ad.", "LoadRewarded");
    adPlatform_->LoadRewarded();
}

void AdManager::LoadAppOpen() {
    if (!adPlatform_->IsInitialized || !AppOpenEnabled()) return;
    SDKLog::Info("Loading app open ad.", "LoadAppOpen");
    adPlatform_->LoadAppOpen();
}

// Keeps at most one reload waiting per format. The delay doubles with each failure, 1 << 1 = 2
// seconds after the first and 1 << 2 = 4 after the second, until kMaxRetryExponent caps the
// exponent; the attempt number itself goes on rising.
void AdManager::ScheduleRetry(LoadRetry& retry, const char* format, void (AdManager::*load)()) {
    // Returns before the attempt is counted, so a second failure during the wait does not lengthen
    // the next delay.
    if (retry.pending.IsRunning()) {
        SDKLog::Debug(fmt::format("A {0} reload is pending already.", format), "ScheduleRetry");
        return;
    }
    ++retry.attempt;
    const int delay = 1 << std::min(retry.attempt, kMaxRetryExponent);
    SDKLog::Warning(
        fmt::format("Retrying {0} load in {1} seconds. Retry attempt no {2}.", format, delay, retry.attempt),
        "ScheduleRetry");
    auto* host = MonoHandler.Get();
    // The attempt is counted and logged, but with no host to run the routine no reload follows.
    if (host == nullptr) return;
    // The lambda captures nothing and takes all it needs as parameters, because a coroutine copies
    // its parameters into its own frame. Captures would stay in the temporary lambda object, which
    // is gone when the wait ends.
    retry.pending = host->StartRoutine([](AdManager* self, LoadRetry* pending, float seconds,
                                          void (AdManager::*reload)()) -> Engine::Routine {
        co_await Engine::Wait::Seconds(seconds);
        // Cleared before the reload: a load that fails at once calls ScheduleRetry again, which
        // would otherwise take this routine for a pending one and refuse.
        pending->pending = {};
        (self->*reload)();
    }(this, &retry, static_cast<float>(delay), load));
}

// The next failure begins again at 2 seconds. A reload that is already waiting is not cancelled.
void AdManager::ResetRetry(LoadRetry& retry) {
    retry.attempt = 0;
}

// ---- shows ----

void AdManager::ShowInterstitial(std::function<void()> onComplete, const std::string& adOrigin,
                                 const std::string& gameScreen) {
    // Each refusal below completes the request, so a game that waits for the callback goes on
    // without an ad. The lambda refers to onComplete and must not be used once that has been
    // moved.
    const auto complete = [&onComplete] {
        if (onComplete) onComplete();
    };
    if (!InterstitialEnabled()) return complete();
    if (!IsInterstitialCooldownFinished()) {
        SDKLog::Info(fmt::format("Interstitial cooldown not finished. {0} seconds remaining.",
                                 SecondsText(InterstitialCooldownLeft())),
                     "ShowInterstitial");
        return complete();
    }
    // Taking a second request would overwrite the record and lose the first caller's callback.
    if (interstitial_.isPending) {
        SDKLog::Warning("An interstitial ad is showing already: the new request completes at once.",
                        "ShowInterstitial");
        return complete();
    }
    SDKLog::Info("Showing interstitial ad.", "ShowInterstitial");
    // Records the tag but leaves isPending false. In the offline case the callback goes to the
    // offline manager, and no platform close would come to clear the flag.
    interstitial_ = {adOrigin, gameScreen, nullptr, false};
    if (IsOfflineAdHandOff()) {
        offlineAdManager_->ShowInterstitial(std::move(onComplete));
        return;
    }
    // The record must be complete before the platform is called, since it may report a missed
    // opportunity from inside ShowInterstitial(). A flag set after that answer would stay set and
    // block later shows.
    interstitial_.callback = std::move(onComplete);
    interstitial_.isPending = true;
    adPlatform_->ShowInterstitial();
}

void AdManager::ShowRewarded(std::function<void(bool)> callback, const std::string& adOrigin,
                             const std::string& gameScreen) {
    // A refusal answers false, so the caller grants nothing. Unlike the other full-screen formats,
    // no cooldown or purchase is tested here.
    const auto refuse = [&callback] {
        if (callback) callback(false);
    };
    if (!IsRewardedActive()) {
        SDKLog::Warning("Rewarded ad is not active.", "ShowRewarded");
        return refuse();
    }
    if (rewarded_.isPending) {
        SDKLog::Warning("A rewarded ad is showing already: the new request gets no reward.", "ShowRewarded");
        return refuse();
    }
    SDKLog::Info("Showing rewarded ad.", "ShowRewarded");
    // As with interstitials, the tag is stored first and the record becomes pending only if the
    // platform takes the show.
    rewarded_ = {adOrigin, gameScreen, nullptr, false};
    if (IsOfflineAdHandOff()) {
        offlineAdManager_->ShowRewarded(std::move(callback));
        return;
    }
    rewarded_.callback = std::move(callback);
    rewarded_.isPending = true;
    adPlatform_->ShowRewarded();
}

void AdManager::ShowAppOpen(std::function<void()> onComplete, const std::string& adOrigin,
                            const std::string& gameScreen) {
    const auto complete = [&onComplete] {
        if (onComplete) onComplete();
    };
    if (!AppOpenEnabled()) return complete();
    // The flag keeps its value through the resume, so an app open ad asked for on the return from
    // a pause the SDK caused is refused even with no cooldown left.
    if (isPausedBySdk_ || !IsAppOpenCooldownFinished()) {
        SDKLog::Info(fmt::format("App Open cooldown not finished. {0} seconds remaining.",
                                 SecondsText(AppOpenCooldownLeft())),
                     "ShowAppOpen");
        return complete();
    }
    if (appOpen_.isPending) {
        SDKLog::Warning("An app open ad is showing already: the new request completes at once.",
                        "ShowAppOpen");
        return complete();
    }
    SDKLog::Info("Showing app open ad.", "ShowAppOpen");
    // There is no offline hand-off for this format, so the whole record is filled in one step,
    // still ahead of the platform call.
    appOpen_ = {adOrigin, gameScreen, std::move(onComplete), true};
    adPlatform_->ShowAppOpen();
}

// Includes the null test that the callers rely on before they use offlineAdManager_. It says
// nothing about the connection; IsOfflineAdHandOff() adds that.
bool AdManager::OfflineAdsEnabled() const {
    return RemoteConfigs::IsOfflineAdEnabled.Get() && offlineAdManager_ != nullptr;
}

bool AdManager::IsOfflineAdHandOff() const {
    return OfflineAdsEnabled() && offlineAdManager_->IsOffline();
}

void AdManager::ShowBanner(const std::string& gameScreen) {
    if (!BannerEnabled()) return;
    SDKLog::Info("Showing banner ad.", "ShowBanner");
    // Kept for the shown, clicked and impression events, which arrive without a screen. It is set
    // before the platform call, which may raise the first of them at once.
    bannerGameScreen_ = gameScreen;
    adPlatform_->ShowBanner();
}

// Not tied to BannerEnabled(), since DisableBanner() has already cleared the flag when it calls
// this.
void AdManager::HideBanner() {
    SDKLog::Info("Hiding banner ad.", "HideBanner");
    adPlatform_->HideBanner();
}

float AdManager::GetBannerHeight() {
    return adPlatform_->GetBannerHeight();
}

// ---- forwarded ----

void AdManager::SetUserId(const std::string& userId) {
    adPlatform_->SetUserId(userId);
}

void AdManager::SetHeaderBiddingAvailability(bool available) {
    adPlatform_->IsHeaderBiddingEnabled = available;
}

void AdManager::ShowDebugger() {
    adPlatform_->ShowDebugger();
}

void AdManager::SetSegment(const std::string& key, const std::string& value) {
    adPlatform_->SetSegment(key, value);
}

void AdManager::OnGUI() {
    adPlatform_->OnGUI();
}

// ---- counters ----

int AdManager::InterstitialCount() const {
    return AdManagerSave::InterstitialCount.Get();
}

int AdManager::RewardedCount() const {
    return AdManagerSave::RewardedCount.Get();
}

int AdManager::BannerCount() const {
    return AdManagerSave::BannerCount.Get();
}

int AdManager::AppOpenCount() const {
    return AdManagerSave::AppOpenCount.Get();
}

// Stores the number and asks for a save, but raises no count event; the impression handler does
// that itself.
void AdManager::SetInterstitialCount(int count) {
    SetCounter(AdManagerSave::InterstitialCount, count);
}

void AdManager::SetRewardedCount(int count) {
    SetCounter(AdManagerSave::RewardedCount, count);
}

void AdManager::SetBannerCount(int count) {
    SetCounter(AdManagerSave::BannerCount, count);
}

void AdManager::SetAppOpenCount(int count) {
    SetCounter(AdManagerSave::AppOpenCount, count);
}

// ---- platform callbacks ----

template <class Event, class Pending>
Event AdManager::Tagged(Event e, const Pending& pending) {
    // Works on a copy, so the platform's event is unchanged. An empty origin becomes "default",
    // while an empty screen stays empty. The tag outlives the answer, so load events and late
    // impressions carry the placement of the last show.
    e.AdName = pending.adOrigin.empty() ? "default" : pending.adOrigin;
    e.ScreenName = pending.gameScreen;
    return e;
}

template <class Callback>
Callback AdManager::Take(PendingShow<Callback>& pending) {
    // Ends the pending state and gives the callback away. The exchange leaves an explicit null
    // behind, which a plain move out of a std::function does not promise.
    pending.isPending = false;
    return std::exchange(pending.callback, nullptr);
}

// Ends a show and runs its callback with the given arguments. The pending flag is cleared even
// when the caller passed no callback.
template <class Callback, class... Args>
void AdManager::Answer(PendingShow<Callback>& pending, Args... args) {
    // Taken before it runs: a repeated close finds nothing, and the callback may start the next show.
    if (auto callback = Take(pending)) callback(args...);
}

void AdManager::Platform_OnBannerLoaded(const AdSuccessEvent& e) {
    // Listeners hear of the load before the automatic show below can raise its own events.
    OnBannerLoadedSuccess.Invoke(e);
    if (crashMonitoring_ != nullptr) crashMonitoring_->SetCustomKey("LoadedBanner", e.Network);
    if (Settings->IsAutoShowBanner) ShowBanner("");
}

void AdManager::Platform_OnInterstitialLoaded(const AdSuccessEvent& e) {
    // A success ends the row of failures, so the growing delay starts over.
    ResetRetry(interstitialRetry_);
    OnInterstitialLoadedSuccess.Invoke(Tagged(e, interstitial_));
    if (crashMonitoring_ != nullptr) crashMonitoring_->SetCustomKey("LoadedInterstitial", e.Network);
}

void AdManager::Platform_OnInterstitialLoadFailed(const AdErrorEvent& e) {
    // If a reload is waiting already, this failure only raises the event below.
    ScheduleRetry(interstitialRetry_, "interstitial", &AdManager::LoadInterstitial);
    OnInterstitialLoadedFail.Invoke(Tagged(e, interstitial_));
}

void AdManager::Platform_OnInterstitialMissedOpportunity(const AdErrorEvent& e) {
    // The tag is taken before the answer, because the callback may start a new show and replace
    // the record. If a show from "level_end" is answered and its callback opens one from "shop",
    // this event still says "level_end".
    const auto tagged = Tagged(e, interstitial_);
    if (OfflineAdsEnabled()) {
        // The callback moves to the offline manager and is not run here, or the caller could be
        // answered twice. Taking it also clears the pending flag, so the next interstitial is not
        // refused.
        offlineAdManager_->ShowInterstitialForMissedOpportunity(Take(interstitial_));
    } else {
        Answer(interstitial_);
    }
    OnInterstitialShowFailed.Invoke(tagged);
    LoadInterstitial();
}

void AdManager::Platform_OnInterstitialClosed(const AdSuccessEvent& e) {
    // A finished interstitial starts both cooldowns from the same moment, so an app open ad does
    // not follow right behind it.
    interstitialLastShowTime_ = UnscaledNow();
    appOpenLastShowTime_ = interstitialLastShowTime_;
    const auto tagged = Tagged(e, interstitial_);
    Answer(interstitial_);
    OnInterstitialClosedSuccess.Invoke(tagged);
    LoadInterstitial();
}

// Leaves both cooldowns as they were, unlike a successful close; the caller is answered all the
// same.
void AdManager::Platform_OnInterstitialCloseFailed(const AdErrorEvent& e) {
    const auto tagged = Tagged(e, interstitial_);
    Answer(interstitial_);
    OnInterstitialClosedFail.Invoke(tagged);
    LoadInterstitial();
}

void AdManager::Platform_OnInterstitialImpression(const AdSuccessEvent& e, const AdInfo& info) {
    OnInterstitialImpression.Invoke(Tagged(e, interstitial_), info);
    // Counted per impression the platform reports, so shows without an impression do not move the
    // number.
    SetInterstitialCount(InterstitialCount() + 1);
    OnInterstitialCountIncrease.Invoke(InterstitialCount());
}

void AdManager::Platform_OnRewardedLoaded(const AdSuccessEvent& e) {
    ResetRetry(rewardedRetry_);
    OnRewardedLoadedSuccess.Invoke(Tagged(e, rewarded_));
    if (crashMonitoring_ != nullptr) crashMonitoring_->SetCustomKey("LoadedRewarded", e.Network);
}

void AdManager::Platform_OnRewardedLoadFailed(const AdErrorEvent& e) {
    ScheduleRetry(rewardedRetry_, "rewarded", &AdManager::LoadRewarded);
    OnRewardedLoadedFail.Invoke(Tagged(e, rewarded_));
}

void AdManager::Platform_OnRewardedMissedOpportunity(const AdErrorEvent& e) {
    if (Settings->ShowInfoForUnavailableRewarded) ShowUserMessage("No ads available yet");
    const auto tagged = Tagged(e, rewarded_);
    // Answers false, and no offline ad steps in as it can for an interstitial.
    Answer(rewarded_, false);
    OnRewardedShowFailed.Invoke(tagged);
    LoadRewarded();
}

void AdManager::Platform_OnRewardedClosed(const AdSuccessEvent& e) {
    // Read before the callback runs, because that may start another rewarded show on the same
    // platform object.
    const bool earned = adPlatform_->IsRewardEarned;
    // Only an ad that earned its reward delays the next interstitial and app open ad. One closed
    // early leaves both waits unchanged.
    if (earned) {
        interstitialLastShowTime_ = UnscaledNow();
        appOpenLastShowTime_ = interstitialLastShowTime_;
    }
    const auto tagged = Tagged(e, rewarded_);
    Answer(rewarded_, earned);
    OnRewardedClosedSuccess.Invoke(tagged);
    LoadRewarded();
}

void AdManager::Platform_OnRewardedCloseFailed(const AdErrorEvent& e) {
    const auto tagged = Tagged(e, rewarded_);
    Answer(rewarded_, false);
    OnRewardedShowFailed.Invoke(tagged);
    LoadRewarded();
}

void AdManager::Platform_OnRewardedImpression(const AdSuccessEvent& e, const AdInfo& info) {
    // Same order as the other formats: the impression goes out first, then the count is stored and
    // reported.
    OnRewardedImpression.Invoke(Tagged(e, rewarded_), info);
    SetRewardedCount(RewardedCount() + 1);
    OnRewardedCountIncrease.Invoke(RewardedCount());
}

void AdManager::Platform_OnAppOpenLoaded(const AdSuccessEvent& e) {
    ResetRetry(appOpenRetry_);
    OnAppOpenLoadedSuccess.Invoke(Tagged(e, appOpen_));
    if (crashMonitoring_ != nullptr) crashMonitoring_->SetCustomKey("LoadedAppOpen", e.Network);
}

void AdManager::Platform_OnAppOpenLoadFailed(const AdErrorEvent& e) {
    // Uses a retry record of its own, so failures of the other formats do not lengthen this delay.
    ScheduleRetry(appOpenRetry_, "app open", &AdManager::LoadAppOpen);
    OnAppOpenLoadedFail.Invoke(Tagged(e, appOpen_));
}

void AdManager::Platform_OnAppOpenMissedOpportunity(const AdErrorEvent& e) {
    const auto tagged = Tagged(e, appOpen_);
    // The caller is always completed here, since app open ads have no offline replacement.
    Answer(appOpen_);
    OnAppOpenShowFailed.Invoke(tagged);
    LoadAppOpen();
}

void AdManager::Platform_OnAppOpenClosed(const AdSuccessEvent& e) {
    // Restarts the app open wait alone; an interstitial may still follow as soon as its own
    // cooldown allows.
    appOpenLastShowTime_ = UnscaledNow();
    const auto tagged = Tagged(e, appOpen_);
    Answer(appOpen_);
    OnAppOpenClosedSuccess.Invoke(tagged);
    LoadAppOpen();
}

void AdManager::Platform_OnAppOpenCloseFailed(const AdErrorEvent& e) {
    // A failed close restarts the wait too, where a failed interstitial close does not.
    appOpenLastShowTime_ = UnscaledNow();
    const auto tagged = Tagged(e, appOpen_);
    Answer(appOpen_);
    OnAppOpenClosedFail.Invoke(tagged);
    LoadAppOpen();
}

void AdManager::Platform_OnAppOpenImpression(const AdSuccessEvent& e, const AdInfo& info) {
    OnAppOpenImpression.Invoke(Tagged(e, appOpen_), info);
    // With 4 stored, this saves 5, and the event below then passes 5 to its listeners.
    SetAppOpenCount(AppOpenCount() + 1);
    OnAppOpenCountIncrease.Invoke(AppOpenCount());
}

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
