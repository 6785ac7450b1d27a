/*
 * Builds the popups that report on a purchase or a lost connection and registers their builders.
 * AddPopup makes the common part, which is root, fades, title and message; BuildWithContinue adds
 * the continue button, and the public builders supply just the popup type, screen id and message
 * term. The waiting popup is the exception: it has an effect image in place of the button, so the
 * player gets nothing to press in it.
 */
#include "screens/popups/store/PurchaseStatusPopupTemplates.h"

#include <string>
#include <type_traits>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/popups/store/ConnectionLostPopup.h"
#include "screens/popups/store/PurchaseCompletedPopup.h"
#include "screens/popups/store/StoreOutOfStockPopup.h"
#include "screens/popups/store/StorePurchaseCancelledPopup.h"
#include "screens/popups/store/StoreWaitingForPurchasePopup.h"
#include "ui/framework/ScreenId.h"
#include "ui/framework/transitions/SimpleFadeTransition.h"
#include "ui/popups/PopupButtonSize.h"

namespace UI::Popups::Store {

namespace {

namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
using Engine::Transform;

constexpr Engine::Vector2 kTitleSize{700.0f, 110.0f};
constexpr Engine::Vector2 kTitlePosition{0.0f, 250.0f};
constexpr Engine::Vector2 kMessageSize{640.0f, 160.0f};
constexpr Engine::Vector2 kMessagePosition{0.0f, 60.0f};
// The continue button and the waiting effect both use the space below the message; no popup here
// has both.
constexpr Engine::Vector2 kContinuePosition{0.0f, -150.0f};
constexpr Engine::Vector2 kFxSize{160.0f, 160.0f};
constexpr Engine::Vector2 kFxPosition{0.0f, -120.0f};
// Used for fading in and fading out alike, in seconds.
constexpr float kFadeSeconds = 0.25f;
constexpr const char* kContinueTerm = "PurchaseStatus/Continue";

// The popup on a new root named after its screen, with its fades, its title and its message.
template <class TPopup>
TPopup* AddPopup(::UI::ScreenId id, const std::string& messageTerm) {
    // The id's string serves twice, as the root's name and as the end of the title term, so a new
    // screen id also needs its "Screens/" term.
    Engine::GameObject* root = PopupViews::AddPopupRoot(Engine::ToString(id));
    auto* popup = root->AddComponent<TPopup>();
    popup->Properties()->SetIsPopup(true);
    popup->SetScreenId(id);
    // Two separate fade components on the same root; the last argument is false for the way in and
    // true for the way out.
    popup->SetAnimIn(Vantor::UIFramework::SimpleFadeTransition::AddTo(*root, kFadeSeconds, false));
    popup->SetAnimOut(Vantor::UIFramework::SimpleFadeTransition::AddTo(*root, kFadeSeconds, true));
    Views::AddTerm("Title", root->GetTransform(), kTitlePosition, kTitleSize,
                   "Screens/" + Engine::ToString(id));
    Views::AddTerm("Message", root->GetTransform(), kMessagePosition, kMessageSize, messageTerm);
    return popup;
}

// Shared by both button kinds, so their labels cannot drift apart.
void AddContinueLabel(Transform* button) {
    Views::AddTerm("Label", button, {}, Popups::kPopupButtonSize, kContinueTerm);
}

// The game's own button, for popups whose continueButton field holds a CustomButton.
Buttons::CustomButton* AddCustomContinueButton(Transform* parent) {
    Buttons::CustomButton* button =
        PopupViews::AddButton("ContinueButton", parent, kContinuePosition, Popups::kPopupButtonSize);
    AddContinueLabel(button->GetTransform());
    return button;
}

// The toolkit's plain button, without the game button's sound and animations.
Engine::UI::Button* AddPlainContinueButton(Transform* parent) {
    Engine::UI::UiRect* rect = Views::AddRect("ContinueButton", parent, Popups::kPopupButtonSize);
    // The rect helper takes only a size, so the position is set afterwards; the custom button's
    // helper takes both at once.
    rect->SetAnchoredPosition(kContinuePosition);
    auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    auto* button = rect->GetGameObject()->AddComponent<Engine::UI::Button>();
    // The image added above becomes the button's target graphic, so it has to exist before this
    // call.
    button->SetTargetGraphic(image);
    AddContinueLabel(rect);
    return button;
}

// The popup with its continue button, of the kind its field holds.
template <class TPopup>
Engine::GameObject* BuildWithContinue(::UI::ScreenId id, const std::string& messageTerm) {
    // The field's type picks the button: the decltype below only inspects the type of Get() and
    // does not call it. A popup class switches kinds by changing its field, without a change here.
    auto* popup = AddPopup<TPopup>(id, messageTerm);
    using TButton = std::remove_pointer_t<decltype(popup->continueButton.Get())>;
    // The test is made at compile time and the branch not taken is discarded, so the assignment of
    // the wrong button type is never compiled. The match is exact: any type other than
    // CustomButton itself gets the plain button.
    if constexpr (std::is_same_v<TButton, Buttons::CustomButton>)
        popup->continueButton = AddCustomContinueButton(popup->GetTransform());
    else
        popup->continueButton = AddPlainContinueButton(popup->GetTransform());
    return popup->GetGameObject();
}

}  // namespace

// Calls AddPopup directly, as this popup has no continueButton field for BuildWithContinue to
// fill.
Engine::GameObject* PurchaseStatusPopupTemplates::BuildWaitingForPurchasePopup() {
    auto* popup = AddPopup<StoreWaitingForPurchasePopup>(::UI::ScreenId::WaitingForPurchasePopup,
                                                         "PurchaseStatus/Waiting");
    Engine::UI::Image* fx = Views::AddImage("Fx", popup->GetTransform(), kFxSize);
    fx->Rect()->SetAnchoredPosition(kFxPosition);
    // The effect starts hidden, and the popup keeps its object so that it can be switched on
    // later.
    fx->GetGameObject()->SetActive(false);
    popup->fx = fx->GetGameObject();
    return popup->GetGameObject();
}

Engine::GameObject* PurchaseStatusPopupTemplates::BuildPurchaseCompletedPopup() {
    return BuildWithContinue<PurchaseCompletedPopup>(::UI::ScreenId::PurchaseCompletedPopup,
                                                     "PurchaseStatus/Completed");
}

Engine::GameObject* PurchaseStatusPopupTemplates::BuildPurchaseCancelledPopup() {
    return BuildWithContinue<StorePurchaseCancelledPopup>(::UI::ScreenId::PurchaseCancelledPopup,
                                                          "PurchaseStatus/Cancelled");
}

Engine::GameObject* PurchaseStatusPopupTemplates::BuildStoreOutOfStockPopup() {
    return BuildWithContinue<StoreOutOfStockPopup>(::UI::ScreenId::StoreOutOfStockPopup,
                                                   "PurchaseStatus/OutOfStock");
}

// Uses the general notice class, so the screen id and the message are all that set it apart from
// the store's connection-lost notice.
Engine::GameObject* PurchaseStatusPopupTemplates::BuildStoreNeedGoldPopup() {
    return BuildWithContinue<StoreNoticePopup>(::UI::ScreenId::StoreNeedGoldPopup, "PurchaseStatus/NeedGold");
}

Engine::GameObject* PurchaseStatusPopupTemplates::BuildStoreConnectionLostPopup() {
    return BuildWithContinue<StoreNoticePopup>(::UI::ScreenId::StoreConnectionLostPopup,
                                               "PurchaseStatus/ConnectionLost");
}

// Shows the same message as the store's connection-lost notice but is a class of its own, which
// announces the connection when it is closed online.
Engine::GameObject* PurchaseStatusPopupTemplates::BuildConnectionLostPopup() {
    return BuildWithContinue<ConnectionLostPopup>(::UI::ScreenId::ConnectionLostPopup,
                                                  "PurchaseStatus/ConnectionLost");
}

// Popups with a class of their own are registered under its TemplateName.
void PurchaseStatusPopupTemplates::Register() {
    Engine::Templates::Register(std::string(StoreWaitingForPurchasePopup::TemplateName),
                                &BuildWaitingForPurchasePopup);
    Engine::Templates::Register(std::string(PurchaseCompletedPopup::TemplateName),
                                &BuildPurchaseCompletedPopup);
    Engine::Templates::Register(std::string(StorePurchaseCancelledPopup::TemplateName),
                                &BuildPurchaseCancelledPopup);
    Engine::Templates::Register(std::string(StoreOutOfStockPopup::TemplateName), &BuildStoreOutOfStockPopup);
    // The two notices share StoreNoticePopup, so one class-wide name could not tell them apart;
    // their names come from the screen ids instead.
    Engine::Templates::Register(Engine::ToString(::UI::ScreenId::StoreNeedGoldPopup),
                                &BuildStoreNeedGoldPopup);
    Engine::Templates::Register(Engine::ToString(::UI::ScreenId::StoreConnectionLostPopup),
                                &BuildStoreConnectionLostPopup);
    Engine::Templates::Register(std::string(ConnectionLostPopup::TemplateName), &BuildConnectionLostPopup);
}

}  // namespace UI::Popups::Store
