/*
 * Builds, animates and tears down the strip of offer cards. TryShow checks the switch and the
 * manager, replaces cards and dots through PrepareOffers and starts the fade-in, whose completion
 * makes the strip pressable. From then on the cards' events drive it: a buy press stops the idle
 * pager, a failed purchase starts it again, and a finished one raises RequestIAPKeepPlaying and
 * dispatches the rewards. The fade-in and the hide tween work on the same canvas group, so
 * starting one kills the other. Awake has to run before TryShow, since it creates the pagination.
 */
#include "screens/popups/levelend/BannerOfferUIController.h"

#include <utility>

#include "core/data/RewardSignalMeta.h"
#include "core/logging/AppLog.h"
#include "core/managers/AppManagerBase.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "economy/offers/BannerOfferManager.h"
#include "economy/store/BannerOfferBundleItem.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "screens/popups/levelend/FinishFailPagination.h"
#include "screens/popups/levelend/OfferBannersScrollRect.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Popups::LevelFail {

namespace {

using GameSystem::Modules::BannerOfferSystem::BannerOfferManager;
using UI::Windows::MainMenu::StorePanel::BannerOfferBundleItem;
using UI::Windows::MainMenu::StorePanel::ToolTipType;
using Vantor::Utils::Signals;

// Counted from TryShow, the strip stays invisible for 0.25 s, is fully visible at 0.25 + 0.3 =
// 0.55 s and only then takes presses.
constexpr float kFadeInDelay = 0.25f;
constexpr float kFadeInDuration = 0.3f;
constexpr float kHideDuration = 0.4f;

// Inactive at once, so that the strip's layout no longer counts it, and gone at the end of the frame.
void DestroyCopy(Engine::Component* copy) {
    // The lists hold weak references, so a copy that is already gone arrives here as null.
    if (copy == nullptr) return;
    copy->GetGameObject()->SetActive(false);
    Engine::Destroy(copy->GetGameObject());
}

// A copy of a template under `parent`, or null (with an error line) when the template is unknown.
template <class T>
T* InstantiateCopy(const std::string& templateName, Engine::Transform* parent) {
    if (!Engine::Templates::Contains(templateName)) {
        ::Common::AppLog::Error("The offer strip's template \"" + templateName + "\" is not registered",
                                "BannerOffer");
        return nullptr;
    }
    return Engine::Templates::Instantiate(templateName, parent)->GetComponent<T>();
}

}  // namespace

// Defined here, where FinishFailPagination is a complete type: the header only declares it, and
// the unique_ptr needs the full type to delete it.
BannerOfferUIController::BannerOfferUIController() = default;
BannerOfferUIController::~BannerOfferUIController() = default;

void BannerOfferUIController::Awake() {
    Subscribe(Signals::Get<::Common::AllManagersInitialized>(),
              &BannerOfferUIController::OnAllManagersInitialized);
    Subscribe(Signals::Get<::Common::BannerStateUpdated>(), &BannerOfferUIController::OnBannerStateUpdated);
    failPagination_ = std::make_unique<FinishFailPagination>(activePageColor, inActivePageColor);
    // The pager receives a plain pointer to the pagination, which this strip owns. The object is
    // created once and kept across showings; only its items are replaced.
    if (OfferBannersScrollRect* scroll = failOfferScrollRect.Get()) scroll->Initialize(failPagination_.get());
    diffInfo_ = std::make_shared<GameSystem::Data::DiffInfo>(
        GameSystem::Enum::DiffReason::level_fail, GameSystem::Enum::DiffReasonAction::banner_offer);
    // Read once, before a banner signal can move the root, so this stays the position used with a
    // banner. Whoever places the strip has to do so before it wakes.
    if (Engine::UI::UiRect* root = allRoot.Get()) defaultAnchoredPosition_ = root->AnchoredPosition();
}

void BannerOfferUIController::OnDestroy() {
    Dispose();
}

void BannerOfferUIController::OnAllManagersInitialized() {
    bannerOfferManager_ = GameSystem::Managers::AppManagerBase::TryGetManager<BannerOfferManager>();
}

void BannerOfferUIController::TryShow() {
    Engine::UI::UiRect* root = allRoot.Get();
    if (root == nullptr) return;
    if (!BannerOfferManager::CanShowBannerOffer()) {
        root->GetGameObject()->SetActive(false);
        return;
    }
    // A strip made after the start-up (a popup built late, a reload) heard no AllManagersInitialized.
    if (bannerOfferManager_.Get() == nullptr) OnAllManagersInitialized();
    if (bannerOfferManager_.Get() == nullptr) {
        ::Common::AppLog::Error("There is no banner offer manager; the offer strip stays hidden",
                                "BannerOffer");
        root->GetGameObject()->SetActive(false);
        return;
    }
    root->GetGameObject()->SetActive(true);
    PrepareOffers();
    PlayAppearAnimation();
}

// Relies on TryShow having found the manager. The pager is told the page count from the ids, as
// the cards are only added afterwards.
void BannerOfferUIController::PrepareOffers() {
    for (const auto& offer : activeOffers_) DestroyCopy(offer.Get());
    activeOffers_.clear();
    const std::vector<std::string> ids = bannerOfferManager_->GetOfferProductIds();
    PreparePagination(ids.size());
    if (OfferBannersScrollRect* scroll = failOfferScrollRect.Get())
        scroll->Prepare(static_cast<int>(ids.size()));
    for (const std::string& id : ids) AddOffer(id);
}

void BannerOfferUIController::PreparePagination(size_t offerCount) {
    for (const auto& dot : activePaginationImages_) DestroyCopy(dot.Get());
    activePaginationImages_.clear();
    Engine::UI::UiRect* dotsRoot = paginationRoot.Get();
    // A single page needs no dots: with one offer the dots' root is switched off and the
    // pagination gets an empty list, with two offers it gets two dots.
    const bool showDots = offerCount >= 2 && dotsRoot != nullptr;
    if (dotsRoot != nullptr) dotsRoot->GetGameObject()->SetActive(showDots);
    if (showDots) {
        for (size_t i = 0; i < offerCount; ++i) {
            auto* dot = InstantiateCopy<UI::Common::AdvancedImage>(paginationPrefab, dotsRoot);
            if (dot != nullptr) activePaginationImages_.emplace_back(dot);
        }
    }
    // Runs for an empty list too, so that the pagination is not left with the dots of the previous
    // showing.
    failPagination_->SetPaginationItems(activePaginationImages_);
}

void BannerOfferUIController::AddOffer(const std::string& productId) {
    auto* offer = InstantiateCopy<BannerOfferBundleItem>(bannerOfferPrefab, bannerOffersRoot.Get());
    if (offer == nullptr) return;
    // Named after its product, so that each card's buy button has a path of its own.
    offer->GetGameObject()->SetName(productId);
    offer->Initialize(productId, ScreenName, false, diffInfo_);
    offer->SetReviveToolTipType(productId == BannerOfferManager::StarterPackProductId ? ToolTipType::LightBlue
                                                                                      : ToolTipType::Yellow);
    // The card lives under the strip and goes before it: its events need no unsubscribing.
    offer->BuyButtonClicked.Add(this, &BannerOfferUIController::OnBuyButtonClicked);
    offer->OnItemPurchased.Add(this, &BannerOfferUIController::OnBundleItemPurchased);
    offer->PurchaseItemFailed.Add(this, &BannerOfferUIController::OnPurchaseItemFailed);
    activeOffers_.emplace_back(offer);
}

void BannerOfferUIController::PlayAppearAnimation() {
    Engine::UI::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) return;
    // Presses stay blocked until the completion below runs, so a card cannot be bought while it is
    // still invisible.
    group->SetInteractable(false);
    for (const auto& offer : activeOffers_)
        if (BannerOfferBundleItem* item = offer.Get()) item->Hide();
    // A hide still under way would fade the new strip out again.
    failOfferHideTween_.Kill();
    fadeInTween_.Kill();
    group->SetAlpha(0.0f);
    // The completion goes through a weak reference, so it ends quietly if the strip is gone by
    // then.
    const Engine::WeakRef<BannerOfferUIController> self(this);
    fadeInTween_ = Engine::UiTweens::Fade(*group, 1.0f, kFadeInDuration)
                       .SetDelay(kFadeInDelay)
                       .SetEase(Engine::Ease::OutSine)
                       .OnComplete([self] {
                           BannerOfferUIController* strip = self.Get();
                           if (strip == nullptr) return;
                           for (const auto& offer : strip->activeOffers_)
                               if (BannerOfferBundleItem* item = offer.Get())
                                   item->PlayFreeReviveAppearAnimation();
                           if (Engine::UI::CanvasGroup* fadeGroup = strip->canvasGroup.Get())
                               fadeGroup->SetInteractable(true);
                       });
}

// The alpha is not reset first, so a strip caught halfway through its fade-in goes out from there.
// The root stays active, at alpha 0 and not interactable, until TryShow runs again.
void BannerOfferUIController::HideViewWithAnim(float delay) {
    Engine::UI::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) return;
    group->SetInteractable(false);
    // A fade-in still under way would make the fading strip interactable again when it ends.
    fadeInTween_.Kill();
    failOfferHideTween_.Kill();
    failOfferHideTween_ =
        Engine::UiTweens::Fade(*group, 0.0f, kHideDuration).SetDelay(delay).SetEase(Engine::Ease::OutSine);
}

void BannerOfferUIController::DisableOffer() {
    HideViewWithAnim(0.0f);
    StopIdlePager();
}

// Runs on the popup's closing and again on destruction, so it has to bear repetition. The
// pagination is null if Awake never ran. Cards and dots stay until the next PrepareOffers replaces
// them.
void BannerOfferUIController::Dispose() {
    failOfferHideTween_.Kill();
    fadeInTween_.Kill();
    if (failPagination_ != nullptr) failPagination_->Dispose();
    if (OfferBannersScrollRect* scroll = failOfferScrollRect.Get()) scroll->Dispose();
}

void BannerOfferUIController::RequestKeepPlaying() {
    RequestIAPKeepPlaying.Invoke();
}

void BannerOfferUIController::OnBannerStateUpdated(bool isActive) {
    Engine::UI::UiRect* root = allRoot.Get();
    if (root == nullptr) return;
    // Only the y changes: with a default of (40, 300) and a no-banner y of 125, false gives (40,
    // 125) and true gives (40, 300) again. The result comes from the stored default, not the
    // present position, so repeated signals do not add up.
    root->SetAnchoredPosition(
        isActive ? defaultAnchoredPosition_
                 : Engine::Vector2{defaultAnchoredPosition_.x, bannerOfferNoBannerYPosition});
}

void BannerOfferUIController::OnBuyButtonClicked() {
    StopIdlePager();
}

// Reverses StopIdlePager: the permission is given back first, then the idle paging is started anew
// with its delay.
void BannerOfferUIController::OnPurchaseItemFailed() {
    OfferBannersScrollRect* scroll = failOfferScrollRect.Get();
    if (scroll == nullptr) return;
    scroll->SetCanPlayIdle(true);
    scroll->StartDelayedIdleAnimation();
}

void BannerOfferUIController::OnBundleItemPurchased(
    UI::Windows::MainMenu::StorePanel::AStoreUIItem*,
    const std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>>& rewardMetas,
    bool /*isRestored*/) {
    RequestKeepPlaying();
    // The purchase layer granted the pack; the counters only catch up, without flying icons.
    for (const auto& meta : rewardMetas) {
        if (meta == nullptr) continue;
        // A new meta around the same reward data and position: the last argument suppresses the
        // flying icons, and the sender's own metas stay as they were.
        Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(
            std::make_shared<GameSystem::Data::RewardSignalMeta>(meta->RewardData(), meta->Position(), true),
            diffInfo_);
    }
}

// Withdraws the permission as well as ending the current run, so the pager stays still while a
// purchase is pending or the strip fades out.
void BannerOfferUIController::StopIdlePager() {
    OfferBannersScrollRect* scroll = failOfferScrollRect.Get();
    if (scroll == nullptr) return;
    scroll->SetCanPlayIdle(false);
    scroll->StopIdle();
}

}  // namespace UI::Popups::LevelFail
