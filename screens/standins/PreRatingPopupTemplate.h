#pragma once

namespace Engine {
class GameObject;
}

namespace UI::StandIns {

// The template "PreRatingPopup": the popup root with its title and "CloseButton" as a direct child.
class PreRatingPopupTemplate {
public:
    static void Register();
    static Engine::GameObject* Build();
};

}  // namespace UI::StandIns
