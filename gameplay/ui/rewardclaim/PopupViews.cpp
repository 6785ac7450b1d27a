/*
 * Assembles the object trees popups are built from, on top of the WidgetViews helpers. A builder
 * starts with AddPopupRoot, puts its controller and window setup on that root, then hangs buttons
 * beneath it. Both button kinds pass through one template, which pairs the button with its
 * graphic; the labelled overloads then add a child label. No state is kept here: the new objects
 * are reachable through the returned pointers and the hierarchy.
 */
#include "gameplay/ui/rewardclaim/PopupViews.h"

#include <utility>

#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/CustomButtonWithText.h"
#include "ui/framework/properties/IWindowProperties.h"

namespace GameSystem::RevovaZevuvi::UI::PopupViews {

using Engine::UI::UiRect;

Engine::GameObject* AddPopupRoot(std::string name) {
    Engine::GameObject* root = Engine::GameObject::Create<UiRect>(std::move(name));
    // The cast holds because the object was created with UiRect as its transform type.
    WidgetViews::Stretch(static_cast<UiRect*>(root->GetTransform()));
    root->AddComponent<Engine::UI::CanvasGroup>();
    // Alpha 0 keeps the image unseen while it still takes touches; removing it as invisible would
    // let them through to what lies below.
    root->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    return root;
}

namespace {

template <class TButton>
TButton* AddButtonOf(std::string name, Engine::Transform* parent, Engine::Vector2 anchoredPosition,
                     Engine::Vector2 size) {
    UiRect* rect = WidgetViews::AddRect(std::move(name), parent, size);
    rect->SetAnchoredPosition(anchoredPosition);
    // Added directly because WidgetViews::AddImage would switch the raycast target off.
    auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    auto* button = rect->GetGameObject()->AddComponent<TButton>();
    button->SetBackgroundGraphic(image);
    return button;
}

}  // namespace

::UI::Buttons::CustomButton* AddButton(std::string name, Engine::Transform* parent,
                                       Engine::Vector2 anchoredPosition, Engine::Vector2 size) {
    return AddButtonOf<::UI::Buttons::CustomButton>(std::move(name), parent, anchoredPosition, size);
}

::UI::Buttons::CustomButtonWithText* AddButtonWithText(std::string name, Engine::Transform* parent,
                                                       Engine::Vector2 anchoredPosition, Engine::Vector2 size,
                                                       std::string term) {
    auto* button =
        AddButtonOf<::UI::Buttons::CustomButtonWithText>(std::move(name), parent, anchoredPosition, size);
    // The empty position centres the label on the button, and the shared size makes it cover the
    // whole button. AddTerm's text ignores raycasts, so it does not take the press.
    button->SetTextLabel(WidgetViews::AddTerm("Label", button->GetTransform(), {}, size, std::move(term)));
    return button;
}

::UI::Buttons::CustomButtonWithText* AddButtonWithText(std::string name, Engine::Transform* parent,
                                                       Engine::Vector2 anchoredPosition,
                                                       Engine::Vector2 size) {
    auto* button =
        AddButtonOf<::UI::Buttons::CustomButtonWithText>(std::move(name), parent, anchoredPosition, size);
    // Plain text without a LocalizedLabel, so no term competes with the text set later; it starts
    // empty.
    button->SetTextLabel(WidgetViews::AddText("Label", button->GetTransform(), size, ""));
    return button;
}

void SetUpTitledPopup(Vantor::UIFramework::IWindowProperties& properties, Engine::GameObject& root,
                      ::UI::ScreenId id, Engine::Vector2 panelSize, Engine::Vector2 titlePosition,
                      Engine::Vector2 titleSize) {
    properties.SetIsPopup(true);
    properties.SetIsDarkenBackgroundActive(true);
    properties.SetScreenId(id);
    WidgetViews::AddImage("Panel", root.GetTransform(), panelSize);
    // A child of the root and not of the panel, so titlePosition is measured from the root's
    // centre. The term follows the id's text, so renaming an id also changes the key that is
    // looked up.
    WidgetViews::AddTerm("Title", root.GetTransform(), titlePosition, titleSize,
                         "Screens/" + Engine::ToString(id));
}

}  // namespace GameSystem::RevovaZevuvi::UI::PopupViews
