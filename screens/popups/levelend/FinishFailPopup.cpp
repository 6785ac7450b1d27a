/*
 * Ties the parts of the fail popup together: the panel that offers to play on, the home and retry
 * panel, the offer banner and the gold display. The parts do not call each other; they raise
 * events that this class subscribes to in Awake and turns into closing, changing panels or
 * continuing the level. Giving up leads from the first panel to the second, while a purchase in
 * the banner ends the offer and continues the level. Each part is optional and is skipped when its
 * reference is empty.
 */
#include "screens/popups/levelend/FinishFailPopup.h"

#include "core/logging/AppLog.h"
#include "economy/currency/CurrencyWidget.h"
#include "engine/ui/UiRect.h"
#include "screens/popups/levelend/BannerOfferUIController.h"
#include "screens/popups/levelend/FinishFailCoinPlayOnSubPanel.h"
#include "screens/popups/levelend/FinishFailHomeRetrySubPanel.h"
#include "screens/popups/levelend/LevelFailRequests.h"

namespace UI::Popups::LevelFail {

void FinishFailPopup::Awake() {
    AFinishFailPopup::Awake();
    if (FinishFailCoinPlayOnSubPanel* panel = coinPlayOnSubPanelSubPanel.Get()) {
        panel->Initialize();
        Subscribe(panel->RequestClosePopup, [this] { UI_Close(); });
        Subscribe(panel->RequestFailCompletely, &FinishFailPopup::OnRequestFailCompletely);
    }
    if (FinishFailHomeRetrySubPanel* panel = homeRetrySubPanel.Get()) {
        panel->Initialize();
        Subscribe(panel->RequestClosePopup, [this] { UI_Close(); });
    }
    if (BannerOfferUIController* banner = bannerOfferUIController.Get())
        Subscribe(banner->RequestIAPKeepPlaying, &FinishFailPopup::OnRequestKeepPlaying);
    // Remembered before any banner update moves the panel, as it is the place to return to when a
    // banner is active.
    if (Engine::UI::UiRect* panel = panelTransform.Get()) defaultPanelPosition_ = panel->AnchoredPosition();
}

void FinishFailPopup::On_UIOpen() {
    AFinishFailPopup::On_UIOpen();
    GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Giving up in an earlier opening may have left this panel shown, so each opening starts with
    // it hidden and the offer to play on in front.
    if (FinishFailHomeRetrySubPanel* panel = homeRetrySubPanel.Get()) panel->Hide();
    if (FinishFailCoinPlayOnSubPanel* panel = coinPlayOnSubPanelSubPanel.Get()) {
        panel->Hide();
        panel->Show(FinishFailCoinPlayOnSubPanel::IsRewardedContinueOffered());
    }
    if (Currency::CurrencyWidget* gold = currencyWidget.Get()) gold->UpdateData();
    if (BannerOfferUIController* banner = bannerOfferUIController.Get()) banner->TryShow();
}

void FinishFailPopup::On_UIClose() {
    AFinishFailPopup::On_UIClose();
    if (FinishFailCoinPlayOnSubPanel* panel = coinPlayOnSubPanelSubPanel.Get()) panel->StopAnimations();
    if (BannerOfferUIController* banner = bannerOfferUIController.Get()) banner->Dispose();
}

void FinishFailPopup::OnBannerStateUpdated(bool isActive) {
    AFinishFailPopup::OnBannerStateUpdated(isActive);
    Engine::UI::UiRect* panel = panelTransform.Get();
    if (panel == nullptr) return;
    // Without a banner only y changes and x is kept; with one the remembered position is set
    // whole. Neither adds to the current position, so repeated updates do not make the panel
    // drift.
    panel->SetAnchoredPosition(isActive
                                   ? defaultPanelPosition_
                                   : Engine::Vector2{panel->AnchoredPosition().x, noBannerPanelYPosition});
}

void FinishFailPopup::OnRequestFailCompletely() {
    // The offer goes first: once the level is given up, a pack could no longer continue it.
    if (BannerOfferUIController* banner = bannerOfferUIController.Get()) banner->DisableOffer();
    if (FinishFailHomeRetrySubPanel* panel = homeRetrySubPanel.Get()) panel->ShowWithAnimation();
}

void FinishFailPopup::OnRequestKeepPlaying() {
    // A pack was bought: the level goes on, and a rewarded answer still under way is dropped. A level
    // already let go stays lost (the pack's contents are the player's all the same).
    if (FinishFailCoinPlayOnSubPanel* panel = coinPlayOnSubPanelSubPanel.Get()) {
        // Returning here leaves the popup open, so the player still chooses between home and
        // retry.
        if (!panel->IsOffering()) {
            ::Common::AppLog::Info("FinishFailPopup: the level was let go; the pack continues nothing",
                                   "OnRequestKeepPlaying");
            return;
        }
        // Ends the offer before the level continues, so that a rewarded answer arriving later
        // cannot continue it a second time.
        panel->EndOffer();
    }
    // Also reached when there is no play-on panel; the purchase then continues the level without a
    // check.
    UI_Close();
    LevelFailRequests::Continue(GameSystem::Gameplay::GameplayStartActionDetail::continue_with_iap);
}

}  // namespace UI::Popups::LevelFail
