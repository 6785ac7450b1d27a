/*
 * Builds the offer strip's object tree in code and registers the templates for its cards and dots.
 * Build makes the fade group, the paged scroll view and the dot row, and wires them into the
 * controller, which gets the card and dot templates by name only. The content and the dot row
 * therefore start empty, and Register has to have run before those names can be made into objects.
 * The size constants tie the pieces together, since one page and one card share a size.
 */
#include "screens/popups/levelend/BannerOfferUITemplate.h"

#include <string>

#include "economy/store/BannerOfferBundleItem.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/popups/levelend/BannerOfferUIController.h"
#include "screens/popups/levelend/OfferBannersScrollRect.h"
#include "screens/store/BundleCardViews.h"
#include "ui/framework/AdvancedImage.h"
#include "ui/widgets/ScrollRectWithEvents.h"

namespace UI::Popups::LevelFail {

namespace {

using Engine::UI::UiRect;
using UI::Windows::MainMenu::StorePanel::BannerOfferBundleItem;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;

// With centred rects the strip spans -210 to 210 in height. The pages, 330 high and raised by 40,
// take -125 to 205, and the dots, 30 high at -175, take -190 to -160, which leaves a gap of 35
// between them.
constexpr Engine::Vector2 kStripSize{900.0f, 420.0f};
// Used for both the viewport and the card, so that exactly one card fills the view; changing it
// for one alone would break the paging.
constexpr Engine::Vector2 kPageSize{900.0f, 330.0f};
constexpr float kScrollY = 40.0f;
constexpr float kPaginationY = -175.0f;
constexpr Engine::Vector2 kDotSize{30.0f, 30.0f};
constexpr float kDotSpacing = 20.0f;
constexpr Engine::Vector2 kTooltipSize{260.0f, 80.0f};
// The two page colours are the same white and differ only in opacity.
constexpr Engine::Color kActivePageColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color kInactivePageColor{1.0f, 1.0f, 1.0f, 0.35f};

// The mask, the scroll view and the pager all sit on the viewport object; the pager is returned
// because Build also takes the content rect from it.
OfferBannersScrollRect* AddScroll(Engine::Transform* parent) {
    UiRect* view = Views::AddRect("OfferScroll", parent, kPageSize);
    view->SetAnchoredPosition({0.0f, kScrollY});
    Engine::GameObject* object = view->GetGameObject();
    // Clear, but it takes the drags that start between the cards.
    object->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color::Clear());
    // The content grows wider than the viewport, so the neighbouring cards have to be clipped.
    object->AddComponent<Engine::UI::RectMask>();
    auto* scroll = object->AddComponent<::UI::Widgets::ScrollRectWithEvents>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // The pager snaps: the content never glides on or springs past an end.
    scroll->SetMovement(Engine::UI::ScrollView::MovementType::Clamped);
    scroll->SetInertia(false);

    // One page wide per card, from the left end.
    UiRect* content = Views::AddRect("Content", view, {});
    // Anchored to the viewport's left edge and stretched over its height: the zero size delta
    // keeps the height equal to the viewport's, and the left pivot makes the content grow to the
    // right only.
    content->SetAnchorMin({0.0f, 0.0f});
    content->SetAnchorMax({0.0f, 1.0f});
    content->SetPivot({0.0f, 0.5f});
    content->SetSizeDelta({0.0f, 0.0f});
    auto* row = content->GetGameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    // The row only places the cards; each keeps its own kPageSize, which one page per card depends
    // on.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetAlignment(Engine::UI::ChildAlignment::MiddleLeft);
    // The width follows the cards: three of them at 900 give 2700, as no spacing is set on the
    // row.
    content->GetGameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->SetHorizontalFit(
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);

    auto* pager = object->AddComponent<OfferBannersScrollRect>();
    pager->scrollRect = scroll;
    pager->failOfferScrollContent = content;
    return pager;
}

// The dots keep their own size and gather round the middle: three of them take 3 * 30 + 2 * 20 =
// 130 of the 900 width.
UiRect* AddPagination(Engine::Transform* parent) {
    UiRect* dots = Views::AddRect("Pagination", parent, {kStripSize.x, kDotSize.y});
    dots->SetAnchoredPosition({0.0f, kPaginationY});
    auto* row = dots->GetGameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(kDotSpacing);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    return dots;
}

using UI::Windows::MainMenu::StorePanel::ToolTipSpriteData;
using UI::Windows::MainMenu::StorePanel::ToolTipType;

// The name becomes part of the sprite paths: "Yellow" loads "UI/Icons/Tooltip_Yellow_Side" and
// "UI/Icons/Tooltip_Yellow_Center", so a new look needs both sprites under that pattern.
ToolTipSpriteData TooltipLook(const std::string& name, Engine::Color fontColor) {
    return {Engine::Resources::LoadSprite("UI/Icons/Tooltip_" + name + "_Side"),
            Engine::Resources::LoadSprite("UI/Icons/Tooltip_" + name + "_Center"), fontColor};
}

// Made without a parent, because it is the builder of a template and not a card of one particular
// strip.
Engine::GameObject* BuildBundleItem() {
    UiRect* card = Views::AddRect(BannerOfferUITemplate::BundleItemTemplate, nullptr, kPageSize);
    // The card's face takes the drags that start on it, for the scroll above.
    card->GetGameObject()->AddComponent<Engine::UI::Image>()->SetColor(
        Engine::Color{0.16f, 0.2f, 0.42f, 1.0f});
    auto* item = card->GetGameObject()->AddComponent<BannerOfferBundleItem>();
    ::UI::Popups::Store::BundleCardViews::AddBundleCard(*item, *card);

    UiRect* tooltip = Views::AddRect("FreeReviveTooltip", card, kTooltipSize);
    // Gives (450 - 130, 165) = (320, 165): the tooltip's right edge meets the card's at 450 and
    // its middle lies on the card's top edge.
    tooltip->SetAnchoredPosition({kPageSize.x / 2.0f - kTooltipSize.x / 2.0f, kPageSize.y / 2.0f});
    const Engine::Vector2 side{kTooltipSize.y / 2.0f, kTooltipSize.y};
    // The left end is added first, so index 0 of the list is the left image and index 1 the right
    // one.
    for (const float x : {-1.0f, 1.0f}) {
        Engine::UI::Image* image = Views::AddImage(x < 0.0f ? "Left" : "Right", tooltip, side);
        // The ends are 40 wide and sit at -110 and 110, flush with the tooltip's edges at -130 and
        // 130. The centre piece fills the 260 - 80 = 180 between them.
        image->Rect()->SetAnchoredPosition({x * (kTooltipSize.x - side.x) / 2.0f, 0.0f});
        item->freeReviveLeftRightImages.emplace_back(image);
    }
    item->freeReviveCenterImage =
        Views::AddImage("Center", tooltip, {kTooltipSize.x - 2.0f * side.x, kTooltipSize.y});
    item->text = Views::AddTerm("Label", tooltip, {}, kTooltipSize, "BannerOffer/FreeRevive");
    item->text->SetRaycastTarget(false);
    item->freeReviveRoot = tooltip;
    // Each tooltip type carries its sprites together with a font colour, so text and background
    // change as a pair.
    item->toolTipSpriteTable = {{ToolTipType::Yellow, TooltipLook("Yellow", {0.35f, 0.2f, 0.0f, 1.0f})},
                                {ToolTipType::LightBlue, TooltipLook("LightBlue", {0.0f, 0.2f, 0.4f, 1.0f})}};
    return card->GetGameObject();
}

Engine::GameObject* BuildPaginationDot() {
    UiRect* dot = Views::AddRect(BannerOfferUITemplate::PaginationDotTemplate, nullptr, kDotSize);
    dot->GetGameObject()->AddComponent<UI::Common::AdvancedImage>()->SetRaycastTarget(false);
    return dot->GetGameObject();
}

}  // namespace

// The names registered here are the ones Build stores in the strip; both read the same constants,
// so they cannot drift apart.
void BannerOfferUITemplate::Register() {
    Engine::Templates::Register(BundleItemTemplate, &BuildBundleItem);
    ::UI::Popups::Store::BundleCardViews::RegisterBoosterCell();
    Engine::Templates::Register(PaginationDotTemplate, &BuildPaginationDot);
}

BannerOfferUIController* BannerOfferUITemplate::Build(Engine::Transform* parent) {
    Engine::UI::CanvasGroup* group = Views::AddFadeGroup("BannerOffer", parent, kStripSize);
    // The cast is unchecked: it relies on AddFadeGroup making its object with a UiRect as the
    // transform.
    auto* root = static_cast<UiRect*>(group->GetTransform());
    auto* strip = group->GetGameObject()->AddComponent<BannerOfferUIController>();
    strip->canvasGroup = group;
    strip->allRoot = root;
    strip->bannerOfferPrefab = BundleItemTemplate;
    strip->paginationPrefab = PaginationDotTemplate;
    strip->activePageColor = kActivePageColor;
    strip->inActivePageColor = kInactivePageColor;
    // Only a default; a caller that wants another place sets it after Build returns.
    strip->bannerOfferNoBannerYPosition = 0.0f;
    OfferBannersScrollRect* pager = AddScroll(root);
    strip->failOfferScrollRect = pager;
    strip->bannerOffersRoot = pager->failOfferScrollContent.Get();
    strip->paginationRoot = AddPagination(root);
    return strip;
}

}  // namespace UI::Popups::LevelFail
