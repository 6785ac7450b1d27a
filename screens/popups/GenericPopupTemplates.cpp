/*
 * Builds the generic reward popup and the loading popup in code and registers a builder for each.
 * A builder makes the popup root, adds the controller, then creates the children and stores those
 * the controller needs in its fields. The reward popup also refers to the reward item's template
 * by name, so that template has to be registered separately.
 */
#include "screens/popups/GenericPopupTemplates.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/formation/FormationProvider.h"
#include "screens/popups/GenericRewardPopup.h"
#include "ui/framework/transitions/SimpleFadeTransition.h"
#include "ui/popups/LoadingPopup.h"

namespace UI::Popups {

namespace {

using Engine::UI::UiRect;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;

// Registered with the chest popup's template.
constexpr const char* kRewardItemTemplate = "RewardItemWidget";
constexpr Engine::Vector2 kCloseButtonSize{100.0f, 100.0f};
constexpr Engine::Vector2 kCloseButtonPosition{330.0f, 500.0f};
constexpr float kLoadingFade = 0.25f;

}  // namespace

Engine::GameObject* GenericPopupTemplates::BuildGenericRewardPopup() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(GenericRewardPopup::TemplateName));
    Engine::Transform* parent = root->GetTransform();
    auto* popup = root->AddComponent<GenericRewardPopup>();
    // These popups do not come from the screen catalogue, whose Check insists on this flag, so
    // each builder sets it itself.
    popup->Properties()->SetIsPopup(true);
    popup->SetScreenId(ScreenId::GenericRewardPopup);
    Engine::UI::TextLabel* title = Views::AddText("TitleText", parent, {800.0f, 120.0f}, "");
    title->Rect()->SetAnchoredPosition({0.0f, 500.0f});
    popup->titleText = title;
    // ARewardPopup::Awake creates its item pool from this container and the template name below,
    // so both must be set before Awake runs. The popup holds the container weakly; the object tree
    // keeps it alive.
    popup->rewardItemContainer = Views::Stretch(Views::AddRect("RewardItemContainer", parent, {}));
    popup->rewardItemPrefab = kRewardItemTemplate;
    popup->formationProvider = ::UI::Data::Formation::FormationProvider::Load();
    // The close button does more than close: ARewardPopup::OnCloseClicked returns the items to the
    // pool, sends one signal per merged reward and queues the reward run.
    popup->closeButton = PopupViews::AddButton("CloseButton", parent, kCloseButtonPosition, kCloseButtonSize);
    popup->hasCloseButton = true;
    return root;
}

Engine::GameObject* GenericPopupTemplates::BuildLoadingPopup() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(LoadingPopup::TemplateName));
    Engine::Transform* parent = root->GetTransform();
    auto* popup = root->AddComponent<LoadingPopup>();
    popup->Properties()->SetIsPopup(true);
    popup->SetScreenId(ScreenId::LoadingPopup);
    // Two separate transitions on the same root, one for each direction and of equal length.
    popup->SetAnimIn(Vantor::UIFramework::SimpleFadeTransition::AddTo(*root, kLoadingFade, false));
    popup->SetAnimOut(Vantor::UIFramework::SimpleFadeTransition::AddTo(*root, kLoadingFade, true));
    UiRect* circle = Views::AddImage("Circle", parent, {160.0f, 160.0f})->Rect();
    popup->circle = circle;
    // The last argument is a localization term, not the text to show.
    Views::AddTerm("Label", parent, {0.0f, -150.0f}, {600.0f, 100.0f}, "Screens/LoadingPopup");
    return root;
}

void GenericPopupTemplates::Register() {
    // The key is the same constant that the builder gives to AddPopupRoot, so the two cannot drift
    // apart.
    Engine::Templates::Register(std::string(GenericRewardPopup::TemplateName), &BuildGenericRewardPopup);
    Engine::Templates::Register(std::string(LoadingPopup::TemplateName), &BuildLoadingPopup);
}

}  // namespace UI::Popups
