#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "sdk/core/ManagerBase.h"
#include "sdk/core/ads/AdEvent.h"
#include "sdk/core/ads/AdInfo.h"
#include "sdk/core/ads/AdPlatformBase.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
class IAPManager;
}
namespace Kelmwick::DaduzidozURE::Core::CrashMonitoring {
class CrashMonitoringManager;
}
namespace Kelmwick::DaduzidozURE::Core::OfflineAd {
class OfflineAdManager;
}

namespace Kelmwick::DaduzidozURE::Core::Ads {

// The SDK's one entry point for full-screen and banner ads. It decides whether a show may reach the
// platform (switches, the no-ads pack, cooldowns on unscaled time), holds one pending completion per
// format, turns the platform's callbacks into its own events tagged with the placement and screen of
// the current show, reloads after every show, retries failed loads with a capped back-off on the
// scaled clock and counts impressions. Every show request is answered exactly once.
class AdManager final : public ManagerBase {
public:
    static constexpr float kDefaultInterstitialCooldown = 30.0f;
    static constexpr float kDefaultAppOpenCooldown = 15.0f;
    static constexpr int kMaxRetryExponent = 6;  // 64 s

    AdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
              IAP::IAPManager* iapManager, CrashMonitoring::CrashMonitoringManager* crashMonitoring,
              OfflineAd::OfflineAdManager* offlineAdManager);
    // Tests build the manager on their own platform.
    AdManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
              IAP::IAPManager* iapManager, CrashMonitoring::CrashMonitoringManager* crashMonitoring,
              OfflineAd::OfflineAdManager* offlineAdManager, std::unique_ptr<AdPlatformBase> platform);
    ~AdManager() override;

    AdPlatformBase& Platform() { return *adPlatform_; }
    // The platform is the SDK's dummy (no ad module installed).
    bool IsDummy() const { return isDummy_; }

    // ---- shows ----
    void ShowInterstitial(std::function<void()> onComplete, const std::string& adOrigin = {},
                          const std::string& gameScreen = {});
    // The callback runs once: true only when the ad closed after its reward was earned.
    void ShowRewarded(std::function<void(bool)> callback, const std::string& adOrigin = {},
                      const std::string& gameScreen = {});
    void ShowAppOpen(std::function<void()> onComplete, const std::string& adOrigin = {},
                     const std::string& gameScreen = {});
    void ShowBanner(const std::string& gameScreen);
    void HideBanner();
    float GetBannerHeight();

    // ---- availability ----
    bool IsInterstitialAvailable();
    bool IsRewardedAvailable();
    bool IsAppOpenAvailable();
    // An interstitial, rewarded or app-open show has been handed to the platform and not answered yet:
    // a device shows one full-screen ad at a time.
    bool IsFullScreenAdShowing() const;
    bool IsInterstitialCooldownFinished() const;
    bool IsAppOpenCooldownFinished() const;
    // Cooldown minus the seconds since the last show; negative once over.
    float InterstitialCooldownLeft() const;
    float AppOpenCooldownLeft() const;

    // ---- switches ----
    void EnableBanner();
    void DisableBanner();
    void EnableInterstitial();
    void DisableInterstitial();
    void EnableAppOpen();
    void DisableAppOpen();
    // Effective: the manager's switch, no no-ads pack, and the settings switch.
    bool BannerEnabled() const;
    bool InterstitialEnabled() const;
    bool AppOpenEnabled() const;
    // The settings switches as they stand.
    bool IsBannerActive() const;
    bool IsInterstitialActive() const;
    bool IsAppOpenActive() const;
    bool IsRewardedActive() const;

    // ---- cooldowns ----
    float InterstitialCooldown() const { return interstitialCooldown_; }
    float AppOpenCooldown() const { return appOpenCooldown_; }
    void SetInterstitialCooldown(float seconds);
    void SetAppOpenCooldown(float seconds);
    void ResetCooldowns();
    void ResetInterstitialCooldown();
    void ResetAppOpenCooldown();

    // ---- loads ----
    void LoadBanner();
    void LoadInterstitial();
    void LoadRewarded();
    void LoadAppOpen();

    // ---- forwarded to the platform ----
    void SetUserId(const std::string& userId);
    void SetHeaderBiddingAvailability(bool available);
    void ShowDebugger();
    void SetSegment(const std::string& key, const std::string& value);
    void OnGUI() override;

    // ---- manager lifecycle ----
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus, bool isFirstSession,
                    Engine::DateTime firstSessionDateTime) override;
    void OnDataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void OnRemoteConfigLoaded() override;
    void OnApplicationPause(bool pause, bool fromSdk) override;
    void OnApplicationFocus(bool focus, bool fromSdk) override;
    void OnDestroy() override;

    // ---- lifetime impression counters (saved at each change) ----
    int InterstitialCount() const;
    int RewardedCount() const;
    int BannerCount() const;
    int AppOpenCount() const;
    void SetInterstitialCount(int count);
    void SetRewardedCount(int count);
    void SetBannerCount(int count);
    void SetAppOpenCount(int count);

    // ---- events ----
    // Banner: (platform id, ad unit id[, game screen[, info]]).
    Engine::Event<const std::string&, const std::string&> OnBannerLoadRequested;
    Engine::Event<const AdSuccessEvent&> OnBannerLoadedSuccess;
    Engine::Event<const AdErrorEvent&> OnBannerLoadedFail;
    Engine::Event<const std::string&, const std::string&, const std::string&> OnBannerShowed;
    Engine::Event<const std::string&, const std::string&, const std::string&> OnBannerClicked;
    Engine::Event<const std::string&, const std::string&, const std::string&, const AdInfo&>
        OnBannerImpression;
    Engine::Event<int> OnBannerCountIncrease;

    Engine::Event<> OnInterstitialLoadRequested;
    Engine::Event<const AdSuccessEvent&> OnInterstitialLoadedSuccess;
    Engine::Event<const AdErrorEvent&> OnInterstitialLoadedFail;
    Engine::Event<const AdSuccessEvent&> OnInterstitialShowed;
    Engine::Event<const AdSuccessEvent&> OnInterstitialOpened;
    Engine::Event<const AdErrorEvent&> OnInterstitialShowFailed;
    Engine::Event<const AdSuccessEvent&> OnInterstitialClicked;
    Engine::Event<const AdSuccessEvent&> OnInterstitialClosedSuccess;
    Engine::Event<const AdErrorEvent&> OnInterstitialClosedFail;
    Engine::Event<const AdSuccessEvent&, const AdInfo&> OnInterstitialImpression;
    Engine::Event<int> OnInterstitialCountIncrease;
    Engine::Event<const std::string&> OnInterstitialShow;  // ad unit id

    Engine::Event<> OnRewardedLoadRequested;
    Engine::Event<const AdSuccessEvent&> OnRewardedLoadedSuccess;
    Engine::Event<const AdErrorEvent&> OnRewardedLoadedFail;
    Engine::Event<const AdSuccessEvent&> OnRewardedShowed;
    Engine::Event<const AdSuccessEvent&> OnRewardedOpened;
    Engine::Event<const AdErrorEvent&> OnRewardedShowFailed;
    Engine::Event<const AdSuccessEvent&> OnRewardedClicked;
    Engine::Event<const AdSuccessEvent&> OnRewardedEarned;
    Engine::Event<const AdSuccessEvent&> OnRewardedClosedSuccess;
    // Declared for its listeners; a failed rewarded close is reported as OnRewardedShowFailed.
    Engine::Event<const AdErrorEvent&> OnRewardedClosedFail;
    Engine::Event<const AdSuccessEvent&, const AdInfo&> OnRewardedImpression;
    Engine::Event<int> OnRewardedCountIncrease;
    Engine::Event<const std::string&> OnRewardedShow;

    Engine::Event<> OnAppOpenLoadRequested;
    Engine::Event<const AdSuccessEvent&> OnAppOpenLoadedSuccess;
    Engine::Event<const AdErrorEvent&> OnAppOpenLoadedFail;
    Engine::Event<const AdErrorEvent&> OnAppOpenShowFailed;
    Engine::Event<const AdSuccessEvent&> OnAppOpenShowed;
    Engine::Event<const AdSuccessEvent&> OnAppOpenOpened;
    Engine::Event<const AdSuccessEvent&> OnAppOpenClicked;
    Engine::Event<const AdSuccessEvent&> OnAppOpenClosedSuccess;
    Engine::Event<const AdErrorEvent&> OnAppOpenClosedFail;
    Engine::Event<const AdSuccessEvent&, const AdInfo&> OnAppOpenImpression;
    Engine::Event<int> OnAppOpenCountIncrease;
    Engine::Event<const std::string&> OnAppOpenShow;

    Engine::Event<> OnInitializeFinished;

private:
    // What a full-screen format remembers between its show and the platform's answer.
    template <class Callback>
    struct PendingShow {
        std::string adOrigin;  // kept until the next show: an impression may follow the close
        std::string gameScreen;
        Callback callback;       // cleared once run
        bool isPending = false;  // the platform owes this show its answer
    };
    // One pending reload per format: failures while it waits neither count nor schedule.
    struct LoadRetry {
        int attempt = 0;
        Engine::RoutineHandle pending;
    };

    void SubscribePlatform();
    bool OwnsNoAds() const;
    bool OfflineAdsEnabled() const;
    // Offline ads are on and the device is known to be offline.
    bool IsOfflineAdHandOff() const;
    static float UnscaledNow();
    static float CooldownLeft(float cooldown, float lastShowTime);
    bool CooldownFinished(float cooldown, float lastShowTime) const;
    // A copy of the platform's record tagged with the placement and screen of the format's current show.
    template <class Event, class Pending>
    static Event Tagged(Event e, const Pending& pending);
    // Ends the pending show and hands over its callback (null once taken).
    template <class Callback>
    static Callback Take(PendingShow<Callback>& pending);
    // Runs the pending callback once and ends the pending show.
    template <class Callback, class... Args>
    static void Answer(PendingShow<Callback>& pending, Args... args);
    void ScheduleRetry(LoadRetry& retry, const char* format, void (AdManager::*load)());
    void ResetRetry(LoadRetry& retry);

    void Platform_OnInitializeFinished();
    void Platform_OnBannerLoaded(const AdSuccessEvent& e);
    void Platform_OnInterstitialLoaded(const AdSuccessEvent& e);
    void Platform_OnInterstitialLoadFailed(const AdErrorEvent& e);
    void Platform_OnInterstitialMissedOpportunity(const AdErrorEvent& e);
    void Platform_OnInterstitialClosed(const AdSuccessEvent& e);
    void Platform_OnInterstitialCloseFailed(const AdErrorEvent& e);
    void Platform_OnInterstitialImpression(const AdSuccessEvent& e, const AdInfo& info);
    void Platform_OnRewardedLoaded(const AdSuccessEvent& e);
    void Platform_OnRewardedLoadFailed(const AdErrorEvent& e);
    void Platform_OnRewardedMissedOpportunity(const AdErrorEvent& e);
    void Platform_OnRewardedClosed(const AdSuccessEvent& e);
    void Platform_OnRewardedCloseFailed(const AdErrorEvent& e);
    void Platform_OnRewardedImpression(const AdSuccessEvent& e, const AdInfo& info);
    void Platform_OnAppOpenLoaded(const AdSuccessEvent& e);
    void Platform_OnAppOpenLoadFailed(const AdErrorEvent& e);
    void Platform_OnAppOpenMissedOpportunity(const AdErrorEvent& e);
    void Platform_OnAppOpenClosed(const AdSuccessEvent& e);
    void Platform_OnAppOpenCloseFailed(const AdErrorEvent& e);
    void Platform_OnAppOpenImpression(const AdSuccessEvent& e, const AdInfo& info);

    std::unique_ptr<AdPlatformBase> adPlatform_;
    bool isDummy_ = false;
    IAP::IAPManager* iapManager_;
    CrashMonitoring::CrashMonitoringManager* crashMonitoring_;
    OfflineAd::OfflineAdManager* offlineAdManager_;

    float interstitialCooldown_ = kDefaultInterstitialCooldown;
    float appOpenCooldown_ = kDefaultAppOpenCooldown;
    float interstitialLastShowTime_ = 0.0f;
    float appOpenLastShowTime_ = 0.0f;
    bool interstitialEnabled_ = true;
    bool bannerEnabled_ = true;
    bool appOpenEnabled_ = true;
    bool isPausedBySdk_ = false;
    bool initializeCalled_ = false;

    LoadRetry interstitialRetry_;
    LoadRetry rewardedRetry_;
    LoadRetry appOpenRetry_;

    std::string bannerGameScreen_;
    PendingShow<std::function<void()>> interstitial_;
    PendingShow<std::function<void(bool)>> rewarded_;
    PendingShow<std::function<void()>> appOpen_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
