/*
 * Makes, orders and shows the cards of one store placement. CreateOrUpdateSection adds missing
 * cards, first offers with their own templates and then the placement's entries, refreshes them
 * and has UpdateView sort them, check their visibility and rebuild the layouts. Cards are found
 * again by product id and stay in uiItems_ when their entry goes; they then sort behind the listed
 * ones. A finished purchase opens the completed popup and hands it the steps to run: close the
 * store, run the action, change the menu page and show the rewards.
 */
#include "economy/store/StoreAreaSection.h"

#include <algorithm>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/delayedcall/MicroDelayedCall.h"
#include "core/logging/AppLog.h"
#include "core/managers/AppManagerBase.h"
#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "economy/store/AStoreUIItem.h"
#include "economy/store/StoreUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/UiRect.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/iap/IAPManager.h"
#include "ui/signals/MenuSignals.h"
#include "ui/signals/ScreenSignals.h"
#include "ui/widgets/BasicVerticalLayoutAndSizeFitter.h"

namespace UI::Popups::Store {

namespace {

using Kelmwick::DaduzidozURE::Core::DaduzidozURE;
using Kelmwick::DaduzidozURE::Core::IAP::StoreItemInfo;
using Vantor::Utils::Signals;
using Windows::MainMenu::StorePanel::StoreUtils;

// The pack's active layout entry inside its period.
bool TryGetActiveEntry(const std::string& productId, StoreItemInfo& entry) {
    auto* iap = DaduzidozURE::IAP();
    return iap != nullptr && iap->TryGetStoreItem(productId, entry, false);
}

// Whether the first goes before the second: by the sort type among items with active entries (ties keep
// their order), and those without an active entry after them.
bool Precedes(StoreAreaSection::SortType sortType, const StoreAreaSection::StoreUIItem& first,
              const StoreAreaSection::StoreUIItem& second) {
    // With A listed and B not, A precedes B and B does not precede A; with neither listed both
    // ways give false, which the sort takes as a tie.
    const bool firstListed = StoreUtils::DoesProductIdExist(first.ProductId(), false);
    const bool secondListed = StoreUtils::DoesProductIdExist(second.ProductId(), false);
    if (firstListed != secondListed) return firstListed;
    return firstListed && StoreAreaSection::CompareIAPItem(sortType, first, second) < 0;
}

// Gives -1, 0 or 1 using operator< alone; callers swap the arguments for a descending order.
template <class T>
int Ascending(T first, T second) {
    return first < second ? -1 : (second < first ? 1 : 0);
}

}  // namespace

void StoreAreaSection::Show(std::string screenName, std::function<void()> purchaseAction) {
    // Cards made here still get the previous screen name; the loop below gives them the new one.
    if (uiItems_.empty()) CreateOrUpdateSection();
    screenName_ = std::move(screenName);
    purchaseAction_ = std::move(purchaseAction);
    for (const auto& item : uiItems_)
        if (StoreUIItem* live = item.Get()) live->UpdateScreenName(screenName_);
    // No sorting on show: the order was settled when the section was last updated.
    UpdateView(false);
}

void StoreAreaSection::StoreInfoUpdated(const std::vector<std::string>& placements) {
    // An empty list counts as a change to every placement.
    if (placements.empty() ||
        std::find(placements.begin(), placements.end(), placementId) != placements.end())
        CreateOrUpdateSection();
}

void StoreAreaSection::CreateOrUpdateSection() {
    // Offers go first, so a product that is both an offer and in the placement gets the offer's
    // template; the second step then finds its card and makes no other.
    CreateOrUpdateOfferItems();
    CreateOrUpdateMarketItems();
    // Cards that existed before were returned untouched by the steps above, so the new store info
    // reaches them here.
    for (const auto& item : uiItems_)
        if (StoreUIItem* live = item.Get()) live->OnStoreInfoUpdated();
    UpdateView(true);
}

void StoreAreaSection::CreateOrUpdateOfferItems() {
    for (const auto& [productId, offerTemplate] : offerStoreItemDictionary)
        if (StoreUtils::DoesProductIdExist(productId, false))
            FindOrCreateStoreUIItem(productId, true, offerTemplate);
}

void StoreAreaSection::CreateOrUpdateMarketItems() {
    auto* iap = DaduzidozURE::IAP();
    std::vector<StoreItemInfo> entries;
    if (iap == nullptr || !iap->TryGetStoreItemsWithPlacement(placementId, entries, false)) return;
    for (const StoreItemInfo& entry : entries) FindOrCreateStoreUIItem(entry.key, false, itemTemplate);
}

StoreAreaSection::StoreUIItem* StoreAreaSection::FindItem(const std::string& productId) const {
    for (const auto& item : uiItems_)
        if (StoreUIItem* live = item.Get(); live != nullptr && live->ProductId() == productId) return live;
    return nullptr;
}

StoreAreaSection::StoreUIItem* StoreAreaSection::FindOrCreateStoreUIItem(
    const std::string& productId, bool isCustomOffer, const Engine::TemplateRef& template_) {
    // For a product that has a card, the template and isCustomOffer are ignored.
    if (StoreUIItem* existing = FindItem(productId)) return existing;
    if (!StoreUtils::DoesProductIdExist(productId, true)) return nullptr;
    if (!Engine::Templates::Contains(template_.Name())) {
        ::Common::AppLog::Error(
            "The store item template '" + template_.Name() + "' of " + productId + " is not registered",
            "FindOrCreateStoreUIItem");
        return nullptr;
    }
    auto* item =
        Engine::Templates::Instantiate(template_.Name(), container.Get())->GetComponent<StoreUIItem>();
    if (item == nullptr) {
        ::Common::AppLog::Error("The store item template '" + template_.Name() + "' has no store item",
                                "FindOrCreateStoreUIItem");
        return nullptr;
    }
    // Named by its product, so that each card's price button has a path of its own.
    item->GetGameObject()->SetName(productId);
    // Gives the card the product id that FindItem compares, so the next update finds it instead of
    // making another.
    item->Initialize(productId, screenName_, isCustomOffer,
                     std::make_shared<GameSystem::Data::DiffInfo>(GameSystem::Enum::DiffReason::store_iap,
                                                                  GameSystem::Enum::DiffReasonAction::buy));
    // The card lives under the section and goes before it: its event needs no unsubscribing.
    item->OnItemPurchased.Add(this, &StoreAreaSection::StoreUIItem_OnItemPurchased);
    uiItems_.emplace_back(item);
    return item;
}

void StoreAreaSection::UpdateView(bool willSortItems) {
    if (willSortItems) {
        SortItems();
        // The index is the place in the whole list, hidden cards included.
        for (size_t i = 0; i < uiItems_.size(); ++i)
            if (StoreUIItem* item = uiItems_[i].Get()) item->SetSectionIndex(static_cast<int>(i));
    }
    // Visibility comes before the layouts, which would otherwise be sized for the old set of
    // cards; the inner list is rebuilt before the section's own layout.
    CheckVisibilities();
    if (Engine::UI::UiRect* items = container.Get())
        if (auto* itemsLayout =
                items->GetGameObject()->GetComponent<Widgets::BasicVerticalLayoutAndSizeFitter>())
            itemsLayout->Rebuild();
    if (Widgets::BasicVerticalLayoutAndSizeFitter* layout = layoutGroup.Get()) layout->Rebuild();
}

void StoreAreaSection::CheckVisibilities() {
    for (const auto& item : uiItems_)
        if (StoreUIItem* live = item.Get()) live->CheckVisibility();
}

// Needs the IAP service to exist, which SortItems checks before calling. The first list with this
// placement decides; no list, or one with SortType::None, means low to high price.
StoreAreaSection::SortType StoreAreaSection::SectionSortType() const {
    for (const auto& list : DaduzidozURE::IAP()->StoreInfo().storeItemLists)
        if (list.placement == placementId)
            return list.sort != SortType::None ? list.sort : SortType::LowToHighPrice;
    return SortType::LowToHighPrice;
}

void StoreAreaSection::SortItems() {
    auto* iap = DaduzidozURE::IAP();
    // Without any item lists the cards keep their present order.
    if (iap == nullptr || iap->StoreInfo().storeItemLists.empty()) return;
    const SortType sortType = SectionSortType();
    // Stable, by a strict order: items the rule does not tell apart keep their order.
    std::stable_sort(uiItems_.begin(), uiItems_.end(), [sortType](const auto& first, const auto& second) {
        const StoreUIItem* a = first.Get();
        const StoreUIItem* b = second.Get();
        // Dead references go last; two of them give false, as a strict order needs.
        if (a == nullptr || b == nullptr) return a != nullptr;
        return Precedes(sortType, *a, *b);
    });
}

// Negative when the first goes before the second, 0 when either has no active entry. For
// HighToLowPrice with 5 and 2, Ascending(2, 5) gives -1, so the 5 leads.
int StoreAreaSection::CompareIAPItem(SortType sortType, const StoreUIItem& first, const StoreUIItem& second) {
    StoreItemInfo firstEntry;
    StoreItemInfo secondEntry;
    if (!TryGetActiveEntry(first.ProductId(), firstEntry) ||
        !TryGetActiveEntry(second.ProductId(), secondEntry))
        return 0;
    switch (sortType) {
        case SortType::HighToLowPrice:
            return Ascending(secondEntry.iapConfig.usdPrice, firstEntry.iapConfig.usdPrice);
        case SortType::LowToHighPrice:
            return Ascending(firstEntry.iapConfig.usdPrice, secondEntry.iapConfig.usdPrice);
        case SortType::HighToLowNumber:
            return Ascending(second.SortNumber(), first.SortNumber());
        case SortType::LowToHighNumber:
            return Ascending(first.SortNumber(), second.SortNumber());
        default:
            return 0;
    }
}

void StoreAreaSection::StoreUIItem_OnItemPurchased(StoreUIItem* item, const RewardMetas& metas,
                                                   bool /*flag*/) {
    std::shared_ptr<GameSystem::Data::DiffInfo> diffInfo = item != nullptr ? item->DiffInfo() : nullptr;
    // Copied now, so a later Show with another action does not change this purchase's; the
    // callback captures nothing of the section itself and can outlive it.
    std::function<void()> purchaseAction = purchaseAction_;
    Signals::Get<UI::Common::OpenPurchaseCompletedPopup>().Dispatch(
        [metas, diffInfo = std::move(diffInfo), purchaseAction = std::move(purchaseAction)] {
            Signals::Get<UI::Common::RequestStorePopupClose>().Dispatch();
            if (purchaseAction) purchaseAction();
            // The page changes only in the menu state; the close request and the action above do
            // not depend on it.
            const auto* app = GameSystem::Managers::AppManagerBase::Instance();
            if (app != nullptr && app->CurrentAppState() == GameSystem::Managers::AppState::Menu) {
                Signals::Get<::Common::NavigationMenuItemClickedSignal>().Dispatch(MenuPageAfterPurchase);
                Signals::Get<::Common::MainMenuScrollValueChangedSignal>().Dispatch(MenuScrollAfterPurchase);
            }
            // The purchase granted the rewards already; the counters and reward controllers only show them.
            ::Utils::MicroDelayedCall::MicroDelayedCall::DelayedCall(0.0f, [metas, diffInfo] {
                // Put off by a delayed call, so the close and navigation signals go out first;
                // metas and diffInfo are captured by copy, since the outer callback may be gone by
                // then.
                for (const auto& meta : metas) {
                    const auto* reward = meta != nullptr ? meta->RewardData().get() : nullptr;
                    // Entries without a reward are skipped, and reward types other than the two
                    // below send nothing.
                    if (reward == nullptr) continue;
                    if (reward->RewardType() == GameSystem::Enum::RewardType::NonConsumable)
                        Signals::Get<::Common::NonConsumableEarnedGiven>().Dispatch(meta, diffInfo);
                    else if (reward->RewardType() == GameSystem::Enum::RewardType::Consumable)
                        Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, diffInfo);
                }
                // Sent once, after the loop has announced the rewards, and also when there were
                // none.
                Signals::Get<::Common::InstantRunRewards>().Dispatch();
            });
        });
}

}  // namespace UI::Popups::Store
