/*
 * Builds in code the object trees of the settings popup, the languages popup and a single language
 * button, and registers each builder under its template name. Both popups start from AddPopup,
 * which gives them the titled panel and the close button; the settings popup then adds its
 * switches and buttons under the root, the languages popup just an empty column. The builders also
 * fill the references the popup classes work with, so each part has to be both created and
 * assigned here. Object names matter as well, since parts are looked up by path.
 */
#include "screens/popups/settings/SettingsPopupTemplates.h"

#include <string>
#include <utility>

#include "core/audio/AudioEnum.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "gameplay/ui/rewardclaim/PopupViews.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/popups/settings/LanguageButton.h"
#include "screens/popups/settings/LanguagesPopup.h"
#include "screens/popups/settings/SettingsPopup.h"
#include "ui/buttons/CustomButtonType.h"
#include "ui/buttons/CustomButtonWithText.h"
#include "ui/popups/PopupButtonSize.h"
#include "ui/toggles/CustomVisualToggle.h"

namespace UI::Popups::Settings {

namespace {

namespace PopupViews = GameSystem::RevovaZevuvi::UI::PopupViews;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;
using Engine::Transform;
using Engine::Vector2;

constexpr Vector2 kPanelSize{860.0f, 1300.0f};
constexpr Vector2 kTitleSize{700.0f, 110.0f};
constexpr Vector2 kTitlePosition{0.0f, 540.0f};
constexpr Vector2 kCloseButtonSize{100.0f, 100.0f};
// Measured from the panel's centre, the button reaches 370 + 50 = 420 across and 590 + 50 = 640
// up, ten units inside the half size of 430 by 650. A new panel size needs a new position here.
constexpr Vector2 kCloseButtonPosition{370.0f, 590.0f};
constexpr Vector2 kToggleSize{200.0f, 90.0f};
constexpr Vector2 kToggleLabelSize{380.0f, 90.0f};
// The label spans -340 to 40 and the switch 100 to 300, which leaves 60 units between them.
constexpr float kToggleX = 200.0f;
constexpr float kToggleLabelX = -150.0f;
constexpr Vector2 kLinkButtonSize{560.0f, 90.0f};
constexpr Vector2 kLanguageButtonSize{560.0f, 110.0f};
// Six buttons of 110 with five gaps of 30 take 810 units and fit; a seventh would need 950.
constexpr Vector2 kLanguageColumnSize{600.0f, 900.0f};
constexpr float kLanguageSpacing = 30.0f;
const Engine::Color kToggleOn{0.30f, 0.75f, 0.35f, 1.0f};
const Engine::Color kToggleOff{0.55f, 0.55f, 0.55f, 1.0f};

// Closed by its close button, at the panel's corner.
template <class TPopup>
TPopup* AddPopup(Engine::GameObject& root, ::UI::ScreenId id) {
    auto* popup = PopupViews::AddTitledPopup<TPopup>(root, id, kPanelSize, kTitlePosition, kTitleSize);
    popup->closeButton =
        PopupViews::AddButton("CloseButton", root.GetTransform(), kCloseButtonPosition, kCloseButtonSize);
    // Set together with the reference above, so that the flag and the button agree.
    popup->hasCloseButton = true;
    return popup;
}

// An on/off switch with its label on the left; the line across it shows while it is off.
Toggles::CustomVisualToggle* AddToggle(std::string name, Transform* parent, float y, std::string term) {
    Engine::UI::UiRect* rect = Views::AddRect(std::move(name), parent, kToggleSize);
    rect->SetAnchoredPosition({kToggleX, y});
    auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    // The image is added first because the control takes it as its target graphic.
    auto* control = rect->GetGameObject()->AddComponent<Engine::UI::Toggle>();
    control->SetTargetGraphic(image);
    auto* toggle = rect->GetGameObject()->AddComponent<Toggles::CustomVisualToggle>();
    toggle->toggle = control;
    toggle->onColor = kToggleOn;
    toggle->offColor = kToggleOff;
    toggle->toggleOnSound = Audio::AudioEnum::Click;
    toggle->toggleOffSound = Audio::AudioEnum::Unclick;
    // As wide as the switch, so a change of kToggleSize carries the line along.
    toggle->offLine = Views::AddImage("OffLine", rect, {kToggleSize.x, 8.0f})->GetGameObject();
    // The name was moved into the rect above, so it is read back from the object: "MusicToggle"
    // gives "MusicToggleLabel". The label is a sibling of the switch, not its child, hence the
    // same y for both.
    Views::AddTerm(toggle->GetGameObject()->Name() + "Label", parent, {kToggleLabelX, y}, kToggleLabelSize,
                   std::move(term));
    return toggle;
}

}  // namespace

Engine::GameObject* SettingsPopupTemplates::BuildSettingsPopup() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(SettingsPopup::TemplateName));
    Transform* parent = root->GetTransform();
    auto* popup = AddPopup<SettingsPopup>(*root, ::UI::ScreenId::SettingsPopup);
    // The rows are 120 apart and a switch is 90 high, which leaves 30 between them.
    popup->musicToggle = AddToggle("MusicToggle", parent, 380.0f, "Settings/Music");
    popup->soundToggle = AddToggle("SoundToggle", parent, 260.0f, "Settings/Sound");
    popup->hapticToggle = AddToggle("HapticToggle", parent, 140.0f, "Settings/Haptic");
    // The menu's and the level's buttons share a place: only one shows at a time.
    Buttons::CustomButtonWithText* language = PopupViews::AddButtonWithText(
        "LanguageButton", parent, {0.0f, -20.0f}, Popups::kPopupButtonSize, "Settings/Language");
    language->SetCustomButtonType(Buttons::CustomButtonType::Languages);
    popup->languageButton = language;
    Buttons::CustomButtonWithText* home = PopupViews::AddButtonWithText(
        "HomeButton", parent, {0.0f, -20.0f}, Popups::kPopupButtonSize, "Settings/Home");
    // Home starts hidden, so until the popup hears of a level just the language button stands in
    // the shared place.
    home->GetGameObject()->SetActive(false);
    popup->homeButton = home;
    // The three link buttons step down by 110 at a height of 90, so 20 units separate them.
    popup->termsOfUseButton = PopupViews::AddButtonWithText("TermsOfUseButton", parent, {0.0f, -220.0f},
                                                            kLinkButtonSize, "Settings/TermsOfUse");
    popup->privacyPolicyButton = PopupViews::AddButtonWithText("PrivacyPolicyButton", parent, {0.0f, -330.0f},
                                                               kLinkButtonSize, "Settings/PrivacyPolicy");
    popup->contactUsButton = PopupViews::AddButtonWithText("ContactUsButton", parent, {0.0f, -440.0f},
                                                           kLinkButtonSize, "Settings/ContactUs");
    return root;
}

Engine::GameObject* SettingsPopupTemplates::BuildLanguagesPopup() {
    Engine::GameObject* root = PopupViews::AddPopupRoot(std::string(LanguagesPopup::TemplateName));
    auto* popup = AddPopup<LanguagesPopup>(*root, ::UI::ScreenId::LanguagesPopup);
    // Left empty here: the popup fills it from the button template named below, and the layout
    // group stacks what is added.
    Engine::UI::UiRect* column = Views::AddRect("Buttons", root->GetTransform(), kLanguageColumnSize);
    column->SetAnchoredPosition({0.0f, -40.0f});
    auto* layout = column->GetGameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetSpacing(kLanguageSpacing);
    layout->SetAlignment(Engine::UI::ChildAlignment::UpperCenter);
    popup->buttonsRoot = column;
    // Passed by name, so it has to be the same constant that Register uses for
    // BuildLanguageButton.
    popup->languageButtonTemplate = kLanguageButtonTemplate;
    return root;
}

Engine::GameObject* SettingsPopupTemplates::BuildLanguageButton() {
    // Built without a parent or a position, because the column it later joins arranges its
    // children.
    Buttons::CustomButtonWithText* button =
        PopupViews::AddButtonWithText(kLanguageButtonTemplate, nullptr, {}, kLanguageButtonSize);
    button->GetGameObject()->AddComponent<LanguageButton>()->button = button;
    return button->GetGameObject();
}

void SettingsPopupTemplates::Register() {
    // The frame's list of screens refers to the popups by these same names.
    Engine::Templates::Register(std::string(SettingsPopup::TemplateName), &BuildSettingsPopup);
    Engine::Templates::Register(std::string(LanguagesPopup::TemplateName), &BuildLanguagesPopup);
    Engine::Templates::Register(kLanguageButtonTemplate, &BuildLanguageButton);
}

}  // namespace UI::Popups::Settings
