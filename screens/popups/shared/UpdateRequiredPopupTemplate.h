#pragma once

namespace Engine {
class GameObject;
}

namespace UI::Popups {

// The template "UpdateRequiredPopup": the title, the message and "UpdateButton" as a direct child of the
// root; no close button.
class UpdateRequiredPopupTemplate {
public:
    static void Register();
    static Engine::GameObject* Build();
};

}  // namespace UI::Popups
