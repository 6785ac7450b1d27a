#pragma once

namespace Engine {
class GameObject;
}  // namespace Engine

namespace UI::Popups::Store {

// The store's templates: "StoreArea" (the independent piece: its top and gold panels, and a vertical
// scroll of the sections "bundles", whose custom offer "remove_ads" is the no-ads card, and "gold"), the
// cards "StoreBundleItem", "StoreLineItem" and "NoAdsStoreButton" (each named by its product id once
// made, its "PriceButton" a direct child), the booster cell, "StorePopup" (the area's container and its
// "CloseButton" as direct children of the root) and the menu page "StorePanel".
class StoreTemplates {
public:
    static constexpr const char* BundleItemTemplate = "StoreBundleItem";
    static constexpr const char* LineItemTemplate = "StoreLineItem";
    static constexpr const char* NoAdsButtonTemplate = "NoAdsStoreButton";
    static constexpr const char* BundlesPlacement = "bundles";
    static constexpr const char* GoldPlacement = "gold";

    static void Register();
    static Engine::GameObject* BuildStoreArea();
    static Engine::GameObject* BuildStorePopup();
    static Engine::GameObject* BuildStorePanel();
};

}  // namespace UI::Popups::Store
