#pragma once

#include <memory>

#include "core/Forward.h"
#include "engine/objects/Component.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
}  // namespace Engine::UI

namespace GameSystem::RevovaZevuvi::UI {

// The fade between the menu and a level. In: the dark group fades out, then the intro is started
// (TransitionCompleted, once per attempt while the intro is on) or the camera's opening zoom runs and
// play is ready (ReadyToGameplay). Out: the background fades in and its end requests the home action.
// Both fades run on real time, so that a paused game does not hold them.
class TransitionPanel : public Engine::Component {
public:
    static constexpr float OpenDelay = 0.3f;
    static constexpr float OpenFadeDuration = 0.3f;
    static constexpr float CloseFadeDuration = 0.2f;

    Engine::UI::CanvasGroup* background = nullptr;
    Engine::UI::CanvasGroup* darkenBackground = nullptr;

    // "TransitionPanel" filling its parent, with its "Background" and "DarkenBackground" groups, both off.
    static TransitionPanel* Build(Engine::Transform* parent);

    void OpenAnimate();
    void CloseAnimate(std::shared_ptr<Gameplay::GameplayHomeActionData> actionData);
    void CompleteAnimate();
    void Kill();
};

}  // namespace GameSystem::RevovaZevuvi::UI
