/*
 * Turns screen definitions into engine templates and builds the object tree of each copy. Register
 * turns away a definition whose kind clashes with its kept class, and gives the engine a closure
 * over the rest; that closure calls Build. Build makes the root, then the content rect and title,
 * and adds the controller last, because wiring it needs both rects. The controller class is picked
 * by name first and by kind second. Compile-time checks in the helpers skip whatever the chosen
 * class does not have.
 */
#include "screens/placeholders/PlaceholderTemplates.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>
#include <type_traits>

#include "core/logging/AppLog.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "screens/placeholders/CollectionProgressPanel.h"
#include "screens/placeholders/PlaceholderPanel.h"
#include "screens/placeholders/PlaceholderPopup.h"
#include "screens/placeholders/PlaceholderWindow.h"
#include "screens/placeholders/ProgressPanel.h"
#include "screens/placeholders/ScreenCatalogue.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/controllers/IWindowController.h"
#include "ui/framework/transitions/SimpleFadeTransition.h"
#include "ui/popups/PopupButtonSize.h"

namespace UI::Placeholders {

namespace {

using Engine::GameObject;
using Engine::UI::UiRect;
using Vantor::UIFramework::SimpleFadeTransition;

constexpr const char* kTag = "PlaceholderTemplates";
constexpr std::string_view kCloseButtonName = "CloseButton";
// The title's band at the top of the content, and the height of the buttons' row.
constexpr float kTitleBottom = 0.75f;
constexpr float kButtonRowY = 0.15f;
constexpr Engine::Color kPopupBackColor{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Engine::Color kButtonColor{1.0f, 1.0f, 1.0f, 1.0f};

// The screens that keep their own class, and the kind that class has.
struct KeptClass {
    std::string_view name;
    ScreenKind kind;
};
// Keep this table in step with the names compared in Build: that function picks these classes by
// name alone, so a name missing here would get its class whatever kind the entry gives.
constexpr std::array kKeptClasses{
    KeptClass{"ProgressPanel", ScreenKind::Panel},
    KeptClass{"CollectionProgressPanel", ScreenKind::Panel},
};

// Gives the reason a definition cannot have its kept class, or nullopt when the name is not in the
// table or the kind agrees. "CollectionProgressPanel" defined as a popup gives
// "CollectionProgressPanel is a Panel".
std::optional<std::string> ClassProblem(const ScreenDefinition& definition) {
    for (const KeptClass& kept : kKeptClasses) {
        if (kept.name != definition.name) continue;
        if (kept.kind != definition.kind)
            return fmt::format("{} is a {}", definition.name, Engine::ToString(kept.kind));
    }
    return std::nullopt;
}

// The zero size delta makes the rect fill exactly the span between its anchors. When both anchors
// are the same point that span is empty, and the caller has to set a size, as AddButton does.
UiRect* AddRect(std::string name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                Engine::Vector2 anchorMax) {
    auto* rect = static_cast<UiRect*>(GameObject::Create<UiRect>(std::move(name), parent)->GetTransform());
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

void AddTitle(UiRect& content, const std::string& term) {
    if (term.empty()) return;
    UiRect* title = AddRect("Title", &content, {0.0f, kTitleBottom}, {1.0f, 1.0f});
    // The label must not be a raycast target, or it would take touches over the top of the
    // content.
    title->GetGameObject()->AddComponent<Engine::UI::TextLabel>()->SetRaycastTarget(false);
    title->GetGameObject()->AddComponent<Engine::UI::LocalizedLabel>()->SetTerm(term);
}

// A child of the screen's root (so that "Screen/Button" names it), placed in the row at the bottom of the
// content area.
Buttons::CustomButton* AddButton(UiRect& root, const ContentArea& area, const ButtonDefinition& definition,
                                 size_t index, size_t count) {
    // The middle of the button's slot when the row is cut into `count` equal slots: one button
    // sits at 0.5, two at 0.25 and 0.75. The caller's loop runs only when there are buttons, so
    // `count` is never 0 here.
    const float across = (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    // Maps the slot from the content area to the screen. For an area from (0.1, 0.2) to (0.9,
    // 0.8), the first of two buttons gets x = 0.1 + 0.8 * 0.25 = 0.3 and y = 0.2 + 0.6 * 0.15 =
    // 0.29.
    const Engine::Vector2 anchor{area.anchorMin.x + (area.anchorMax.x - area.anchorMin.x) * across,
                                 area.anchorMin.y + (area.anchorMax.y - area.anchorMin.y) * kButtonRowY};
    UiRect* rect = AddRect(definition.name, &root, anchor, anchor);
    rect->SetSizeDelta(Popups::kPopupButtonSize);
    GameObject* object = rect->GetGameObject();
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetColor(kButtonColor);
    auto* button = object->AddComponent<Buttons::CustomButton>();
    button->SetCustomButtonType(definition.type);
    button->SetBackgroundGraphic(image);
    return button;
}

template <class TController>
void SetProperties(TController& controller, const ScreenProperties& properties) {
    // Decided at compile time, since a panel's properties need not have the window setters, nor a
    // window's the panel's. A definition's `priority` is therefore ignored for windows and popups,
    // and its window settings for panels.
    if constexpr (std::is_base_of_v<Vantor::UIFramework::IWindowController, TController>) {
        auto& window = *controller.Properties();
        window.SetWindowQueuePriority(properties.windowQueuePriority);
        window.SetHideOnForegroundLost(properties.hideOnForegroundLost);
        window.SetIsPopup(properties.isPopup);
        window.SetIsDarkenBackgroundActive(properties.isDarkenBackgroundActive);
    } else {
        controller.Properties()->SetPriority(properties.priority);
    }
}

template <class TController>
void AddFades(GameObject& root, TController& controller, const FadeDefinition& fades) {
    // A length of 0 adds no transition and leaves the controller's own setting untouched.
    if (fades.in > 0.0f) controller.SetAnimIn(SimpleFadeTransition::AddTo(root, fades.in, false));
    if (fades.out > 0.0f) controller.SetAnimOut(SimpleFadeTransition::AddTo(root, fades.out, true));
}

template <class TController>
void AddController(UiRect& root, UiRect& content, const ScreenDefinition& definition) {
    auto* controller = root.GetGameObject()->AddComponent<TController>();
    SetProperties(*controller, definition.properties);
    AddFades(*root.GetGameObject(), *controller, definition.fades);
    if constexpr (std::is_base_of_v<PlaceholderPopup, TController>) controller->container = &content;
    // A controller class without Buttons() compiles without this block, and the definition's
    // buttons are then not created at all.
    if constexpr (requires { controller->Buttons(); }) {
        const size_t count = definition.buttons.size();
        for (size_t i = 0; i < count; ++i) {
            const ButtonDefinition& button = definition.buttons[i];
            Buttons::CustomButton* made = AddButton(root, definition.content, button, i, count);
            if constexpr (std::is_base_of_v<PlaceholderPopup, TController>) {
                // In a popup this name is special: the button goes into the popup's own close
                // fields and `continue` keeps it out of the bindings, so its `action` is not
                // looked at. In other kinds of screen the name means nothing special.
                if (button.name == kCloseButtonName) {
                    controller->closeButton = made;
                    controller->hasCloseButton = true;
                    continue;
                }
            }
            // The pair is only stored here. WithPlaceholderButtons binds its buttons in
            // AddListeners, so the list has to be complete before that runs.
            controller->Buttons().bindings.push_back({made, button.action});
        }
    }
}

}  // namespace

// Repeats none of the checks: it relies on the definition having passed ScreenCatalogue::Check and
// ClassProblem.
GameObject* PlaceholderTemplates::Build(const ScreenDefinition& definition) {
    GameObject* root = GameObject::Create<UiRect>(definition.name);
    auto* rootRect = static_cast<UiRect*>(root->GetTransform());
    rootRect->SetAnchorMin({0.0f, 0.0f});
    rootRect->SetAnchorMax({1.0f, 1.0f});
    rootRect->SetSizeDelta({0.0f, 0.0f});
    root->AddComponent<Engine::UI::CanvasGroup>();
    // The root spans its whole parent, and so does this fully transparent image, which is there
    // for touches and not to be seen.
    if (definition.kind == ScreenKind::Popup)
        root->AddComponent<Engine::UI::Image>()->SetColor(kPopupBackColor);
    UiRect* content =
        AddRect("Content", rootRect, definition.content.anchorMin, definition.content.anchorMax);
    AddTitle(*content, definition.title);

    const std::string& name = definition.name;
    // The names must be tested before the kinds. Both kept classes are panels, so the last branch
    // would otherwise make them plain PlaceholderPanels.
    if (name == "ProgressPanel")
        AddController<ProgressPanel>(*rootRect, *content, definition);
    else if (name == "CollectionProgressPanel")
        AddController<GameSystem::RevovaZevuvi::CollectionSystem::UI::CollectionProgressPanel>(
            *rootRect, *content, definition);
    else if (definition.kind == ScreenKind::Window)
        AddController<PlaceholderWindow>(*rootRect, *content, definition);
    else if (definition.kind == ScreenKind::Popup)
        AddController<PlaceholderPopup>(*rootRect, *content, definition);
    else
        AddController<PlaceholderPanel>(*rootRect, *content, definition);
    return root;
}

std::vector<std::string> PlaceholderTemplates::Register(const std::vector<ScreenDefinition>& definitions) {
    std::vector<std::string> names;
    for (const ScreenDefinition& definition : definitions) {
        if (const auto problem = ClassProblem(definition)) {
            ::Common::AppLog::Error(fmt::format("Screen {} not registered: {}", definition.name, *problem),
                                    kTag);
            continue;
        }
        // The definition is captured by value because the closure outlives this loop. The list
        // made by the overload without arguments is gone as soon as that call returns, and a
        // reference into it would dangle.
        Engine::Templates::Register(definition.name, [definition] { return Build(definition); });
        names.push_back(definition.name);
    }
    return names;
}

// When the asset cannot be read, Load gives an empty list, so nothing is registered and the result
// is empty.
std::vector<std::string> PlaceholderTemplates::Register() {
    return Register(ScreenCatalogue::Load());
}

}  // namespace UI::Placeholders
