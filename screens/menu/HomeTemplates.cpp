/*
 * Builds the home screen's object trees in code and registers the builders by template name. The
 * window and the paged panel differ in their root and controller, and both then call AddHomeView,
 * which creates the shared children and stores references to them in HomeCommon. The small helpers
 * above the builders create a rect, add components to it and return the part the caller has to
 * wire.
 */
#include "screens/menu/HomeTemplates.h"

#include <string>

#include "economy/buttons/CustomFloatingButton.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/menu/FeatureLockedInformationPanel.h"
#include "screens/menu/FloatingButtonsController.h"
#include "screens/menu/HomeCommon.h"
#include "screens/menu/HomeDarkenOverlay.h"
#include "screens/menu/HomePanel.h"
#include "screens/menu/HomeWindow.h"
#include "screens/menu/MainMenuTemplates.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/CustomButtonWithText.h"
#include "ui/framework/transitions/SimpleFadeTransition.h"

namespace UI::Windows::MainMenu {

namespace {

using Engine::UI::UiRect;
using Vantor::UIFramework::SimpleFadeTransition;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;

// Used for both the opening and the closing fade of the window.
constexpr float kFadeDuration = 0.25f;
constexpr Engine::Vector2 kPlayButtonSize{400.0f, 140.0f};
constexpr Engine::Vector2 kPlayButtonPosition{0.0f, -500.0f};
constexpr Engine::Vector2 kRoundButtonSize{120.0f, 120.0f};
constexpr Engine::Vector2 kSettingsButtonPosition{380.0f, 760.0f};
constexpr Engine::Vector2 kShareButtonPosition{-380.0f, -760.0f};
constexpr Engine::Vector2 kColumnSize{160.0f, 600.0f};
// Distance of a button column from the middle: the left column uses -440, the right one +440.
constexpr float kColumnX = 440.0f;
constexpr float kColumnY = 150.0f;
constexpr Engine::Vector2 kTooltipSize{500.0f, 160.0f};
// The colour's own alpha is 0.6, so a layer whose group is fully faded in still lets the screen
// show through.
constexpr Engine::Color kDarkColor{0.0f, 0.0f, 0.0f, 0.6f};

// The label is created empty and gets its words from the term through LocalizedLabel. It is no
// raycast target, so a label lying on a button does not take the button's touches.
Engine::UI::TextLabel* AddLocalizedText(std::string name, Engine::Transform* parent, Engine::Vector2 size,
                                        std::string term) {
    Engine::UI::TextLabel* label = Views::AddText(std::move(name), parent, size, "");
    label->SetRaycastTarget(false);
    label->GetGameObject()->AddComponent<Engine::UI::LocalizedLabel>()->SetTerm(std::move(term));
    return label;
}

// Puts the image and the button on the same object, the image serving as the button's background
// graphic. TButton must be a component with SetBackgroundGraphic and SetCustomButtonType.
template <class TButton>
TButton* AddButton(std::string name, Engine::Transform* parent, Engine::Vector2 position,
                   Engine::Vector2 size, Buttons::CustomButtonType type) {
    UiRect* rect = Views::AddRect(std::move(name), parent, size);
    rect->SetAnchoredPosition(position);
    auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    auto* button = rect->GetGameObject()->AddComponent<TButton>();
    button->SetBackgroundGraphic(image);
    button->SetCustomButtonType(type);
    return button;
}

// A full-screen dark layer that takes no touch of its own.
Engine::UI::CanvasGroup* AddDarkLayer(std::string name, Engine::Transform* parent) {
    UiRect* rect = Views::Stretch(Views::AddRect(std::move(name), parent, {}));
    auto* group = rect->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    // The group starts invisible and lets touches through. The image keeps its raycast setting, so
    // whoever fades the layer can make it take touches by changing the group alone, as
    // HomeDarkenOverlay does.
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(kDarkColor);
    return group;
}

UiRect* AddColumn(std::string name, Engine::Transform* parent, float x) {
    UiRect* column = Views::AddRect(std::move(name), parent, kColumnSize);
    column->SetAnchoredPosition({x, kColumnY});
    return column;
}

// The object is created with a UiRect as its transform, which is what makes the downcast below
// valid.
Engine::GameObject* AddScreenRoot(std::string name) {
    Engine::GameObject* root = Engine::GameObject::Create<UiRect>(std::move(name));
    Views::Stretch(static_cast<UiRect*>(root->GetTransform()));
    root->AddComponent<Engine::UI::CanvasGroup>();
    return root;
}

}  // namespace

// Expects a root whose transform can hold UI children and that has no home view yet. HomeCommon is
// added first and its references are filled in as the children are made, so it is completely wired
// only on return.
HomeCommon* HomeTemplates::AddHomeView(Engine::GameObject& root) {
    Engine::Transform* parent = root.GetTransform();
    auto* home = root.AddComponent<HomeCommon>();

    Engine::UI::Image* background = Views::AddImage("HomeBackground", parent, {});
    Views::Stretch(background->Rect());
    home->background = background->GetGameObject();

    // A stretched parent holds both columns, so their positions are relative to the full screen
    // and one controller sits above the two.
    UiRect* floating = Views::Stretch(Views::AddRect("FloatingButtons", parent, {}));
    home->leftFloatingButtons = AddColumn("LeftFloatingButtons", floating, -kColumnX);
    home->rightFloatingButtons = AddColumn("RightFloatingButtons", floating, kColumnX);
    floating->GetGameObject()->AddComponent<FloatingButtonsController>();

    auto* settings = AddButton<Buttons::CustomButton>("SettingsButton", parent, kSettingsButtonPosition,
                                                      kRoundButtonSize, Buttons::CustomButtonType::Settings);
    // HomeCommon keeps the rect of this button but the button component of the other two. The cast
    // holds because AddButton builds on a UiRect.
    home->settingsButton = static_cast<UiRect*>(settings->GetTransform());

    auto* share = AddButton<Buttons::CustomButton>("ShareButton", parent, kShareButtonPosition,
                                                   kRoundButtonSize, Buttons::CustomButtonType::Share);
    AddLocalizedText("Label", share->GetTransform(), kRoundButtonSize, "Home/Share");
    home->shareButton = share;

    auto* play = AddButton<Buttons::CustomButtonWithText>(
        "PlayButton", parent, kPlayButtonPosition, kPlayButtonSize, Buttons::CustomButtonType::PlayButton);
    // The label has the full size of the button and is handed to it, so the button can reach its
    // own text.
    play->SetTextLabel(AddLocalizedText("Text", play->GetTransform(), kPlayButtonSize, "Home/Play"));
    Engine::UI::TextLabel* hard =
        AddLocalizedText("HardLevelText", play->GetTransform(), {kPlayButtonSize.x, 50.0f}, "Home/HardLevel");
    // Half the button's height plus a margin: 140 * 0.5 + 30 = 100, so the text sits above the
    // button and follows a change of kPlayButtonSize.
    hard->Rect()->SetAnchoredPosition({0.0f, kPlayButtonSize.y * 0.5f + 30.0f});
    // Hidden from the start; the button receives the reference and can switch it on.
    hard->GetGameObject()->SetActive(false);
    play->SetHardLevelText(hard);
    home->playButton = play;

    // The dark layers are created after the background and the buttons, which they are meant to
    // darken. They are separate objects: HomeCommon holds the first, while the second is driven by
    // HomeDarkenOverlay through signals.
    home->darkenBackground = AddDarkLayer("DarkenBackground", parent);
    Engine::UI::CanvasGroup* overlay = AddDarkLayer("DarkenOverlay", parent);
    // The component sits on the layer it fades, and it does nothing on a signal until canvasGroup
    // is set.
    overlay->GetGameObject()->AddComponent<HomeDarkenOverlay>()->canvasGroup = overlay;
    return home;
}

Engine::GameObject* HomeTemplates::BuildHomeWindow() {
    Engine::GameObject* root = AddScreenRoot(std::string(HomeWindow::TemplateName));
    auto* window = root->AddComponent<HomeWindow>();
    // A reference into the window's own properties, so the setters below change the window
    // directly.
    auto& properties = *window->Properties();
    properties.SetWindowQueuePriority(Vantor::UIFramework::WindowPriority::ForceForeground);
    properties.SetHideOnForegroundLost(true);
    properties.SetIsPopup(false);
    properties.SetIsDarkenBackgroundActive(false);
    window->SetScreenId(::UI::ScreenId::HomeWindow);
    // The two transitions are separate components on the same root, with the same duration and
    // opposite last flags.
    window->SetAnimIn(SimpleFadeTransition::AddTo(*root, kFadeDuration, false));
    window->SetAnimOut(SimpleFadeTransition::AddTo(*root, kFadeDuration, true));
    // Awake passes the screen id on through this reference, so it has to be set before Awake runs.
    window->homeCommon = AddHomeView(*root);
    return root;
}

// The page root comes from MainMenuTemplates, and unlike the window no transition is added here.
Engine::GameObject* HomeTemplates::BuildHomePanel() {
    auto* panel = MainMenuTemplates::AddPage<HomePanel>(std::string(HomePanel::TemplateName));
    panel->SetScreenId(::UI::ScreenId::HomePanel);
    panel->homeCommon = AddHomeView(*panel->GetGameObject());
    return panel->GetGameObject();
}

Engine::GameObject* HomeTemplates::BuildFeatureLockedInformationPanel() {
    // Built without a parent; whoever creates the tooltip places it in the scene.
    UiRect* rect =
        Views::AddRect(std::string(FeatureLockedInformationPanel::TemplateName), nullptr, kTooltipSize);
    Engine::GameObject* root = rect->GetGameObject();
    auto* group = root->AddComponent<Engine::UI::CanvasGroup>();
    // The group, the image and both texts are all kept out of raycasts, so the tooltip never takes
    // a touch from what lies under it.
    group->SetBlocksRaycasts(false);
    root->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    auto* panel = root->AddComponent<FeatureLockedInformationPanel>();
    panel->Properties()->SetPriority(Vantor::UIFramework::PanelPriority::InformationLayer);
    panel->canvasGroup = group;
    UiRect* title = AddLocalizedText("Title", rect, {kTooltipSize.x, 50.0f}, "Home/FeatureLocked")->Rect();
    title->SetAnchoredPosition({0.0f, 45.0f});
    // Unlike the title, this text has no localization term: the panel gets the label and supplies
    // the words for the locked feature.
    Engine::UI::TextLabel* description = Views::AddText("Description", rect, {kTooltipSize.x, 100.0f}, "");
    description->SetRaycastTarget(false);
    description->Rect()->SetAnchoredPosition({0.0f, -25.0f});
    panel->description = description;
    return root;
}

// Stores the builders without running them. Each name is the same TemplateName constant that the
// builder gives its root, so lookup and object name agree.
void HomeTemplates::Register() {
    Engine::Templates::Register(std::string(HomeWindow::TemplateName), &BuildHomeWindow);
    Engine::Templates::Register(std::string(HomePanel::TemplateName), &BuildHomePanel);
    Engine::Templates::Register(std::string(FeatureLockedInformationPanel::TemplateName),
                                &BuildFeatureLockedInformationPanel);
}

}  // namespace UI::Windows::MainMenu
