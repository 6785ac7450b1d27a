#pragma once

#include <array>
#include <memory>

#include "engine/input/PointerReceiver.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/physics/PhysicsHit2D.h"
#include "engine/tween/Tween.h"
#include "gameplay/Forward.h"

namespace Engine {
struct Touch;
}  // namespace Engine

namespace GameSystem::Gameplay {
class GameplayManager;
}  // namespace GameSystem::Gameplay

namespace GameSystem::RevovaZevuvi::TutorialSystem {

// The zoom step's catcher over the map, as a state model: once the camera has closed in on the step's
// target it shows its hand and takes the map's touches. A pinch zooms the camera in only, down to the
// step's smallest size; a release at least 2 units closer completes the step and gives input back,
// any other release is a tap cast onto the map, so objects can still be found through it.
class TutorialZoomContainer : public Engine::Component {
public:
    // Above the map's area, among the HUD controls.
    static constexpr int SortOrder = 10;
    // How much closer than at the start of the step the camera must be for a release to complete it.
    static constexpr float RequiredZoomIn = 2.0f;
    static constexpr int MaxTapHits = 4;

    // Scene setting: where the hand stands from the target's UI point.
    Engine::Vector2 handOffset;

    bool IsShown() const { return shown_; }
    bool IsInputEnabled() const { return inputEnabled_; }
    // The hand's UI world point while shown.
    Engine::Vector3 HandPosition() const { return handPosition_; }
    float InfoScale() const { return infoScale_; }
    // The camera size when the container was shown.
    float StartCameraSize() const { return startCameraSize_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnAllManagersInitialized();
    void OnTutorialStepUpdated(std::shared_ptr<TutorialStepData> step);
    void StartZoomStep(const TutorialStepData& step);
    // After the step's zoom: the hand at the target (the origin without one), input on.
    void Activate(MapSystem::SelectableItem* target);
    void Hide();
    void OnPointerDown(const Engine::Touch& touch);
    void OnPointerUp(const Engine::Touch& touch);
    void CastTap(Engine::Vector2 screenPoint);

    Gameplay::GameplayManager* gameplayManager_ = nullptr;
    Engine::PointerReceiver receiver_;
    std::array<Engine::PhysicsHit2D, MaxTapHits> hits_{};
    std::shared_ptr<TutorialStepData> zoomStep_;  // the zoom step in progress, or null
    bool shown_ = false;
    bool inputEnabled_ = false;
    bool pointerDown_ = false;
    int touchesHeld_ = 0;  // of this container's touches, those still down
    float minZoomSize_ = 0.0f;
    float startCameraSize_ = 0.0f;
    Engine::Vector3 handPosition_;
    float infoScale_ = 0.0f;
    Engine::Tween infoScaleTween_;
};

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
