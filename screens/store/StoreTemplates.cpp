/*
 * Builds the store's UI trees in code and registers the builders by template name, so that screens
 * and sections can be made on demand. A builder creates a root, adds the component that runs it,
 * hangs child rects underneath and writes their pointers into the component's fields; those fields
 * are what joins layout to behaviour. The store area refers to its cards by template name and
 * holds no card itself, so the names have to be registered before cards are made. Positions are
 * derived from shared constants, so changing one size can move several pieces.
 */
#include "screens/store/StoreTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "economy/buttons/IAPPriceButton.h"
#include "economy/store/NoAdsStoreButton.h"
#include "economy/store/StoreArea.h"
#include "economy/store/StoreAreaSection.h"
#include "economy/store/StoreBundleItem.h"
#include "economy/store/StoreLineItem.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/menu/MainMenuTemplates.h"
#include "screens/store/BundleCardViews.h"
#include "screens/store/StorePanel.h"
#include "screens/store/StorePopup.h"
#include "ui/widgets/BasicVerticalLayoutAndSizeFitter.h"
#include "ui/widgets/GoldIndicator.h"

namespace UI::Popups::Store {

namespace {

namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
using Engine::UI::UiRect;
using Widgets::BasicVerticalLayoutAndSizeFitter;

// Shared by the cards, the sections and their titles, which keeps their edges in line. On a
// 1080-wide screen it leaves 120, or 60 on either side of the centred column.
constexpr float kCardWidth = 960.0f;
// Small enough that both sections of the shipped layout fit on a 1080 x 1920 screen without scrolling.
constexpr Engine::Vector2 kBundleCardSize{kCardWidth, 260.0f};
constexpr Engine::Vector2 kLineSize{kCardWidth, 120.0f};
constexpr float kPanelHeight = 100.0f;
constexpr float kTitleHeight = 50.0f;
constexpr float kSpacing = 10.0f;
// The gold panel's slot centre, under the top panel's (whose shown centre is 115 below the top).
constexpr float kGoldSlotY = -215.0f;
constexpr Engine::Vector2 kCloseButtonSize{110.0f, 110.0f};
// Also the face of the bundle cards, so recolouring the area's background recolours them too.
constexpr Engine::Color kAreaColor{0.12f, 0.10f, 0.26f, 0.96f};
constexpr Engine::Color kLineColor{0.20f, 0.30f, 0.50f, 1.0f};
// Ordered from small to large: BuildLineItem fills goldSprites in this order, so an index there is
// a position in this list.
constexpr const char* kGoldPiles[] = {"UI/Icons/Store_GoldPile_Small", "UI/Icons/Store_GoldPile_Medium",
                                      "UI/Icons/Store_GoldPile_Large"};

// Along the top edge, full width, its anchored y the distance of its pivot from that edge.
UiRect* AddTopStrip(std::string name, Engine::Transform* parent, float height) {
    // With the anchors spread from left to right, the width of 0 adds nothing to the parent's
    // width. The middle pivot means that a y of -215 with a height of 100 covers 165 to 265 below
    // the edge.
    UiRect* rect = Views::AddRect(std::move(name), parent, {0.0f, height});
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    return rect;
}

BasicVerticalLayoutAndSizeFitter* AddColumn(Engine::GameObject& object, float spacing) {
    auto* column = object.AddComponent<BasicVerticalLayoutAndSizeFitter>();
    column->spacing = spacing;
    column->childAnchor = {0.5f, 1.0f};
    return column;
}

// Makes two nested columns: the outer one stacks the title above the Items rect, the inner one
// stacks the cards put into Items. The itemTemplate is the section's usual card; an offer listed
// in offerStoreItemDictionary gets its own.
StoreAreaSection* AddSection(std::string name, Engine::Transform* content, std::string placement,
                             std::string title, Engine::TemplateRef itemTemplate) {
    UiRect* rect = Views::AddRect(std::move(name), content, {kCardWidth, 0.0f});
    auto* section = rect->GetGameObject()->AddComponent<StoreAreaSection>();
    section->placementId = std::move(placement);
    section->layoutGroup = AddColumn(*rect->GetGameObject(), kSpacing);
    Views::AddTerm("Title", rect, {}, {kCardWidth, kTitleHeight}, std::move(title))->SetRaycastTarget(false);
    UiRect* items = Views::AddRect("Items", rect, {kCardWidth, 0.0f});
    AddColumn(*items->GetGameObject(), kSpacing);
    // Cards go under Items and not under the section, so walking the container's children meets
    // cards and not the title.
    section->container = items;
    section->itemTemplate = std::move(itemTemplate);
    return section;
}

// A line card's price button, at its right end.
Buttons::IAPPriceButton* AddLinePriceButton(UiRect* card) {
    // 960 / 2 - 130 = 350 right of the card's centre, 130 in from its right edge. The no-ads card
    // can share this because it has the same kLineSize.
    return BundleCardViews::AddPriceButton(card, {kLineSize.x / 2.0f - 130.0f, 0.0f});
}

// A card's root, its face taking the drags that start on it, for the scroll.
UiRect* AddCardRoot(const char* name, Engine::Vector2 size, Engine::Color color) {
    UiRect* card = Views::AddRect(name, nullptr, size);
    card->GetGameObject()->AddComponent<Engine::UI::Image>()->SetColor(color);
    return card;
}

Engine::GameObject* BuildBundleItem() {
    UiRect* card = AddCardRoot(StoreTemplates::BundleItemTemplate, kBundleCardSize, kAreaColor);
    auto* item = card->GetGameObject()->AddComponent<Windows::MainMenu::StorePanel::StoreBundleItem>();
    // The item is passed by reference, so its component has to be on the card before the contents
    // are built.
    BundleCardViews::AddBundleCard(*item, *card);
    return card->GetGameObject();
}

Engine::GameObject* BuildLineItem() {
    UiRect* card = AddCardRoot(StoreTemplates::LineItemTemplate, kLineSize, kLineColor);
    auto* item = card->GetGameObject()->AddComponent<Windows::MainMenu::StorePanel::StoreLineItem>();
    Engine::UI::Image* pile = Views::AddImage("Image", card, {100.0f, 100.0f});
    // -960 / 2 + 80 = -400 from the centre, at the opposite end from the price button at +350.
    pile->Rect()->SetAnchoredPosition({-kLineSize.x / 2.0f + 80.0f, 0.0f});
    item->image = pile;
    for (const char* sprite : kGoldPiles) item->goldSprites.push_back(Engine::Resources::LoadSprite(sprite));
    Engine::UI::TextLabel* amount = Views::AddText("RewardText", card, {300.0f, 80.0f}, "");
    amount->SetRaycastTarget(false);
    item->rewardText = amount;
    item->iapPriceButton = AddLinePriceButton(card);
    return card->GetGameObject();
}

// Unlike a line item, whose reward text starts empty, this card stands for one fixed product and
// gets its texts here as terms.
Engine::GameObject* BuildNoAdsButton() {
    UiRect* card = AddCardRoot(StoreTemplates::NoAdsButtonTemplate, kLineSize, kLineColor);
    auto* item = card->GetGameObject()->AddComponent<Buttons::StoreButtons::NoAdsStoreButton>();
    Views::AddTerm("Title", card, {-100.0f, 25.0f}, {600.0f, 50.0f}, "Store/NoAds")->SetRaycastTarget(false);
    Views::AddTerm("Description", card, {-100.0f, -25.0f}, {600.0f, 40.0f}, "Store/NoAdsDescription")
        ->SetRaycastTarget(false);
    item->iapPriceButton = AddLinePriceButton(card);
    return card->GetGameObject();
}

}  // namespace

Engine::GameObject* StoreTemplates::BuildStoreArea() {
    UiRect* rect = Views::Stretch(Views::AddRect(std::string(StoreArea::TemplateName), nullptr, {}));
    Engine::GameObject* root = rect->GetGameObject();
    root->SetTag(std::string(StoreArea::Tag));
    auto* area = root->AddComponent<StoreArea>();

    Engine::UI::CanvasGroup* bg = Views::AddFadeGroup("Background", rect, {});
    // The cast relies on AddFadeGroup giving its object a UiRect as transform.
    Views::Stretch(static_cast<UiRect*>(bg->GetTransform()));
    bg->GetGameObject()->AddComponent<Engine::UI::Image>()->SetColor(kAreaColor);
    area->bg = bg;

    UiRect* scrollRect = Views::Stretch(Views::AddRect("Scroll", rect, {}));
    // The top edge follows the gold slot: -215 - 100 / 2 = -265 is the slot's lower edge, so the
    // cards start below both panels. The mask then cuts off what scrolls past that edge.
    scrollRect->SetOffsetMax({0.0f, kGoldSlotY - kPanelHeight / 2.0f});
    scrollRect->GetGameObject()->AddComponent<Engine::UI::RectMask>();
    auto* scroll = scrollRect->GetGameObject()->AddComponent<Engine::UI::ScrollView>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovement(Engine::UI::ScrollView::MovementType::Elastic);
    area->storeScroll = scroll;
    UiRect* content = Views::AddRect("Content", scrollRect, {0.0f, 0.0f});
    // Anchored and pivoted at the top, the content keeps its upper edge in place and grows
    // downwards as cards are added.
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    scroll->SetContent(content);
    area->contentLayoutGroup = AddColumn(*content->GetGameObject(), 2.0f * kSpacing);
    area->contentLayoutGroup->topPadding = kSpacing;

    StoreAreaSection* bundles = AddSection("BundlesSection", content, BundlesPlacement, "Store/Bundles",
                                           Engine::TemplateRef(BundleItemTemplate));
    // Keyed by product id: the no-ads offer sits among the bundles but is shown with its own,
    // lower card instead of the bundle card.
    bundles->offerStoreItemDictionary = {
        {Buttons::StoreButtons::NoAdsStoreButton::NoAdsProductId, Engine::TemplateRef(NoAdsButtonTemplate)}};
    StoreAreaSection* gold = AddSection("GoldSection", content, GoldPlacement, "Store/Gold",
                                        Engine::TemplateRef(LineItemTemplate));
    area->sections = {bundles, gold};

    UiRect* top = AddTopStrip("TopPanel", rect, kPanelHeight);
    top->SetAnchoredPosition({0.0f, StoreArea::TopPanelShownY});
    Views::AddTerm("Title", top, {}, {600.0f, kPanelHeight}, "Screens/StorePopup")->SetRaycastTarget(false);
    area->topPanel = top;
    // The gold panel slides within its slot under the top panel.
    UiRect* slot = AddTopStrip("GoldPanelSlot", rect, kPanelHeight);
    slot->SetAnchoredPosition({0.0f, kGoldSlotY});
    UiRect* goldPanel = Views::AddRect("GoldPanel", slot, {400.0f, kPanelHeight});
    // This y is measured inside the slot. Sliding the panel therefore leaves the slot where it is,
    // along with the scroll's edge derived from kGoldSlotY.
    goldPanel->SetAnchoredPosition({0.0f, StoreArea::GoldPanelShownY});
    auto* indicator = goldPanel->GetGameObject()->AddComponent<Widgets::GoldIndicator>();
    Engine::UI::Image* coin = Views::AddImage("Icon", goldPanel, {80.0f, 80.0f});
    coin->SetSprite(Engine::Resources::LoadSprite("UI/Icons/Icon_Gold"));
    coin->Rect()->SetAnchoredPosition({-140.0f, 0.0f});
    Engine::UI::TextLabel* amount = Views::AddText("Amount", goldPanel, {260.0f, kPanelHeight}, "");
    amount->SetRaycastTarget(false);
    amount->Rect()->SetAnchoredPosition({40.0f, 0.0f});
    indicator->goldAmountText = amount;
    area->goldPanel = goldPanel;
    return root;
}

// The container is left empty for a store area. The close button hangs under the root beside it,
// so it belongs to the popup and not to the area.
Engine::GameObject* StoreTemplates::BuildStorePopup() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(StorePopup::TemplateName));
    auto* popup = root->AddComponent<StorePopup>();
    popup->Properties()->SetIsPopup(true);
    popup->SetScreenId(ScreenId::StorePopup);
    popup->containerArea = Views::Stretch(Views::AddRect("ContainerArea", root->GetTransform(), {}));
    Buttons::CustomButton* close =
        PopupViews::AddButton("CloseButton", root->GetTransform(), {}, kCloseButtonSize);
    UiRect* closeRect = close->RectTransform();
    // With both anchors in the top right corner the offset counts from there, which keeps the
    // button 80 in from the right at any screen width.
    closeRect->SetAnchorMin({1.0f, 1.0f});
    closeRect->SetAnchorMax({1.0f, 1.0f});
    closeRect->SetAnchoredPosition({-80.0f, StorePopup::CloseButtonShownY});
    popup->closeButton = close;
    popup->hasCloseButton = true;
    return root;
}

Engine::GameObject* StoreTemplates::BuildStorePanel() {
    using Windows::MainMenu::StorePanel::StorePanel;
    auto* page =
        Windows::MainMenu::MainMenuTemplates::AddPage<StorePanel>(std::string(StorePanel::TemplateName));
    page->SetScreenId(ScreenId::StorePanel);
    UiRect* container = Views::Stretch(Views::AddRect("StoreAreaContainer", page->GetTransform(), {}));
    // Clear of the navigation bar.
    container->SetOffsetMin({0.0f, Windows::MainMenu::MainMenuTemplates::NavigationBarHeight});
    page->storeAreaContainer = container;
    return page->GetGameObject();
}

// Has to run before one of these names is instantiated. The names are the same constants the
// builders give to roots and TemplateRefs, so both sides change together.
void StoreTemplates::Register() {
    Engine::Templates::Register(std::string(StoreArea::TemplateName), &BuildStoreArea);
    Engine::Templates::Register(BundleItemTemplate, &BuildBundleItem);
    Engine::Templates::Register(LineItemTemplate, &BuildLineItem);
    Engine::Templates::Register(NoAdsButtonTemplate, &BuildNoAdsButton);
    BundleCardViews::RegisterBoosterCell();
    Engine::Templates::Register(std::string(StorePopup::TemplateName), &BuildStorePopup);
    Engine::Templates::Register(std::string(Windows::MainMenu::StorePanel::StorePanel::TemplateName),
                                &BuildStorePanel);
}

}  // namespace UI::Popups::Store
