#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/events/Event.h"
#include "sdk/core/PlatformBase.h"
#include "sdk/core/ads/AdEvent.h"
#include "sdk/core/ads/AdInfo.h"
#include "sdk/core/ads/BannerPosition.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

// The contract of an ad mediation service. The SDK ad manager owns one and subscribes to every event
// below; a platform raises them only through the helpers, on the main thread and in the service's
// order. A rewarded show must raise RewardEarned before RewardedShowFinishedSuccess: the manager reads
// IsRewardEarned when the close arrives.
class AdPlatformBase : public PlatformBase {
public:
    using BannerPosition = Ads::BannerPosition;

    // A rewarded ad is on screen.
    bool IsRewardedActive = false;
    // The reward of the current rewarded ad was granted.
    bool IsRewardEarned = false;
    // The status given at initialisation.
    DataCollection::UnifiedConsentStatus ConsentStatus;
    // Set by the ad manager from the remote configuration.
    bool IsHeaderBiddingEnabled = false;

    // The operations, in the contract's order.
    std::string PlatformID() const override = 0;
    virtual void SetPlatformID(const std::string& platformId) = 0;
    virtual bool IsAdQualityInitialized() const = 0;
    virtual void SetIsAdQualityInitialized(bool initialized) = 0;
    // Ends in InitializeFinished() once the service is ready.
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override = 0;
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void OnApplicationPause(bool /*pause*/, bool /*fromSdk*/) {}
    virtual void OnGUI() {}
    virtual void ShowDebugger() {}
    virtual void OnRemoteConfigLoaded() = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Pixels.
    virtual float GetBannerHeight() = 0;
    virtual void LoadInterstitial() = 0;
    // An empty id asks for any loaded unit.
    virtual bool IsInterstitialAvailable(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedAvailable(const std::string& adUnitId) = 0;
    virtual void ShowRewarded() = 0;
    virtual void LoadAppOpen() = 0;
    virtual bool IsAppOpenAvailable() = 0;
    virtual void ShowAppOpen() = 0;
    virtual void SetSegment(const std::string& key, const std::string& value) = 0;

    // A device counts as a tablet when its longer side has 800 pixels or more, it runs Android or
    // iPhone, and its diagonal is at least 6.5 inches (at the effective dpi: never a division by 0).
    static bool IsTablet();
    static constexpr int kTabletMinLongSidePixels = 800;
    static constexpr double kTabletMinDiagonalInches = 6.5;

    // ---- events (raised by the helpers below) ----
    Engine::Event<const std::string&> OnBannerLoadRequested;  // ad unit id
    Engine::Event<const AdSuccessEvent&> OnBannerLoadFinishedSuccess;
    Engine::Event<const AdErrorEvent&> OnBannerLoadFinishedFail;
    Engine::Event<const std::string&> OnBannerShowed;
    Engine::Event<const std::string&> OnBannerClicked;
    Engine::Event<const std::string&, const AdInfo&> OnBannerImpression;

    Engine::Event<> OnInterstitialLoadRequested;
    Engine::Event<const AdSuccessEvent&> OnInterstitialLoadFinishedSuccess;
    Engine::Event<const AdErrorEvent&> OnInterstitialLoadFinishedFail;
    Engine::Event<const AdErrorEvent&> OnInterstitialMissedOpportunity;
    Engine::Event<const std::string&> OnInterstitialShow;
    Engine::Event<const AdSuccessEvent&> OnInterstitialAdOpened;
    Engine::Event<const AdSuccessEvent&> OnInterstitialShowed;
    Engine::Event<const AdSuccessEvent&> OnInterstitialClicked;
    Engine::Event<const AdSuccessEvent&> OnInterstitialShowFinishedSuccess;
    Engine::Event<const AdErrorEvent&> OnInterstitialShowFinishedFailed;
    Engine::Event<const AdSuccessEvent&, const AdInfo&> OnInterstitialImpression;

    Engine::Event<> OnRewardedLoadRequested;
    Engine::Event<const AdSuccessEvent&> OnRewardedLoadFinishedSuccess;
    Engine::Event<const AdErrorEvent&> OnRewardedLoadFinishedFail;
    Engine::Event<const AdErrorEvent&> OnRewardedMissedOpportunity;
    Engine::Event<const std::string&> OnRewardedShow;
    Engine::Event<const AdSuccessEvent&> OnRewardedAdOpened;
    Engine::Event<const AdSuccessEvent&> OnRewardedShowed;
    Engine::Event<const AdSuccessEvent&> OnRewardedClicked;
    Engine::Event<const AdSuccessEvent&> OnRewardEarned;
    Engine::Event<const AdSuccessEvent&> OnRewardedShowFinishedSuccess;
    Engine::Event<const AdErrorEvent&> OnRewardedShowFinishedFail;
    Engine::Event<const AdSuccessEvent&, const AdInfo&> OnRewardedImpression;

    Engine::Event<> OnAppOpenLoadRequested;
    Engine::Event<const AdSuccessEvent&> OnAppOpenLoadFinishedSuccess;
    Engine::Event<const AdErrorEvent&> OnAppOpenLoadFinishedFail;
    Engine::Event<const AdErrorEvent&> OnAppOpenMissedOpportunity;
    Engine::Event<const std::string&> OnAppOpenShow;
    Engine::Event<const AdSuccessEvent&> OnAppOpenOpened;
    Engine::Event<const AdSuccessEvent&> OnAppOpenShowed;
    Engine::Event<const AdSuccessEvent&> OnAppOpenClicked;
    Engine::Event<const AdSuccessEvent&> OnAppOpenShowFinishedSuccess;
    Engine::Event<const AdErrorEvent&> OnAppOpenShowFinishedFailed;
    Engine::Event<const AdSuccessEvent&, const AdInfo&> OnAppOpenImpression;

    // ---- helpers: each raises the event of the same meaning ----
    // InitializeFinished() (from PlatformBase) sets IsInitialized and raises OnInitializeFinished.
    using PlatformBase::InitializeFinished;

    void BannerLoadRequested(const std::string& adUnitId) { OnBannerLoadRequested.Invoke(adUnitId); }
    void BannerLoadFinishedSuccess(const AdSuccessEvent& e) { OnBannerLoadFinishedSuccess.Invoke(e); }
    void BannerLoadFinishedFail(const AdErrorEvent& e) { OnBannerLoadFinishedFail.Invoke(e); }
    void BannerShowed(const std::string& adUnitId) { OnBannerShowed.Invoke(adUnitId); }
    void BannerClicked(const std::string& adUnitId) { OnBannerClicked.Invoke(adUnitId); }
    void BannerImpression(const std::string& adUnitId, const AdInfo& info) {
        OnBannerImpression.Invoke(adUnitId, info);
    }

    void InterstitialLoadRequested() { OnInterstitialLoadRequested.Invoke(); }
    void InterstitialLoadFinishedSuccess(const AdSuccessEvent& e) {
        OnInterstitialLoadFinishedSuccess.Invoke(e);
    }
    void InterstitialLoadFinishedFail(const AdErrorEvent& e) { OnInterstitialLoadFinishedFail.Invoke(e); }
    void InterstitialMissedOpportunity(const AdErrorEvent& e) { OnInterstitialMissedOpportunity.Invoke(e); }
    void InterstitialShow(const std::string& adUnitId) { OnInterstitialShow.Invoke(adUnitId); }
    void InterstitialAdOpened(const AdSuccessEvent& e) { OnInterstitialAdOpened.Invoke(e); }
    void InterstitialShowed(const AdSuccessEvent& e) { OnInterstitialShowed.Invoke(e); }
    void InterstitialClicked(const AdSuccessEvent& e) { OnInterstitialClicked.Invoke(e); }
    void InterstitialShowFinishedSuccess(const AdSuccessEvent& e) {
        OnInterstitialShowFinishedSuccess.Invoke(e);
    }
    void InterstitialShowFinishedFailed(const AdErrorEvent& e) { OnInterstitialShowFinishedFailed.Invoke(e); }
    void InterstitialImpression(const AdSuccessEvent& e, const AdInfo& info) {
        OnInterstitialImpression.Invoke(e, info);
    }

    void RewardedLoadRequested() { OnRewardedLoadRequested.Invoke(); }
    void RewardedLoadFinishedSuccess(const AdSuccessEvent& e) { OnRewardedLoadFinishedSuccess.Invoke(e); }
    void RewardedLoadFinishedFail(const AdErrorEvent& e) { OnRewardedLoadFinishedFail.Invoke(e); }
    void RewardedMissedOpportunity(const AdErrorEvent& e) { OnRewardedMissedOpportunity.Invoke(e); }
    void RewardedShow(const std::string& adUnitId) { OnRewardedShow.Invoke(adUnitId); }
    // Raises nothing: marks the show as started.
    void RewardedShowStarted();
    void RewardedAdOpened(const AdSuccessEvent& e);
    void RewardedShowed(const AdSuccessEvent& e) { OnRewardedShowed.Invoke(e); }
    void RewardedClicked(const AdSuccessEvent& e) { OnRewardedClicked.Invoke(e); }
    void RewardEarned(const AdSuccessEvent& e);
    // Keeps IsRewardEarned for the manager to read.
    void RewardedShowFinishedSuccess(const AdSuccessEvent& e);
    void RewardedShowFinishedFail(const AdErrorEvent& e);
    void RewardedImpression(const AdSuccessEvent& e, const AdInfo& info) {
        OnRewardedImpression.Invoke(e, info);
    }

    void AppOpenLoadRequested() { OnAppOpenLoadRequested.Invoke(); }
    void AppOpenLoadFinishedSuccess(const AdSuccessEvent& e) { OnAppOpenLoadFinishedSuccess.Invoke(e); }
    void AppOpenLoadFinishedFail(const AdErrorEvent& e) { OnAppOpenLoadFinishedFail.Invoke(e); }
    void AppOpenMissedOpportunity(const AdErrorEvent& e) { OnAppOpenMissedOpportunity.Invoke(e); }
    void AppOpenShow(const std::string& adUnitId) { OnAppOpenShow.Invoke(adUnitId); }
    void AppOpenOpened(const AdSuccessEvent& e) { OnAppOpenOpened.Invoke(e); }
    void AppOpenShowed(const AdSuccessEvent& e) { OnAppOpenShowed.Invoke(e); }
    void AppOpenClicked(const AdSuccessEvent& e) { OnAppOpenClicked.Invoke(e); }
    void AppOpenShowFinishedSuccess(const AdSuccessEvent& e) { OnAppOpenShowFinishedSuccess.Invoke(e); }
    void AppOpenShowFinishedFailed(const AdErrorEvent& e) { OnAppOpenShowFinishedFailed.Invoke(e); }
    void AppOpenImpression(const AdSuccessEvent& e, const AdInfo& info) {
        OnAppOpenImpression.Invoke(e, info);
    }

protected:
    AdPlatformBase(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
        : PlatformBase(monoHandler, std::move(settings)) {}
};

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
