/*
 * Builds the object trees of the four shared popups and registers their builders by template name.
 * Each builder makes a root, lets AddPopup put the popup component, title and close button on it,
 * then adds its own texts and buttons and stores them in the popup's fields. Those fields are how
 * the popup code and the dump reach the widgets, while tests reach them by object name, so a
 * renamed child breaks paths and an unassigned field leaves the popup without that widget.
 */
#include "screens/popups/shared/SharedPopupTemplates.h"

#include <string>

#include "economy/currency/CurrencyWidget.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/popups/shared/BuyBoosterPopup.h"
#include "screens/popups/shared/ConfirmationPopup.h"
#include "screens/popups/shared/MoreLivesPopup.h"
#include "screens/popups/shared/PlayerNoHealthPopup.h"
#include "ui/popups/PopupButtonSize.h"
#include "ui/widgets/TimerText.h"

namespace UI::Popups::Shared {

namespace {

namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
using Engine::Transform;
using Engine::UI::TextLabel;

constexpr Engine::Vector2 kCloseButtonSize{100.0f, 100.0f};
constexpr Engine::Vector2 kCloseButtonPosition{330.0f, 330.0f};
constexpr Engine::Vector2 kTitleSize{700.0f, 110.0f};
constexpr Engine::Vector2 kTitlePosition{0.0f, 250.0f};
constexpr Engine::Vector2 kLineSize{600.0f, 80.0f};
// Two such texts stack on one button at y 25 and -25: their centres are 50 apart, which is exactly
// one text height.
constexpr Engine::Vector2 kButtonTextSize{240.0f, 50.0f};
// The left and right places are for two buttons side by side, 320 between centres; the middle
// place is for a popup that shows one.
constexpr Engine::Vector2 kLeftButton{-160.0f, -150.0f};
constexpr Engine::Vector2 kRightButton{160.0f, -150.0f};
constexpr Engine::Vector2 kMiddleButton{0.0f, -150.0f};

// Starts with empty text. The label is returned so that the caller can store it, or add a
// component to its object.
TextLabel* AddText(std::string name, Transform* parent, Engine::Vector2 size, Engine::Vector2 position) {
    TextLabel* text = Views::AddText(std::move(name), parent, size, "");
    text->Rect()->SetAnchoredPosition(position);
    return text;
}

// Takes the size before the position, while the view helper it calls takes the position first.
// Both are Vector2, so a swapped pair still compiles and only shows as a misplaced text.
Engine::UI::LocalizedLabel* AddTerm(std::string name, Transform* parent, Engine::Vector2 size,
                                    Engine::Vector2 position, std::string term) {
    return Views::AddTerm(std::move(name), parent, position, size, std::move(term))
        ->GetGameObject()
        ->GetComponent<Engine::UI::LocalizedLabel>();
}

// The part common to the four popups. TPopup must offer the close button fields and properties
// that can be used as soon as the component is added, since they are dereferenced without a check.
template <class TPopup>
TPopup* AddPopup(Engine::GameObject& root, ::UI::ScreenId id) {
    auto* popup = root.AddComponent<TPopup>();
    popup->Properties()->SetIsPopup(true);
    popup->SetScreenId(id);
    // The title's term comes from the screen id: an id that prints as "MoreLivesPopup" needs the
    // term "Screens/MoreLivesPopup".
    AddTerm("Title", root.GetTransform(), kTitleSize, kTitlePosition, "Screens/" + Engine::ToString(id));
    popup->closeButton =
        PopupViews::AddButton("CloseButton", root.GetTransform(), kCloseButtonPosition, kCloseButtonSize);
    // Set together with closeButton, so that flag and field agree.
    popup->hasCloseButton = true;
    return popup;
}

Buttons::CustomButton* AddButton(std::string name, Transform* parent, Engine::Vector2 position) {
    return PopupViews::AddButton(std::move(name), parent, position, Popups::kPopupButtonSize);
}

}  // namespace

Engine::GameObject* SharedPopupTemplates::BuildBuyBoosterPopup() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(BuyBoosterPopup::TemplateName));
    auto* popup = AddPopup<BuyBoosterPopup>(*root, ::UI::ScreenId::BuyBoosterPopup);
    Buttons::CustomButton* coin = AddButton("BuyButton", root->GetTransform(), kLeftButton);
    popup->buyWithCoinButton = coin;
    // Three children of this popup are called "AmountText". Their parents differ, so
    // "BuyButton/AmountText" and "WatchAdButton/AmountText" still name one each.
    popup->coinRewardAmountText = AddTerm("AmountText", coin->GetTransform(), kButtonTextSize, {0.0f, 25.0f},
                                          BuyBoosterPopup::kGetAmountTerm);
    popup->coinRewardCostText = AddText("CostText", coin->GetTransform(), kButtonTextSize, {0.0f, -25.0f});
    Buttons::CustomButton* rewarded = AddButton("WatchAdButton", root->GetTransform(), kRightButton);
    popup->buyWithRewardedButton = rewarded;
    popup->rvRewardAmountText =
        AddTerm("AmountText", rewarded->GetTransform(), kButtonTextSize, {}, BuyBoosterPopup::kGetAmountTerm);

    Engine::UI::UiRect* gold = Views::AddRect("CurrencyWidget", root->GetTransform(), {240.0f, 80.0f});
    gold->SetAnchoredPosition({0.0f, 120.0f});
    // The image is added before the widget because the widget receives it as its background
    // graphic.
    auto* goldImage = gold->GetGameObject()->AddComponent<Engine::UI::Image>();
    auto* widget = gold->GetGameObject()->AddComponent<Currency::CurrencyWidget>();
    widget->SetBackgroundGraphic(goldImage);
    widget->amountText = AddText("AmountText", gold, kButtonTextSize, {});
    popup->currencyWidget = widget;
    return root;
}

Engine::GameObject* SharedPopupTemplates::BuildMoreLivesPopup() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(MoreLivesPopup::TemplateName));
    auto* popup = AddPopup<MoreLivesPopup>(*root, ::UI::ScreenId::MoreLivesPopup);
    popup->currentHealthText = AddText("CurrentHealthText", root->GetTransform(), kLineSize, {0.0f, 120.0f});
    AddTerm("NextLifeText", root->GetTransform(), kLineSize, {0.0f, 40.0f}, "Popups/NextLifeIn");
    // The timer component sits on the same object as its label, and the popup keeps the component,
    // not the label.
    popup->timer = AddText("Timer", root->GetTransform(), kLineSize, {0.0f, -20.0f})
                       ->GetGameObject()
                       ->AddComponent<Widgets::TimerText>();
    // Both refill buttons stand at the middle place and would cover each other if shown together.
    // Nothing here hides either one, so the choice is left to the code that runs the popup.
    Buttons::CustomButton* refill = AddButton("RefillButton", root->GetTransform(), kMiddleButton);
    popup->refillButton = refill;
    AddTerm("Label", refill->GetTransform(), kButtonTextSize, {0.0f, 25.0f}, "Popups/Refill");
    popup->coinAmount = AddText("CostText", refill->GetTransform(), kButtonTextSize, {0.0f, -25.0f});
    Buttons::CustomButton* rewarded = AddButton("RewardedRefillButton", root->GetTransform(), kMiddleButton);
    popup->rewardedRefillButton = rewarded;
    AddTerm("Label", rewarded->GetTransform(), kButtonTextSize, {}, "Popups/WatchAd");
    return root;
}

Engine::GameObject* SharedPopupTemplates::BuildConfirmationPopup() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(ConfirmationPopup::TemplateName));
    auto* popup = AddPopup<ConfirmationPopup>(*root, ::UI::ScreenId::ConfirmationPopup);
    // The popup keeps the whole object rather than the label, so the warning can be shown or
    // hidden as one; the dump reads its active state.
    popup->lostHealthGo =
        AddTerm("LostHealth", root->GetTransform(), kLineSize, {0.0f, 60.0f}, "Popups/LoseALife")
            ->GetGameObject();
    Buttons::CustomButton* retry = AddButton("RetryButton", root->GetTransform(), kMiddleButton);
    popup->retryButton = retry;
    AddTerm("Label", retry->GetTransform(), kButtonTextSize, {}, "Popups/Retry");
    return root;
}

Engine::GameObject* SharedPopupTemplates::BuildPlayerNoHealthPopup() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(PlayerNoHealthPopup::TemplateName));
    // The returned popup is not needed: it has no widgets of its own to store, and the text below
    // is static.
    AddPopup<PlayerNoHealthPopup>(*root, ::UI::ScreenId::PlayerNoHealthPopup);
    AddTerm("Text", root->GetTransform(), kLineSize, {0.0f, 40.0f}, "Popups/LivesRefillOverTime");
    return root;
}

// Passes the builders by address, each under the TemplateName that its root also carries. A new
// shared popup needs a line here, or its name has no builder.
void SharedPopupTemplates::Register() {
    Engine::Templates::Register(std::string(BuyBoosterPopup::TemplateName), &BuildBuyBoosterPopup);
    Engine::Templates::Register(std::string(MoreLivesPopup::TemplateName), &BuildMoreLivesPopup);
    Engine::Templates::Register(std::string(ConfirmationPopup::TemplateName), &BuildConfirmationPopup);
    Engine::Templates::Register(std::string(PlayerNoHealthPopup::TemplateName), &BuildPlayerNoHealthPopup);
}

}  // namespace UI::Popups::Shared
