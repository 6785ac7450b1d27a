/*
 * Builds the popup's object tree in code and connects the scripts on it. Register gives the
 * template registry the Build function, which creates the root, attaches the popup component and
 * then adds the body, gold display, two button panels and offer strip below the root. Each helper
 * makes one subtree and stores its views in the fields of the component that works with them, so
 * that component needs no look-up by path. The names still matter, because the tests find buttons
 * and texts by paths made of them. The warnings, target markers, drop-down and home/retry panel
 * start switched off.
 */
#include "screens/popups/levelend/FinishFailPopupTemplate.h"

#include <string>
#include <utility>

#include "core/data/gameplay/ObjectType.h"
#include "economy/currency/CurrencyWidget.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/popups/levelend/BannerOfferUIController.h"
#include "screens/popups/levelend/BannerOfferUITemplate.h"
#include "screens/popups/levelend/FinishFailCoinPlayOnSubPanel.h"
#include "screens/popups/levelend/FinishFailHomeRetrySubPanel.h"
#include "screens/popups/levelend/FinishFailLostRewardsDropdown.h"
#include "screens/popups/levelend/FinishFailPopup.h"
#include "screens/popups/levelend/LevelFailViews.h"
#include "screens/popups/levelend/LostResourcesFrame.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Popups::LevelFail {

namespace {

using Engine::UI::UiRect;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;

constexpr Engine::Vector2 kBodyPosition{0.0f, 250.0f};
constexpr Engine::Vector2 kBodySize{900.0f, 1200.0f};
constexpr Engine::Vector2 kPanelSize{900.0f, 1000.0f};
constexpr Engine::Vector2 kContentSize{800.0f, 420.0f};
constexpr Engine::Vector2 kWideText{760.0f, 90.0f};
constexpr Engine::Vector2 kContainerSize{220.0f, 100.0f};
// Three containers of 220 with two gaps of 40 take 740, so even all three resources fit in one row
// of 760.
constexpr Engine::Vector2 kRowSize{760.0f, 110.0f};
constexpr Engine::Vector2 kTargetSize{120.0f, 120.0f};
// Below the panels; it moves down with the body when no ad banner shows.
constexpr Engine::Vector2 kOfferStripPosition{0.0f, -640.0f};
// The same 125 units lower (-640 - 125) that the body drops from 250 to its noBannerPanelYPosition
// of 125, so the distance between the two stays the same.
constexpr float kOfferStripNoBannerY = -765.0f;

// One resource a continue gives: an icon and its amount; the frame places it in a row.
std::pair<Engine::GameObject*, Engine::UI::TextLabel*> AddResource(std::string name, Engine::Transform* row) {
    UiRect* container = Views::AddRect(std::move(name), row, kContainerSize);
    // Seen from the container's centre the icon covers -105 to -15 and the amount -10 to 110, so
    // they share the 220 width without overlapping.
    Views::AddImage("Icon", container, {90.0f, 90.0f})->Rect()->SetAnchoredPosition({-60.0f, 0.0f});
    Engine::UI::TextLabel* amount = Views::AddText("AmountText", container, {120.0f, 90.0f}, "");
    amount->Rect()->SetAnchoredPosition({50.0f, 0.0f});
    // The container's object is returned, not the icon, so that switching it off hides the icon
    // and the amount together.
    return {container->GetGameObject(), amount};
}

// A row that centres its resources side by side at their own sizes.
UiRect* AddRow(std::string name, Engine::Transform* parent, float y) {
    UiRect* row = Views::AddRect(std::move(name), parent, kRowSize);
    row->SetAnchoredPosition({0.0f, y});
    auto* group = row->GetGameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    // With all four switched off the group only places its children: they keep the 220 by 100 they
    // were made with, and spare width is not shared out among them.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(40.0f);
    group->SetAlignment(Engine::UI::ChildAlignment::MiddleCenter);
    return row;
}

// Creates the three resources and both rows once; the frame's SetFrame later writes the amounts
// and decides what shows and where. The row centres are 120 apart and a row is 110 high, which
// leaves a gap of 10.
LostResourcesFrame* AddLostResources(Engine::Transform* parent) {
    UiRect* rect = Views::AddRect("LostResourcesFrame", parent, {kContentSize.x, 260.0f});
    auto* frame = rect->GetGameObject()->AddComponent<LostResourcesFrame>();
    UiRect* inner = AddRow("InnerLayout", rect, 60.0f);
    UiRect* outer = AddRow("OuterLayout", rect, -60.0f);
    frame->innerLayout = inner;
    frame->outerLayout = outer;
    // These parents are only the starting places. SetFrame fills the inner row first, so the hint
    // moves up there when the live or the time container is hidden.
    auto [live, liveText] = AddResource("LiveContainer", inner);
    auto [time, timeText] = AddResource("TimeContainer", inner);
    auto [hint, hintText] = AddResource("HintContainer", outer);
    frame->liveContainerGo = live;
    frame->liveAmountText = liveText;
    frame->timeContainerGo = time;
    frame->timeAmountText = timeText;
    frame->hintContainerGo = hint;
    frame->hintAmountText = hintText;
    return frame;
}

// The progress-lost warning: its text, a marker with "found/total" per creature kind and the drop-down.
Engine::UI::CanvasGroup* AddConfirmationPanel(Engine::Transform* parent,
                                              FinishFailCoinPlayOnSubPanel& panel) {
    Engine::UI::CanvasGroup* group = LevelFailViews::AddGroup("ConfirmationPanel", parent, {}, kContentSize);
    Engine::Transform* rect = group->GetTransform();
    Views::AddTerm("Text", rect, {0.0f, 150.0f}, kWideText, "LevelFail/ProgressLostWarning");
    UiRect* targets = Views::AddRect("Targets", rect, {kContentSize.x, kTargetSize.y});
    for (size_t slot = 0; slot < FinishFailCoinPlayOnSubPanel::kTargetKinds; ++slot) {
        // Slots count from 0 but the enum values used here start at 1, so slot 0 stands for value
        // 1. Code that reads panel.targets has to use the same shift.
        const auto type = static_cast<GameSystem::RevovaZevuvi::ObjectType>(slot + 1);
        UiRect* marker = Views::AddRect(Engine::ToString(type) + "Target", targets, kTargetSize);
        // The 2.5 centres a row of six: slot 0 sits at -2.5 * 120 = -300 and slot 5 at 300. It is
        // not derived from kTargetKinds, so another number of kinds needs another offset.
        marker->SetAnchoredPosition({(static_cast<float>(slot) - 2.5f) * kTargetSize.x, 0.0f});
        Views::AddImage("Icon", marker, {90.0f, 90.0f});
        Engine::UI::TextLabel* amount = Views::AddText("AmountText", marker, {kTargetSize.x, 40.0f}, "");
        amount->Rect()->SetAnchoredPosition({0.0f, -50.0f});
        // A marker is switched on only for a kind that the current map contains; the others must
        // not show an empty amount.
        marker->GetGameObject()->SetActive(false);
        panel.targets[slot] = {marker->GetGameObject(), amount};
    }
    Engine::UI::CanvasGroup* dropdownGroup =
        LevelFailViews::AddGroup("LostRewardsDropdown", rect, {0.0f, -140.0f}, {kContentSize.x, 100.0f});
    Views::AddTerm("Text", dropdownGroup->GetTransform(), {}, kWideText, "LevelFail/LostRewards");
    auto* dropdown = dropdownGroup->GetGameObject()->AddComponent<FinishFailLostRewardsDropdown>();
    dropdown->canvasGroup = dropdownGroup;
    dropdownGroup->GetGameObject()->SetActive(false);
    panel.lostRewardsDropdown = dropdown;
    group->GetGameObject()->SetActive(false);
    return group;
}

// Returns the group, but also stores the stage label in the panel, which writes it as
// current/total, such as "3/7".
Engine::UI::CanvasGroup* AddWinStreakPanel(Engine::Transform* parent, FinishFailCoinPlayOnSubPanel& panel) {
    Engine::UI::CanvasGroup* group = LevelFailViews::AddGroup("WinStreakPanel", parent, {}, kContentSize);
    Views::AddTerm("Text", group->GetTransform(), {0.0f, 100.0f}, kWideText, "LevelFail/WinStreakWarning");
    Engine::UI::TextLabel* stage = Views::AddText("StageText", group->GetTransform(), {300.0f, 90.0f}, "");
    stage->Rect()->SetAnchoredPosition({0.0f, -40.0f});
    panel.winStreakStageText = stage;
    group->GetGameObject()->SetActive(false);
    return group;
}

FinishFailCoinPlayOnSubPanel* AddCoinPlayOnPanel(Engine::Transform* root) {
    Engine::UI::CanvasGroup* group =
        LevelFailViews::AddGroup("CoinPlayOnPanel", root, {0.0f, 100.0f}, kPanelSize);
    Engine::Transform* rect = group->GetTransform();
    auto* panel = group->GetGameObject()->AddComponent<FinishFailCoinPlayOnSubPanel>();
    panel->subPanelCanvasGroup = group;

    // The items to gain and the two warnings are stacked here at the same place and size, so
    // showing one means hiding the other two.
    UiRect* content = Views::AddRect("ContentLayout", rect, kContentSize);
    content->SetAnchoredPosition({0.0f, 220.0f});
    panel->layouts = {content};
    Engine::UI::CanvasGroup* items = LevelFailViews::AddGroup("ItemsToGain", content, {}, kContentSize);
    Views::AddTerm("Text", items->GetTransform(), {0.0f, 160.0f}, kWideText, "LevelFail/ItemsToGain");
    panel->itemsToGainCanvasGroup = items;
    panel->resourcesSubPanel = AddLostResources(items->GetTransform());
    // Both helpers also take the panel because they fill more of its fields than the group they
    // return: the stage text here, the target markers and the drop-down below.
    panel->winStreakPanel = AddWinStreakPanel(content, *panel);
    panel->confirmationPanel = AddConfirmationPanel(content, *panel);

    Buttons::CustomButton* coin =
        LevelFailViews::AddLabelledButton("ContinueButton", rect, {0.0f, -80.0f}, "LevelFail/Continue");
    coin->SetCustomButtonType(Buttons::CustomButtonType::Continue);
    // A child of the button, so the price moves and hides with it; the text is empty until the
    // panel writes the current tier's price.
    Engine::UI::TextLabel* cost = Views::AddText("CostText", coin->GetTransform(), {200.0f, 60.0f}, "");
    cost->Rect()->SetAnchoredPosition({0.0f, -40.0f});
    panel->coinContinueButton = coin;
    panel->costText = cost;
    panel->rewardedButton = LevelFailViews::AddLabelledButton("RewardedContinueButton", rect, {0.0f, -220.0f},
                                                              "LevelFail/ContinueWithAd");
    Buttons::CustomButton* letMeFail =
        LevelFailViews::AddLabelledButton("LetMeFailButton", rect, {0.0f, -380.0f}, "LevelFail/LetMeFail");
    panel->letMeFailButton = letMeFail;
    // A group of its own lets this button fade or be blocked alone, while the panel's group acts
    // on everything in the panel.
    panel->letMeFailButtonCanvasGroup = letMeFail->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    return panel;
}

// Has the place and size of the keep-playing panel because it takes over from it once the level is
// let go; until then it stays inactive.
FinishFailHomeRetrySubPanel* AddHomeRetryPanel(Engine::Transform* root) {
    Engine::UI::CanvasGroup* group =
        LevelFailViews::AddGroup("HomeRetryPanel", root, {0.0f, 100.0f}, kPanelSize);
    Engine::Transform* rect = group->GetTransform();
    auto* panel = group->GetGameObject()->AddComponent<FinishFailHomeRetrySubPanel>();
    panel->canvasGroup = group;
    Views::AddTerm("Text", rect, {0.0f, 200.0f}, kWideText, "LevelFail/LevelLost");
    panel->homeButton =
        LevelFailViews::AddLabelledButton("HomeButton", rect, {-170.0f, -100.0f}, "LevelFail/Home");
    panel->retryButton =
        LevelFailViews::AddLabelledButton("RetryButton", rect, {170.0f, -100.0f}, "LevelFail/Retry");
    group->GetGameObject()->SetActive(false);
    return panel;
}

// A child of the root and not of the body, so it stays put when the body moves for the banner. Its
// y of 850 is the body's top edge while a banner shows: 250 + 1200 / 2.
Currency::CurrencyWidget* AddGold(Engine::Transform* root) {
    UiRect* rect = Views::AddRect("CurrencyWidget", root, {260.0f, 90.0f});
    rect->SetAnchoredPosition({330.0f, 850.0f});
    auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    auto* gold = rect->GetGameObject()->AddComponent<Currency::CurrencyWidget>();
    gold->SetBackgroundGraphic(image);
    gold->amountText = Views::AddText("AmountText", rect, {200.0f, 80.0f}, "");
    return gold;
}

}  // namespace

Engine::GameObject* FinishFailPopupTemplate::Build() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(FinishFailPopup::TemplateName));
    Engine::Transform* parent = root->GetTransform();
    auto* popup = root->AddComponent<FinishFailPopup>();
    popup->SetScreenId(ScreenId::FinishFailPopup);
    LevelFailViews::SetUpPopup(*popup, *root);

    UiRect* body = Views::AddRect("Body", parent, kBodySize);
    body->SetAnchoredPosition(kBodyPosition);
    Views::AddImage("Background", body, kBodySize);
    Views::AddTerm("Title", body, {0.0f, 520.0f}, kWideText, "Screens/FinishFailPopup");
    // This is the rect that the popup moves when the banner comes or goes; the place set above is
    // the one it returns to with a banner.
    popup->panelTransform = body;
    popup->currencyWidget = AddGold(parent);
    popup->coinPlayOnSubPanelSubPanel = AddCoinPlayOnPanel(parent);
    popup->homeRetrySubPanel = AddHomeRetryPanel(parent);
    BannerOfferUIController* strip = BannerOfferUITemplate::Build(parent);
    // The strip's root is a weak reference, so it is resolved and checked first; if it is gone,
    // the strip keeps the place its own template gave it.
    if (UiRect* stripRoot = strip->allRoot.Get()) stripRoot->SetAnchoredPosition(kOfferStripPosition);
    strip->bannerOfferNoBannerYPosition = kOfferStripNoBannerY;
    popup->bannerOfferUIController = strip;
    return root;
}

void FinishFailPopupTemplate::Register() {
    // Build is passed, not called. The name is also the one Build gives the root, so registry name
    // and object name cannot drift apart.
    Engine::Templates::Register(std::string(FinishFailPopup::TemplateName), &Build);
}

}  // namespace UI::Popups::LevelFail
