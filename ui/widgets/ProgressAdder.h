#pragma once

#include "core/data/DiffReasons.h"
#include "core/data/EconomyEnums.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Engine::UI {
class InputField;
}  // namespace Engine::UI

namespace UI::Buttons {
class CustomButton;
}  // namespace UI::Buttons

namespace UI::Widgets {

// A debug control that grants levels or stars typed into its field. Tests build it; no game template
// does (ProgressAdder_test keeps it so): typed text must not grant progress to players.
class ProgressAdder : public Engine::Component {
public:
    // Set by the template builder.
    Engine::WeakRef<Engine::GameObject> faultyInput;  // shown while the text is no positive number
    Engine::WeakRef<Engine::UI::InputField> addInput;
    Engine::WeakRef<Buttons::CustomButton> addButton;
    GameSystem::Enum::ProgressItemType itemType = GameSystem::Enum::ProgressItemType::Level;
    GameSystem::Enum::DiffReason diffReason{};
    GameSystem::Enum::DiffReasonAction diffReasonAction{};

protected:
    void Start() override;

private:
    void OnAddPressed();
};

}  // namespace UI::Widgets
