#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/TemplateRef.h"
#include "engine/objects/WeakRef.h"
#include "sdk/core/iap/StoreEnums.h"

namespace Engine::UI {
class UiRect;
}  // namespace Engine::UI

namespace GameSystem::Data {
class DiffInfo;
class RewardSignalMeta;
}  // namespace GameSystem::Data

namespace UI::Widgets {
class BasicVerticalLayoutAndSizeFitter;
}  // namespace UI::Widgets

namespace UI::Windows::MainMenu::StorePanel {
class AStoreUIItem;
}  // namespace UI::Windows::MainMenu::StorePanel

namespace UI::Popups::Store {

// The packs of one placement of the store layout, plus the custom offer cards configured for it,
// sorted by the layout's rule for that placement. Items are made once and kept; those whose
// prerequisites fail are hidden. After a purchase it opens the purchase-completed popup, whose close
// runs the store's follow-up.
class StoreAreaSection : public Engine::Component {
public:
    using StoreUIItem = Windows::MainMenu::StorePanel::AStoreUIItem;
    using SortType = Kelmwick::DaduzidozURE::Core::IAP::SortType;
    // The menu page and scroll position the menu returns to after a purchase.
    static constexpr int32_t MenuPageAfterPurchase = 2;
    static constexpr float MenuScrollAfterPurchase = 0.5f;

    // Set by the template builder.
    std::string placementId;
    Engine::WeakRef<Engine::UI::UiRect> container;
    Engine::WeakRef<Widgets::BasicVerticalLayoutAndSizeFitter> layoutGroup;
    Engine::TemplateRef itemTemplate;
    // Product key to the template of its custom offer card, in order.
    std::vector<std::pair<std::string, Engine::TemplateRef>> offerStoreItemDictionary;

    void Show(std::string screenName, std::function<void()> purchaseAction);
    // An empty list, or one naming this placement, rebuilds the section.
    void StoreInfoUpdated(const std::vector<std::string>& placements);
    void CreateOrUpdateSection();
    void UpdateView(bool willSortItems);
    void CheckVisibilities();
    void SortItems();

    // In display order after the last sort.
    const std::vector<Engine::WeakRef<StoreUIItem>>& Items() const { return uiItems_; }

    // Orders two items by the sort type: negative when first goes before second, positive when after,
    // 0 when the type gives them no order (equal keys, an item without an active entry, an unknown
    // type).
    static int CompareIAPItem(SortType sortType, const StoreUIItem& first, const StoreUIItem& second);

private:
    void CreateOrUpdateOfferItems();
    void CreateOrUpdateMarketItems();
    StoreUIItem* FindOrCreateStoreUIItem(const std::string& productId, bool isCustomOffer,
                                         const Engine::TemplateRef& itemTemplate);
    StoreUIItem* FindItem(const std::string& productId) const;
    SortType SectionSortType() const;
    using RewardMetas = std::vector<std::shared_ptr<GameSystem::Data::RewardSignalMeta>>;
    void StoreUIItem_OnItemPurchased(StoreUIItem* item, const RewardMetas& metas, bool flag);

    std::vector<Engine::WeakRef<StoreUIItem>> uiItems_;
    std::string screenName_;
    std::function<void()> purchaseAction_;
};

}  // namespace UI::Popups::Store
