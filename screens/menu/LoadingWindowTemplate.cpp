/*
 * Builds the loading window's object tree in code and registers the builder under the window's
 * template name. The waiting itself is left to the LoadingWindow component on the root.
 */
#include "screens/menu/LoadingWindowTemplate.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedLabel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "screens/menu/LoadingWindow.h"

namespace UI::Windows::MainMenu {

namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;

Engine::GameObject* LoadingWindowTemplate::Build() {
    Engine::GameObject* root =
        Engine::GameObject::Create<Engine::UI::UiRect>(std::string(LoadingWindow::TemplateName));
    // The cast is valid because the object was created with a UiRect as its transform.
    Views::Stretch(static_cast<Engine::UI::UiRect*>(root->GetTransform()));
    // Alpha 1 makes the backdrop opaque, so nothing behind the window shows while it loads.
    root->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color{0.1f, 0.1f, 0.15f, 1.0f});
    auto* window = root->AddComponent<LoadingWindow>();
    window->SetScreenId(ScreenId::LoadingWindow);
    // Created without text; LocalizedLabel supplies the words from the term.
    Engine::UI::TextLabel* label = Views::AddText("Label", root->GetTransform(), {600.0f, 100.0f}, "");
    label->GetGameObject()->AddComponent<Engine::UI::LocalizedLabel>()->SetTerm("Screens/LoadingPopup");
    return root;
}

void LoadingWindowTemplate::Register() {
    Engine::Templates::Register(std::string(LoadingWindow::TemplateName), &Build);
}

}  // namespace UI::Windows::MainMenu
