#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/ads/AdPlatformBase.h"
#include "sdk/core/ads/DummyAdView.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

// The ad platform when no ad module is installed. Every operation writes a debug line. With the
// settings' ShowDummyAds it keeps one placeholder view per format (from the settings' templates);
// a full-screen show then waits for its view, otherwise it completes at once, watched.
class DummyAdPlatform final : public AdPlatformBase {
public:
    DummyAdPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings);

    std::string PlatformID() const override { return platformId_; }
    void SetPlatformID(const std::string& platformId) override;
    bool IsAdQualityInitialized() const override { return isAdQualityInitialized_; }
    void SetIsAdQualityInitialized(bool initialized) override;
    void Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) override;
    void SetUserId(const std::string& userId) override;
    void OnApplicationPause(bool pause, bool fromSdk) override;
    void ShowDebugger() override;
    void OnRemoteConfigLoaded() override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    float GetBannerHeight() override;
    void LoadInterstitial() override;
    bool IsInterstitialAvailable(const std::string& adUnitId) override;
    void ShowInterstitial() override;
    void LoadRewarded() override;
    bool IsRewardedAvailable(const std::string& adUnitId) override;
    void ShowRewarded() override;
    void LoadAppOpen() override;
    bool IsAppOpenAvailable() override;
    void ShowAppOpen() override;
    void SetSegment(const std::string& key, const std::string& value) override;

    // The placeholder views; empty unless ShowDummyAds was on at initialisation.
    DummyAdView* BannerView() { return Get(bannerView_); }
    DummyAdView* InterstitialView() { return Get(interstitialView_); }
    DummyAdView* RewardedView() { return Get(rewardedView_); }
    DummyAdView* AppOpenView() { return Get(appOpenView_); }

private:
    static DummyAdView* Get(std::optional<DummyAdView>& view) { return view ? &*view : nullptr; }
    AdSuccessEvent DummyEvent(Ads::AdType adType) const;
    // A full-screen show waits for its view; without one it is watched and closed at once.
    static void OpenOrFinish(DummyAdView* view, std::function<void()> onWatched,
                             std::function<void()> onClosed);

    std::string platformId_ = "Dummy";
    bool isAdQualityInitialized_ = false;
    std::optional<DummyAdView> bannerView_;
    std::optional<DummyAdView> interstitialView_;
    std::optional<DummyAdView> rewardedView_;
    std::optional<DummyAdView> appOpenView_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
