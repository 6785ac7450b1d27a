/*
 * Runs the zoom step between two sets of signals. A step update starts a camera zoom, and the end
 * of that zoom activates the container, which notes the camera size and begins to count touches.
 * While two fingers are down, the frame update passes the gesture to the camera manager; when the
 * last finger lifts, the camera size is compared with the noted one, and the step is either
 * completed or the touch is cast onto the map as a tap. Hiding drops the step, which also disarms
 * a zoom callback still to come.
 */
#include "gameplay/tutorial/TutorialZoomContainer.h"

#include <span>
#include <utility>

#include "core/data/gameplay/InputState.h"
#include "core/logging/AppLog.h"
#include "core/managers/AppManagerBase.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/input/Touch.h"
#include "engine/input/Touches.h"
#include "engine/math/Rect.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WeakRef.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/manager/GameplayManager.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/TutorialUtils.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

using CameraSystem::CameraManager;
using Vantor::Utils::Signals;

namespace {

// Applied only when there is a target, in addition to the scene's handOffset.
const Engine::Vector3 kHandTargetOffset{0.35f, 0.0f, 0.0f};

// Counts fingers on the whole screen, whereas touchesHeld_ counts only those pressed on this
// container.
int TouchesDown() {
    int down = 0;
    for (int i = 0; i < Engine::Touches::Count(); ++i)
        if (Engine::Touches::At(i).IsDown()) ++down;
    return down;
}

}  // namespace

void TutorialZoomContainer::Awake() {
    Subscribe(Signals::Get<::Common::AllManagersInitialized>(),
              &TutorialZoomContainer::OnAllManagersInitialized);
    Subscribe(Signals::Get<::Common::TutorialStepUpdated>(), &TutorialZoomContainer::OnTutorialStepUpdated);
    Subscribe(Signals::Get<Gameplay::GameplayPrepared>(),
              [this](std::shared_ptr<Gameplay::GameplayStartActionData>) { Hide(); });
    // Full screen over the map while shown.
    receiver_ = Engine::PointerReceiver(
        Engine::Rect{}, SortOrder, [this](const Engine::Touch& touch) { OnPointerDown(touch); },
        [this](const Engine::Touch& touch) { OnPointerUp(touch); }, [](Engine::Vector2) { return true; });
    // Off until Activate, so the container takes no touches before the zoom step opens it.
    receiver_.SetEnabled(false);
}

void TutorialZoomContainer::OnAllManagersInitialized() {
    const auto* app = Managers::AppManagerBase::Instance();
    // May stay null; the zoom step then runs without a target.
    gameplayManager_ = app != nullptr ? app->gameplayManager : nullptr;
}

// --- The step ---

void TutorialZoomContainer::OnTutorialStepUpdated(std::shared_ptr<TutorialStepData> step) {
    // This is also how the container closes after its own step is completed: the update for the
    // next step arrives here.
    if (step == nullptr || step->type != TutorialStepType::Zoom) {
        Hide();
        return;
    }
    // Stored before the zoom starts, because the zoom's callback captures this pointer to
    // recognise its step.
    zoomStep_ = std::move(step);
    StartZoomStep(*zoomStep_);
}

void TutorialZoomContainer::StartZoomStep(const TutorialStepData& step) {
    minZoomSize_ = step.minZoomSize;
    const TutorialLevelExtras* extras = TutorialUtils::GetTutorialLevelExtras(&step);
    MapSystem::SelectableItem* target = nullptr;
    if (extras == nullptr) {
        ::Common::AppLog::Error("The zoom step has no extras for this level: no target, no zoom",
                                "TutorialZoomContainer");
    } else if (gameplayManager_ != nullptr) {
        target = gameplayManager_->GetSelectableItem(extras->targetItemId);
    }
    CameraManager* camera = CameraManager::Instance();
    if (extras == nullptr || camera == nullptr) {
        if (camera == nullptr)
            ::Common::AppLog::Error("No camera manager for the zoom step", "TutorialZoomContainer");
        // There is no camera move to wait for, so the step opens at once at the present camera
        // size.
        Activate(target);
        return;
    }
    // The step may change, or the target go, while the camera closes in.
    camera->DOZoom(extras->zoomSize, step.zoomDuration,
                   [self = Engine::WeakRef<TutorialZoomContainer>(this), stepRef = zoomStep_,
                    targetRef = Engine::WeakRef<MapSystem::SelectableItem>(target)] {
                       // Hide clears zoomStep_ and a new zoom step replaces it, so a late callback
                       // finds a different pointer and does nothing. The captured stepRef keeps
                       // the old step alive, so a new one cannot share its address. A target that
                       // has gone arrives as null.
                       if (self != nullptr && self->zoomStep_ == stepRef) self->Activate(targetRef.Get());
                   });
}

void TutorialZoomContainer::Activate(MapSystem::SelectableItem* target) {
    const CameraManager* cameraManager = CameraManager::Instance();
    Engine::Vector3 hand;
    if (target != nullptr) {
        const Engine::Vector3 world = target->GetTransform()->Position();
        hand = (cameraManager != nullptr ? cameraManager->GameUIViewportToWorldPoint(world) : world) +
               kHandTargetOffset;
    }
    // With a UI point at x = 1 and handOffset.x = 5 the hand stands at 1 + 0.35 + 5 = 6.35;
    // without a target it stands at handOffset itself. Depth is dropped.
    handPosition_ = {hand.x + handOffset.x, hand.y + handOffset.y, 0.0f};
    ::Common::AppLog::Info("TutorialZoomContainer activated !", "TutorialZoomContainer");
    shown_ = true;
    receiver_.SetEnabled(true);
    const Engine::Camera* camera = Engine::Camera::Main();
    // Read after the step's own zoom, so that zoom does not count towards the closeness the player
    // must reach.
    startCameraSize_ = camera != nullptr ? camera->OrthographicSize() : 0.0f;
    inputEnabled_ = true;
    // The old tween is stopped before the reset, or it would go on writing infoScale_ alongside
    // the new one.
    infoScaleTween_.Kill();
    infoScale_ = 0.0f;
    // Starts after 0.1 s and takes 0.2 s, so the scale settles at 1 after 0.3 s, having briefly
    // passed it because of OutBack.
    infoScaleTween_ = Engine::Tweens::Between(0.0f, 1.0f, 0.2f, [this](float s) { infoScale_ = s; });
    infoScaleTween_.SetDelay(0.1f).SetEase(Engine::Ease::OutBack).BindTo(*this);
}

void TutorialZoomContainer::Hide() {
    zoomStep_ = nullptr;
    shown_ = false;
    inputEnabled_ = false;
    pointerDown_ = false;
    // Fingers still down are forgotten: a release that comes later finds a count of 0 and is
    // ignored.
    touchesHeld_ = 0;
    receiver_.SetEnabled(false);
    infoScaleTween_.Kill();
}

// --- Touches ---

void TutorialZoomContainer::OnPointerDown(const Engine::Touch& /*touch*/) {
    if (!inputEnabled_) return;
    pointerDown_ = true;
    ++touchesHeld_;
}

void TutorialZoomContainer::Update() {
    // A third finger pauses the zoom, since exactly two must be down. Lifting either finger clears
    // pointerDown_, so zooming resumes only after a new press on the container.
    if (!pointerDown_ || TouchesDown() != 2) return;
    CameraManager* camera = CameraManager::Instance();
    if (camera == nullptr) return;
    ::Common::AppLog::Debug("Zoom From TutorialZoomContainer !", "TutorialZoomContainer");
    // The current size as the largest: the player can only close in.
    camera->HandleZoom(minZoomSize_, camera->ZoomSize(), true);
}

void TutorialZoomContainer::OnPointerUp(const Engine::Touch& touch) {
    pointerDown_ = false;
    // A pinch is released with its last finger; a finger taken while input was off counts for nothing.
    if (touchesHeld_ == 0 || --touchesHeld_ > 0 || !inputEnabled_) return;
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a camera the size equals the start size, which makes the release a tap.
    const float size = camera != nullptr ? camera->OrthographicSize() : startCameraSize_;
    // A smaller orthographic size is closer. From a start of 10 the limit is 8: a release at 9 is
    // cast as a tap, one at exactly 8 completes the step.
    if (size > startCameraSize_ - RequiredZoomIn) {
        CastTap(touch.position);
        return;
    }
    // Turned off before the signals go out, so another release cannot complete the same step
    // twice.
    inputEnabled_ = false;
    if (!TutorialManager::TutorialAvailable()) return;
    Signals::Get<::Common::TutorialStepCompleted>().Dispatch(TutorialStepType::Zoom);
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputSystem::InputState::Started);
}

void TutorialZoomContainer::CastTap(Engine::Vector2 screenPoint) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return;
    const Engine::Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    // hits_ is reused by each tap, so listeners must read only the first count entries and copy
    // what they want to keep.
    const int count = Engine::Physics::CastPoint({world.x, world.y}, hits_);
    if (count > 0)
        Signals::Get<::Common::InputClicked>().Dispatch(std::span<const Engine::PhysicsHit2D>(hits_), count);
}

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
