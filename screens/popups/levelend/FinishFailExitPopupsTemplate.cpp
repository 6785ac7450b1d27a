/*
 * Builds the object trees of the two popups and registers the builders by name. Both builders
 * start with AddPopup, which makes the shared parts and yields the component as its result and the
 * root through a reference argument. Each builder then adds its own labels and buttons and stores
 * them in the component's fields, through which the popup code reaches them later. The builders
 * give the labels of the countdown and the price no text; the components fill them at run time.
 */
#include "screens/popups/levelend/FinishFailExitPopupsTemplate.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/popups/levelend/FinishFailOutOfLivesPopup.h"
#include "screens/popups/levelend/FinishFailRedirectPopup.h"
#include "screens/popups/levelend/LevelFailViews.h"
#include "ui/buttons/CustomButton.h"
#include "ui/widgets/TimerText.h"
#include "ui/widgets/TimerWidget.h"

namespace UI::Popups::LevelFail {

namespace {

using Engine::UI::UiRect;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;

constexpr Engine::Vector2 kBodySize{860.0f, 900.0f};
constexpr Engine::Vector2 kWideText{760.0f, 90.0f};
constexpr Engine::Vector2 kCloseButtonSize{100.0f, 100.0f};
constexpr Engine::Vector2 kCloseButtonPosition{360.0f, 380.0f};

// The root with its body, title, text and close button.
template <class TPopup>
TPopup* AddPopup(ScreenId id, const char* text, Engine::GameObject*& root) {
    // The caller passes root in as null and gets it back set, because it still needs the transform
    // to hang its own children on. TPopup has to offer TemplateName, SetScreenId, closeButton and
    // hasCloseButton, or the instantiation does not compile.
    root = PopupViews::AddPopupRoot(std::string(TPopup::TemplateName));
    auto* popup = root->AddComponent<TPopup>();
    popup->SetScreenId(id);
    LevelFailViews::SetUpPopup(*popup, *root);
    Engine::Transform* parent = root->GetTransform();
    Views::AddImage("Body", parent, kBodySize);
    // The title's term is derived from the template name, so FinishFailRedirectPopup gives
    // "Screens/FinishFailRedirectPopup"; renaming a template changes the root's name and this term
    // together.
    Views::AddTerm("Title", parent, {0.0f, 360.0f}, kWideText,
                   "Screens/" + std::string(TPopup::TemplateName));
    Views::AddTerm("Text", parent, {0.0f, 180.0f}, kWideText, text);
    popup->closeButton = PopupViews::AddButton("CloseButton", parent, kCloseButtonPosition, kCloseButtonSize);
    popup->hasCloseButton = true;
    return popup;
}

}  // namespace

Engine::GameObject* FinishFailExitPopupsTemplate::BuildRedirectPopup() {
    Engine::GameObject* root = nullptr;
    auto* popup =
        AddPopup<FinishFailRedirectPopup>(ScreenId::FinishFailRedirectPopup, "LevelFail/RedirectText", root);
    Engine::Transform* parent = root->GetTransform();
    popup->retryButton =
        LevelFailViews::AddLabelledButton("RetryButton", parent, {0.0f, -60.0f}, "LevelFail/Retry");
    popup->homeButton =
        LevelFailViews::AddLabelledButton("HomeButton", parent, {0.0f, -220.0f}, "LevelFail/Home");
    return root;
}

Engine::GameObject* FinishFailExitPopupsTemplate::BuildOutOfLivesPopup() {
    Engine::GameObject* root = nullptr;
    auto* popup = AddPopup<FinishFailOutOfLivesPopup>(ScreenId::FinishFailOutOfLivesPopup,
                                                      "LevelFail/OutOfLivesText", root);
    Engine::Transform* parent = root->GetTransform();
    Views::AddTerm("NextLifeText", parent, {0.0f, 80.0f}, kWideText, "LevelFail/NextLifeIn");
    Engine::UI::TextLabel* timerText = Views::AddText("Timer", parent, {300.0f, 80.0f}, "");
    timerText->Rect()->SetAnchoredPosition({0.0f, 0.0f});
    // The widget and the text component it writes through both sit on the label's own object, and
    // the popup keeps just the widget, which it gives a new end date at each opening.
    auto* timerWidget = timerText->GetGameObject()->AddComponent<Widgets::TimerWidget>();
    timerWidget->SetTimerText(timerText->GetGameObject()->AddComponent<Widgets::TimerText>());
    popup->timer = timerWidget;
    Buttons::CustomButton* refill =
        LevelFailViews::AddLabelledButton("RefillButton", parent, {0.0f, -160.0f}, "LevelFail/Refill");
    // The price is a child of the refill button, so it is shown and hidden with it, and its path
    // is "RefillButton/CoinAmount".
    Engine::UI::TextLabel* price = Views::AddText("CoinAmount", refill->GetTransform(), {200.0f, 60.0f}, "");
    price->Rect()->SetAnchoredPosition({0.0f, -40.0f});
    popup->refillButton = refill;
    popup->coinAmount = price;
    // Both refill buttons take the same place, at y -160. They do not collide because the popup
    // shows exactly one of them when it opens, depending on the gold.
    popup->rewardedRefillButton = LevelFailViews::AddLabelledButton(
        "RewardedRefillButton", parent, {0.0f, -160.0f}, "LevelFail/RefillWithAd");
    return root;
}

void FinishFailExitPopupsTemplate::Register() {
    Engine::Templates::Register(std::string(FinishFailRedirectPopup::TemplateName), &BuildRedirectPopup);
    Engine::Templates::Register(std::string(FinishFailOutOfLivesPopup::TemplateName), &BuildOutOfLivesPopup);
}

}  // namespace UI::Popups::LevelFail
