/*
 * Stands in for an ad service by logging each call and playing shows out locally. Initialize
 * creates placeholder views when the settings ask for them and reports ready before it returns.
 * Each full-screen show raises its shown event and then goes through OpenOrFinish, which either
 * leaves the ending to the view or finishes on the spot. Subscribers thus get their closing event
 * in both setups.
 */
#include "sdk/core/ads/DummyAdPlatform.h"

#include <utility>

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::Ads {

DummyAdPlatform::DummyAdPlatform(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings)
    : AdPlatformBase(monoHandler, std::move(settings)) {}

void DummyAdPlatform::SetPlatformID(const std::string& platformId) {
    DummyCallLog::Log("SetPlatformID", platformId);
    platformId_ = platformId;
}

void DummyAdPlatform::SetIsAdQualityInitialized(bool initialized) {
    DummyCallLog::Log("SetIsAdQualityInitialized", initialized);
    isAdQualityInitialized_ = initialized;
}

void DummyAdPlatform::Initialize(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("Initialize", consentStatus);
    ConsentStatus = consentStatus;
    // The views have to exist before InitializeFinished raises its event, since a subscriber may
    // ask for availability from inside its handler.
    if (Settings && Settings->ShowDummyAds) {
        bannerView_.emplace(AdType::Banner, Settings->DummyBannerTemplate);
        interstitialView_.emplace(AdType::Interstitial, Settings->DummyInterstitialTemplate);
        rewardedView_.emplace(AdType::Rewarded, Settings->DummyRewardedTemplate);
        appOpenView_.emplace(AdType::AppOpen, Settings->DummyAppOpenTemplate);
    }
    InitializeFinished();
}

void DummyAdPlatform::DataSharableChanged(const DataCollection::UnifiedConsentStatus& consentStatus) {
    DummyCallLog::Log("DataSharableChanged", consentStatus);
}

void DummyAdPlatform::SetUserId(const std::string& userId) {
    DummyCallLog::Log("SetUserId", userId);
}

void DummyAdPlatform::OnApplicationPause(bool pause, bool fromSdk) {
    DummyCallLog::Log("OnApplicationPause", pause, fromSdk);
}

void DummyAdPlatform::ShowDebugger() {
    DummyCallLog::Log("ShowDebugger");
}

void DummyAdPlatform::OnRemoteConfigLoaded() {
    DummyCallLog::Log("OnRemoteConfigLoaded");
}

void DummyAdPlatform::LoadBanner() {
    DummyCallLog::Log("LoadBanner");
}

void DummyAdPlatform::ShowBanner() {
    DummyCallLog::Log("ShowBanner");
    if (auto* view = BannerView()) view->Show();
}

void DummyAdPlatform::HideBanner() {
    DummyCallLog::Log("HideBanner");
    if (auto* view = BannerView()) view->Hide();
}

float DummyAdPlatform::GetBannerHeight() {
    DummyCallLog::Log("GetBannerHeight");
    return 0.0f;
}

// Raises neither a success nor a failure, so no retry is set off; availability depends on the view
// instead.
void DummyAdPlatform::LoadInterstitial() {
    DummyCallLog::Log("LoadInterstitial");
}

bool DummyAdPlatform::IsInterstitialAvailable(const std::string& adUnitId) {
    DummyCallLog::Log("IsInterstitialAvailable", adUnitId);
    // The unit id is logged but does not affect the answer.
    return IsInitialized && InterstitialView() != nullptr;
}

void DummyAdPlatform::ShowInterstitial() {
    DummyCallLog::Log("ShowInterstitial");
    const AdSuccessEvent e = DummyEvent(AdType::Interstitial);
    InterstitialShowed(e);
    // The event is captured by value because the view may close long after this call has returned.
    OpenOrFinish(InterstitialView(), nullptr, [this, e] { InterstitialShowFinishedSuccess(e); });
}

void DummyAdPlatform::LoadRewarded() {
    DummyCallLog::Log("LoadRewarded");
}

bool DummyAdPlatform::IsRewardedAvailable(const std::string& adUnitId) {
    DummyCallLog::Log("IsRewardedAvailable", adUnitId);
    return IsInitialized && RewardedView() != nullptr;
}

void DummyAdPlatform::ShowRewarded() {
    DummyCallLog::Log("ShowRewarded");
    const AdSuccessEvent e = DummyEvent(AdType::Rewarded);
    // Must come before OpenOrFinish: without a view the reward and the close happen inside that
    // call, and clearing the flag later would lose the reward.
    RewardedShowStarted();
    RewardedShowed(e);
    OpenOrFinish(
        RewardedView(), [this, e] { RewardEarned(e); }, [this, e] { RewardedShowFinishedSuccess(e); });
}

void DummyAdPlatform::LoadAppOpen() {
    DummyCallLog::Log("LoadAppOpen");
}

bool DummyAdPlatform::IsAppOpenAvailable() {
    DummyCallLog::Log("IsAppOpenAvailable");
    return IsInitialized && AppOpenView() != nullptr;
}

void DummyAdPlatform::ShowAppOpen() {
    DummyCallLog::Log("ShowAppOpen");
    const AdSuccessEvent e = DummyEvent(AdType::AppOpen);
    AppOpenShowed(e);
    OpenOrFinish(AppOpenView(), nullptr, [this, e] { AppOpenShowFinishedSuccess(e); });
}

void DummyAdPlatform::SetSegment(const std::string& key, const std::string& value) {
    DummyCallLog::Log("SetSegment", key, value);
}

// onWatched may be empty, as for interstitials, but onClosed is called unchecked and must be set.
void DummyAdPlatform::OpenOrFinish(DummyAdView* view, std::function<void()> onWatched,
                                   std::function<void()> onClosed) {
    if (view != nullptr) {
        view->Open(std::move(onWatched), std::move(onClosed));
        return;
    }
    // The reward goes first because the close is when the manager reads it.
    if (onWatched) onWatched();
    onClosed();
}

// Carries no price or placement, just the format and the id from SetPlatformID.
AdSuccessEvent DummyAdPlatform::DummyEvent(Ads::AdType adType) const {
    return AdSuccessEvent("", adType, "", std::nullopt, "", platformId_);
}

}  // namespace Kelmwick::DaduzidozURE::Core::Ads
