/*
 * Ties one store pack to its product: Initialize binds the id, listens for price updates and fills
 * the view from the layout entry. A press on the price button locks the item and hands the
 * purchase to the handler controller; the answer comes back through a callback or a signal, and
 * either one unlocks it. The lock flag and the known-price flag together decide whether the button
 * takes presses, so a price update and a purchase answer may arrive in either order.
 */
#include "economy/store/AStoreUIItem.h"

#include <utility>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/PurchaseSignals.h"
#include "economy/buttons/IAPPriceButton.h"
#include "economy/purchasing/IAPManager.h"
#include "economy/purchasing/IAPPurchaseHandlerController.h"
#include "economy/signals/RewardScreenSignals.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"
#include "sdk/core/iap/ProductInfo.h"

namespace UI::Windows::MainMenu::StorePanel {

namespace {

using GameSystem::Modules::InAppPurchasing::IAPProductMeta;
using GameSystem::Modules::InAppPurchasing::IAPPurchaseHandlerController;
using Kelmwick::DaduzidozURE::Core::DaduzidozURE;

}  // namespace

AStoreUIItem::~AStoreUIItem() {
    // Before Initialize the id is empty and no listener has been added, so there is nothing to
    // remove.
    if (!productId_.empty())
        IAPPurchaseHandlerController::RemoveListenerToProductUpdated(productId_, this,
                                                                     &AStoreUIItem::OnIAPProductUpdated);
}

void AStoreUIItem::Awake() {
    if (Buttons::IAPPriceButton* button = iapPriceButton.Get())
        Subscribe(button->OnClick(), &AStoreUIItem::OnBuyButtonClicked);
}

void AStoreUIItem::Initialize(std::string productId, std::string screenName, bool isCustomOffer,
                              std::shared_ptr<GameSystem::Data::DiffInfo> diffInfo) {
    // The id is stored first because the listener, the visibility check and the layout lookup
    // below all read it.
    productId_ = std::move(productId);
    screenName_ = std::move(screenName);
    isCustomOffer_ = isCustomOffer;
    diffInfo_ = std::move(diffInfo);
    IAPPurchaseHandlerController::AddListenerToProductUpdated(productId_, this,
                                                              &AStoreUIItem::OnIAPProductUpdated);
    CheckVisibility();
    OnInitialized();
    OnStoreInfoUpdated();
}

void AStoreUIItem::OnIAPInitialized() {
    CheckVisibility();
    OnInitialized();
}

int AStoreUIItem::SortNumber() const {
    return storeItemInfo_ ? storeItemInfo_->visualData.sortNumber : 0;
}

void AStoreUIItem::OnBuyButtonClicked() {
    if (isPurchasing_) return;
    // Locked before the request goes out, so that an answer sent during the Purchase call itself
    // is already heard and unlocks the button.
    LockPurchase();
    // The answer can arrive after this item is destroyed; the callbacks then find the weak
    // reference empty and do nothing.
    const Engine::WeakRef<AStoreUIItem> self(this);
    IAPPurchaseHandlerController::Purchase(
        productId_, screenName_, diffInfo_,
        [self](const RewardMetas& metas, bool flag) {
            if (AStoreUIItem* item = self.Get()) item->OnPurchased(metas, flag);
        },
        [self] {
            if (AStoreUIItem* item = self.Get()) item->OnPurchaseFailed();
        });
}

void AStoreUIItem::OnPurchased(const RewardMetas& metas, bool flag) {
    // Unlocked before the event, so a listener finds the item ready for another purchase.
    UnlockPurchase();
    OnItemPurchased.Invoke(this, metas, flag);
}

void AStoreUIItem::OnPurchaseFailed() {
    UnlockPurchase();
    PurchaseItemFailed.Invoke();
}

void AStoreUIItem::OnIAPProductUpdated(IAPProductMeta meta) {
    priceKnown_ = true;
    // A price arriving during a purchase updates the text but leaves the button locked;
    // UnlockPurchase enables it later, since the price is now known.
    if (Buttons::IAPPriceButton* button = iapPriceButton.Get())
        button->SetButtonPrice(meta.Price, meta.CurrencyCode, !isPurchasing_);
}

void AStoreUIItem::OnStoreInfoUpdated() {
    auto* iap = DaduzidozURE::IAP();
    // Read into a local, so a failed lookup leaves the stored entry untouched.
    StoreItemInfo entry;
    if (iap == nullptr || !iap->TryGetStoreItem(productId_, entry, false)) return;
    storeItemInfo_ = std::move(entry);
    std::shared_ptr<Kelmwick::DaduzidozURE::Core::IAP::ProductInfo> product;
    if (GameSystem::Modules::InAppPurchasing::IAPManager::TryGetProductInfo(productId_, product))
        OnIAPProductUpdated(GameSystem::Modules::InAppPurchasing::IAPManager::MetaOf(*product));
    UpdateVisuals(*storeItemInfo_);
}

bool AStoreUIItem::IsVisible() const {
    return IAPPurchaseHandlerController::CheckPrerequisites(productId_);
}

void AStoreUIItem::CheckVisibility() {
    GetGameObject()->SetActive(IsVisible());
}

void AStoreUIItem::SetSectionIndex(int index) {
    // The stored index starts at -1, so a first call with 0 still places the item and notifies the
    // subclass; a second call with 0 does nothing.
    if (index == sectionIndex_) return;
    GetTransform()->SetSiblingIndex(index);
    sectionIndex_ = index;
    OnSectionIndexChanged();
}

void AStoreUIItem::LockPurchase() {
    isPurchasing_ = true;
    if (Buttons::IAPPriceButton* button = iapPriceButton.Get()) button->SetInteractable(false);
    // A refused start calls neither callback, nor does a purchase bought through a feature: the cancelled
    // popup or the completion is their answer.
    refusedAnswer_ = Vantor::Utils::Signals::Get<::UI::Common::OpenPurchaseCancelledPopup>().Subscribe(
        [this](auto) { UnlockPurchase(); });
    completedAnswer_ =
        Vantor::Utils::Signals::Get<GameSystem::Modules::InAppPurchasing::PurchaseIAPProductSucceeded>()
            .Subscribe([this](auto, auto, auto) { UnlockPurchase(); });
}

// May run twice for one purchase, by signal and by callback; the second run changes nothing unless
// a new purchase has started in between.
void AStoreUIItem::UnlockPurchase() {
    isPurchasing_ = false;
    refusedAnswer_ = {};
    completedAnswer_ = {};
    if (Buttons::IAPPriceButton* button = iapPriceButton.Get()) button->SetInteractable(priceKnown_);
}

}  // namespace UI::Windows::MainMenu::StorePanel
