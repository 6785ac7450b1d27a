#pragma once

namespace Engine {
class Transform;
}  // namespace Engine

namespace UI::Popups::LevelFail {

class BannerOfferUIController;

// The fail popup's offer strip, built in code: "BannerOffer" (its fade group and root) holding the
// paged "OfferScroll" (viewport, "Content" with one card per offer) and the "Pagination" dots under it.
// The templates "BannerOfferBundleItem" (one offer's bundle card, named by its product once made, its
// "PriceButton" a direct child, the free-revive tooltip over its corner), the booster cell and
// "BannerOfferPaginationDot" are registered for the cards and dots the strip creates when it is shown.
class BannerOfferUITemplate {
public:
    static constexpr const char* BundleItemTemplate = "BannerOfferBundleItem";
    static constexpr const char* PaginationDotTemplate = "BannerOfferPaginationDot";

    static void Register();
    // Builds the strip under `parent`, centred on it. Called inside a template build, the caller may
    // still move the strip's root (allRoot) and set bannerOfferNoBannerYPosition before the build
    // closes: the strip records its root's place with a banner when it wakes.
    static BannerOfferUIController* Build(Engine::Transform* parent);
};

}  // namespace UI::Popups::LevelFail
