/*
 * Registers a builder under each view name; a builder creates the root object, adds the view
 * component and sets the pointer that the view works through. The text and number views share one
 * function template, while the rocket view has its own builder for its child icon.
 */
#include "gameplay/combo/ComboTemplates.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/render/WorldText.h"
#include "gameplay/combo/ComboNumber.h"
#include "gameplay/combo/ComboRocketView.h"
#include "gameplay/combo/ComboText.h"

namespace GameSystem::RevovaZevuvi::ComboVisualSystem {

namespace {

// View must be a component with a text member that can take a WorldText pointer.
template <class View>
Engine::GameObject* BuildTextView(std::string_view name) {
    auto* root = Engine::GameObject::Create(std::string(name));
    auto* view = root->AddComponent<View>();
    view->text = root->AddComponent<Engine::WorldText>();
    return root;
}

Engine::GameObject* BuildRocketView() {
    using ::UI::Windows::Gameplay::ComboUISystem::ComboRocketView;
    auto* root = Engine::GameObject::Create(std::string(ComboTemplates::ComboRocketViewName));
    auto* view = root->AddComponent<ComboRocketView>();
    // As a child, the icon moves and scales with the root yet can be hidden on its own at launch.
    view->rocketIconTransform = Engine::GameObject::Create("RocketIcon", root->GetTransform())->GetTransform();
    return root;
}

}  // namespace

void ComboTemplates::Register() {
    Engine::Templates::Register(std::string(ComboTextName), [] { return BuildTextView<ComboText>(ComboTextName); });
    Engine::Templates::Register(std::string(ComboNumberName), [] {
        return BuildTextView<::UI::Windows::Gameplay::ComboUISystem::ComboNumber>(ComboNumberName);
    });
    Engine::Templates::Register(std::string(ComboRocketViewName), [] { return BuildRocketView(); });
}

}  // namespace GameSystem::RevovaZevuvi::ComboVisualSystem
