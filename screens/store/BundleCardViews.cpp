/*
 * Lays out a store bundle's card in code and stores its parts in the card's BundleItem, which is
 * how the item reaches them. Positions are worked out once from the card's size, so the card needs
 * its final size beforehand. The no-ads and health cells are built in place, while the booster
 * cell is a registered template that the item refers to by name. That template has to be
 * registered before anything creates a booster cell from the reference.
 */
#include "screens/store/BundleCardViews.h"

#include <string>
#include <utility>

#include "economy/buttons/IAPPriceButton.h"
#include "economy/store/BundleBoosterItemReward.h"
#include "economy/store/BundleItem.h"
#include "economy/store/BundleItemReward.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Popups::Store {

namespace {

namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
using Engine::UI::UiRect;

constexpr Engine::Vector2 kCellSize{100.0f, 100.0f};
constexpr Engine::Vector2 kCellTextSize{100.0f, 30.0f};
constexpr float kCellSpacing = 10.0f;
constexpr Engine::Color kCardColor{0.22f, 0.18f, 0.42f, 1.0f};
constexpr Engine::Color kCellColor{0.30f, 0.26f, 0.52f, 1.0f};

::UI::Common::AdvancedImage* AddAdvancedImage(std::string name, Engine::Transform* parent,
                                              Engine::Vector2 size) {
    UiRect* rect = Views::AddRect(std::move(name), parent, size);
    auto* image = rect->GetGameObject()->AddComponent<::UI::Common::AdvancedImage>();
    // Pictures take no pointer hits, so they cannot keep a press from the controls they overlap.
    image->SetRaycastTarget(false);
    return image;
}

// A reward cell with its text under the picture.
template <class TCell>
TCell* AddCell(std::string name, Engine::Transform* parent) {
    UiRect* rect = Views::AddRect(std::move(name), parent, kCellSize);
    rect->GetGameObject()->AddComponent<Engine::UI::Image>()->SetColor(kCellColor);
    auto* cell = rect->GetGameObject()->AddComponent<TCell>();
    Engine::UI::TextLabel* text = Views::AddText("Text", rect, kCellTextSize, "");
    // Sets the text 35 below the cell's centre (-100 / 2 + 30 / 2), so the 30-high text ends at
    // the cell's lower edge.
    text->Rect()->SetAnchoredPosition({0.0f, -kCellSize.y / 2.0f + kCellTextSize.y / 2.0f});
    text->SetRaycastTarget(false);
    cell->infoText = text;
    return cell;
}

Engine::GameObject* BuildBoosterCell() {
    // Built without a parent, since this is the template's root.
    auto* cell = AddCell<BundleBoosterItemReward>(BundleCardViews::BoosterCellTemplate, nullptr);
    cell->iconImage = AddAdvancedImage("Icon", cell->GetTransform(), {70.0f, 70.0f});
    return cell->GetGameObject();
}

}  // namespace

Buttons::IAPPriceButton* BundleCardViews::AddPriceButton(Engine::Transform* parent, Engine::Vector2 position,
                                                         Engine::Vector2 size, std::string name,
                                                         std::string term) {
    UiRect* rect = Views::AddRect(std::move(name), parent, size);
    rect->SetAnchoredPosition(position);
    auto* background = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    auto* button = rect->GetGameObject()->AddComponent<Buttons::IAPPriceButton>();
    button->SetBackgroundGraphic(background);
    Engine::UI::TextLabel* label = Views::AddTerm("Label", rect, {}, size, std::move(term));
    label->SetRaycastTarget(false);
    button->SetTextLabel(label);
    // The localized label sits on the same object as the text, so it is looked up there.
    button->SetParamsManager(label->GetGameObject()->GetComponent<Engine::UI::LocalizedLabel>());
    // Starts disabled: the button cannot be pressed until other code enables it.
    button->SetInteractable(false);
    return button;
}

void BundleCardViews::AddBundleCard(BundleItem& item, UiRect& card) {
    ::UI::Common::AdvancedImage* background = AddAdvancedImage("Background", &card, {});
    // The background is created with no size of its own, so it depends on this stretch to cover
    // the card.
    Views::Stretch(background->Rect());
    background->SetColor(kCardColor);
    item.bundleBackground = background;
    Engine::UI::Image* texture = Views::AddImage("BackgroundTexture", &card, {});
    Views::Stretch(texture->Rect());
    texture->SetColor({1.0f, 1.0f, 1.0f, 0.1f});
    item.backgroundTexture = texture->GetGameObject();

    const Engine::Vector2 size = card.SizeDelta();
    Engine::UI::TextLabel* title = Views::AddText("Title", &card, {size.x, 50.0f}, "");
    // On a card 300 high the title's centre lands at 120 and the gold amount's at 80.
    title->Rect()->SetAnchoredPosition({0.0f, size.y / 2.0f - 30.0f});
    title->SetRaycastTarget(false);
    item.titleText = title;
    Engine::UI::TextLabel* gold = Views::AddText("GoldAmount", &card, {300.0f, 40.0f}, "");
    gold->Rect()->SetAnchoredPosition({0.0f, size.y / 2.0f - 70.0f});
    gold->SetRaycastTarget(false);
    item.goldAmount = gold;
    ::UI::Common::AdvancedImage* artwork = AddAdvancedImage("Artwork", &card, {150.0f, 150.0f});
    // The centre is 100 from the left edge and the artwork 150 wide, which leaves a margin of 25.
    artwork->Rect()->SetAnchoredPosition({-size.x / 2.0f + 100.0f, 0.0f});
    item.artworkImage = artwork;

    // Between the artwork and the price button.
    ::UI::Common::AdvancedImage* inner =
        AddAdvancedImage("Rewards", &card, {size.x - 500.0f, kCellSize.y + 10.0f});
    // The row is 500 narrower than the card, so a card 900 wide gets a row of 400; the card has to
    // be wider than 500 for the row to have any width.
    inner->Rect()->SetAnchoredPosition({0.0f, -25.0f});
    item.innerBackground = inner;
    auto* row = inner->GetGameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(kCellSpacing);
    // With size control and expansion off, the layout only places the cells and they keep their
    // 100 by 100. Three cells with their gaps take 3 * 100 + 2 * 10 = 320.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    // The container is the row itself, so booster cells put into it line up with the no-ads and
    // health cells.
    item.boosterItemRewardContainer = inner->Rect();
    item.boosterItemRewardTemplate = Engine::TemplateRef(BoosterCellTemplate);
    BundleItemReward* noAds = AddCell<BundleItemReward>("NoAdsReward", inner->Rect());
    Views::AddTerm("Label", noAds->GetTransform(), {0.0f, 15.0f}, kCellSize, "Store/NoAds")
        ->SetRaycastTarget(false);
    item.noAdsReward = noAds;
    item.healthReward = AddCell<BundleItemReward>("HealthReward", inner->Rect());

    // Half the button's size is taken off at each edge, so the button ends 20 from the card's
    // right edge and 10 above its bottom.
    item.iapPriceButton = AddPriceButton(&card, {size.x / 2.0f - PriceButtonSize.x / 2.0f - 20.0f,
                                                 -size.y / 2.0f + PriceButtonSize.y / 2.0f + 10.0f});
}

// Uses the same name as the reference stored in the item; the two must stay equal for the cell to
// be found.
void BundleCardViews::RegisterBoosterCell() {
    Engine::Templates::Register(BoosterCellTemplate, &BuildBoosterCell);
}

}  // namespace UI::Popups::Store
