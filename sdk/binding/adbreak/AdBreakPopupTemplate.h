#pragma once

namespace Engine {
class GameObject;
}

namespace GameSystem::AdBreakSystem {

// The template "AdBreakPopup": a popup root with the countdown circle (radial fill) and the countdown
// text over it; the root's canvas group is what the close animation fades.
class AdBreakPopupTemplate {
public:
    static void Register();
    static Engine::GameObject* Build();
};

}  // namespace GameSystem::AdBreakSystem
