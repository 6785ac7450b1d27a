/*
 * Keeps the store's sections current and animates the panels around them. Awake subscribes to the
 * events that can change what is on sale; their handlers pass the change on to the live sections
 * and then rebuild the content layout, as section heights may differ afterwards. OnShown gives the
 * sections the screen name and purchase action before the opening animation starts. OpenAnimate
 * and CloseAnimate share sequence_, so starting one stops the other.
 */
#include "economy/store/StoreArea.h"

#include <utility>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "economy/store/StoreAreaSection.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "ui/widgets/BasicVerticalLayoutAndSizeFitter.h"

namespace UI::Popups::Store {

namespace {

using Kelmwick::DaduzidozURE::Core::DaduzidozURE;
using Vantor::Utils::Signals;

constexpr float kOpenFadeSeconds = 0.2f;
constexpr float kOpenTopPanelSeconds = 0.15f;
constexpr float kOpenGoldPanelDelay = 0.05f;
constexpr float kOpenGoldPanelSeconds = 0.25f;
constexpr float kCloseFadeSeconds = 0.15f;
constexpr float kCloseTopPanelSeconds = 0.1f;

}  // namespace

template <class Action>
void StoreArea::ForEachSection(Action action) const {
    for (const auto& section : sections)
        if (StoreAreaSection* live = section.Get()) action(*live);
}

void StoreArea::Awake() {
    AIndependentUIPanel::Awake();
    // A missing service only costs its own events; the signals below are still subscribed.
    if (auto* iap = DaduzidozURE::IAP()) {
        Subscribe(iap->OnInitialized, [this] { CreateOrUpdateStoreArea(); });
        Subscribe(iap->OnAdditionalProductsFetched, [this] { CreateOrUpdateStoreArea(); });
        Subscribe(iap->OnStoreInfoUpdated, &StoreArea::IAP_OnStoreInfoUpdated);
    }
    if (auto* remote = DaduzidozURE::RemoteConfig())
        Subscribe(remote->OnLoadingCompleted, [this] { CreateOrUpdateStoreArea(); });
    Subscribe(Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager::OnRestoreFinished,
              [this] { CreateOrUpdateStoreArea(); });
    Subscribe(Signals::Get<GameSystem::Gameplay::GameplayFinished>(), &StoreArea::OnGameplayFinished);
    Subscribe(Signals::Get<GameSystem::Modules::InAppPurchasing::PurchaseIAPProductSucceeded>(),
              &StoreArea::OnPurchaseIAPProductSucceeded);
}

void StoreArea::OnShown() {
    const StoreAreaProperties& properties = *Properties();
    ForEachSection([&](StoreAreaSection& section) {
        section.Show(properties.ScreenName(), properties.PurchaseAction());
    });
    // Runs after the sections have been shown, since their visible cards decide the height.
    UpdateContentHeight();
    OpenAnimate();
}

void StoreArea::OnHidden() {
    // Resets the scroll on hiding, so the next opening does not start where the last one was left.
    if (Engine::UI::ScrollView* scroll = storeScroll.Get()) scroll->SetNormalizedPosition({0.0f, 1.0f});
}

void StoreArea::CreateOrUpdateStoreArea() {
    ForEachSection([](StoreAreaSection& section) { section.CreateOrUpdateSection(); });
    UpdateContentHeight();
}

void StoreArea::IAP_OnStoreInfoUpdated(const std::vector<std::string>& placements) {
    ForEachSection([&](StoreAreaSection& section) { section.StoreInfoUpdated(placements); });
    UpdateContentHeight();
}

void StoreArea::OnGameplayFinished(bool success, std::shared_ptr<GameSystem::Gameplay::GameplayResultData>) {
    // A lost level changes nothing here. After a won one no cards are made or sorted, only their
    // visibility is checked again.
    if (!success) return;
    ForEachSection([](StoreAreaSection& section) { section.CheckVisibilities(); });
    UpdateContentHeight();
}

void StoreArea::OnPurchaseIAPProductSucceeded(std::string, std::string, bool) {
    CreateOrUpdateStoreArea();
}

void StoreArea::UpdateContentHeight() {
    if (Widgets::BasicVerticalLayoutAndSizeFitter* layout = contentLayoutGroup.Get()) layout->Rebuild();
}

void StoreArea::OpenAnimate() {
    // A sequence still running would go on moving the same panels against the new one.
    sequence_.Kill();
    sequence_ = Engine::Tweens::Sequence();
    if (Engine::UI::CanvasGroup* group = bg.Get()) {
        // Each element is put at its starting value before its tween is added, so it begins there
        // even if the last animation was cut short.
        group->SetAlpha(0.0f);
        sequence_.Then(Engine::UiTweens::Fade(*group, 1.0f, kOpenFadeSeconds));
    }
    if (Engine::UI::UiRect* top = topPanel.Get()) {
        top->SetAnchoredPosition({top->AnchoredPosition().x, TopPanelHiddenY});
        sequence_.AlongWith(Engine::UiTweens::AnchorPosY(*top, TopPanelShownY, kOpenTopPanelSeconds));
    }
    if (Engine::UI::UiRect* gold = goldPanel.Get()) {
        gold->SetAnchoredPosition({gold->AnchoredPosition().x, GoldPanelHiddenY});
        // Starting at 0.05 s and lasting 0.25 s, this ends at 0.3 s, later than the 0.2 s fade.
        sequence_.At(kOpenGoldPanelDelay,
                     Engine::UiTweens::AnchorPosY(*gold, GoldPanelShownY, kOpenGoldPanelSeconds)
                         .SetEase(Engine::Ease::OutBack));
    }
    sequence_.LinkTo(*this);
}

void StoreArea::CloseAnimate(std::function<void()> onComplete) {
    sequence_.Kill();
    sequence_ = Engine::Tweens::Sequence();
    if (Engine::UI::CanvasGroup* group = bg.Get()) {
        // Closing starts from the fully open look, even when it interrupts an opening; the gold
        // panel gets no tween of its own.
        group->SetAlpha(1.0f);
        sequence_.Then(Engine::UiTweens::Fade(*group, 0.0f, kCloseFadeSeconds));
    }
    if (Engine::UI::UiRect* top = topPanel.Get()) {
        top->SetAnchoredPosition({top->AnchoredPosition().x, TopPanelShownY});
        sequence_.AlongWith(Engine::UiTweens::AnchorPosY(*top, TopPanelHiddenY, kCloseTopPanelSeconds));
    }
    // The callback holds the area weakly: if the area is gone, Hide is skipped but onComplete
    // still runs.
    const Engine::WeakRef<StoreArea> self(this);
    sequence_.OnComplete([self, onComplete = std::move(onComplete)] {
        // Hidden first, so that onComplete runs after the area has been told to hide.
        if (StoreArea* area = self.Get()) area->Hide();
        if (onComplete) onComplete();
    });
    sequence_.LinkTo(*this);
}

}  // namespace UI::Popups::Store
