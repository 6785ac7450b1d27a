/*
 * Decides between banner shown and banner hidden, and tells both the game, through
 * BannerStateUpdated, and the SDK. A no-ads purchase and a show request lead to ForceCheckBanner,
 * which reads the application state and passes it to ShowBannerByAppState; a hide request skips
 * that rule. Without an SDK ad manager the signal still goes out and only the SDK call is dropped.
 */
#include "sdk/binding/ads/BannerAdController.h"

#include "core/managers/AppManagerBase.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/utils/Extensions.h"
#include "features/unlock/UnlockConditionsToBeOrd.h"
#include "sdk/binding/ads/AdRemoteConfig.h"
#include "sdk/binding/ads/NoAdsPack.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/ads/AdManager.h"
#include "ui/framework/ScreenId.h"

namespace SDKBinding::Ads {

namespace {

using GameSystem::Managers::AppState;
using Vantor::Utils::Signals;
using Sdk = Kelmwick::DaduzidozURE::Core::DaduzidozURE;

void AnnounceBanner(bool shown) {
    Signals::Get<::Common::BannerStateUpdated>().Dispatch(shown);
}

void HideSdkBanner() {
    if (auto* ads = Sdk::Ads()) ads->HideBanner();
}

void AnnounceAndHideBanner() {
    AnnounceBanner(false);
    HideSdkBanner();
}

void ShowSdkBanner(UI::ScreenId screen) {
    AnnounceBanner(true);
    if (auto* ads = Sdk::Ads()) ads->ShowBanner(::Common::Extensions::ToSnakeCaseString(screen));
}

}  // namespace

BannerAdController::BannerAdController() {
    // Listeners get one "hidden" announcement during construction, before this object subscribes
    // to anything.
    Lock();
    noAdsPurchased_ = Signals::Get<::Common::NoAdsPurchased>().Subscribe([this] { ForceCheckBanner(); });
    requestShowBanner_ =
        Signals::Get<::Common::RequestShowBanner>().Subscribe([this] { ForceCheckBanner(); });
    requestHideBanner_ =
        Signals::Get<::Common::RequestHideBanner>().Subscribe(&AnnounceAndHideBanner);
}

void BannerAdController::ForceCheckBanner() {
    const auto* app = GameSystem::Managers::AppManagerBase::Instance();
    // Without an application object the state is None, which matches neither show case below and
    // so ends in hiding.
    ShowBannerByAppState(app != nullptr ? app->CurrentAppState() : AppState::None);
}

void BannerAdController::ForceHideBanner() {
    HideSdkBanner();
    AnnounceBanner(false);
}

void BannerAdController::ShowBannerByAppState(AppState state) {
    if (isLocked_ || !Available()) return;
    const bool noAds = OwnsNoAdsPack();
    if (state == AppState::Gameplay && AdRemoteConfig::IsInGameBannerAdsActive && !noAds)
        return ShowSdkBanner(UI::ScreenId::GameplayWindow);
    if (state == AppState::Menu && AdRemoteConfig::IsInMenuBannerAdsActive && !noAds)
        return ShowSdkBanner(UI::ScreenId::HomePanel);
    // Also reached when just one placement is off: in Menu with the menu switch false and the
    // in-game switch true, the banner is hidden.
    AnnounceAndHideBanner();
}

bool BannerAdController::Available() const {
    return AdRemoteConfig::IsInMenuBannerAdsActive || AdRemoteConfig::IsInGameBannerAdsActive;
}

std::shared_ptr<GameSystem::UnlockSystem::UnlockConditionsToBeOrd> BannerAdController::UnlockConditions()
    const {
    return AdRemoteConfig::GetBannerAdsUnlockConditions();
}

void BannerAdController::Unlock() {
    // Must come before the check, which returns at once while the lock is set.
    isLocked_ = false;
    ForceCheckBanner();
}

void BannerAdController::Lock() {
    isLocked_ = true;
    AnnounceAndHideBanner();
}

}  // namespace SDKBinding::Ads
