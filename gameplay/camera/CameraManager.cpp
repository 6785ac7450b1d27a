/*
 * Zooms and moves the main level camera and measures targets against its view. Tweened zooms,
 * moves and pinches are handed to the PanZoomController on the same object, while the instant
 * zoom, the view-box maths and the level opening work on the camera directly. The signal that all
 * managers are ready supplies the gameplay manager, which resolves tutorial targets to map items.
 * When a level is prepared, any opening still in flight is stopped and the camera is placed;
 * Animate then plays the zoom in from the largest size.
 */
#include "gameplay/camera/CameraManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/logging/AppLog.h"
#include "core/managers/AppManagerBase.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/PanZoomController.h"
#include "gameplay/manager/GameplayManager.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/settings/GameResources.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/TutorialUtils.h"
#include "ui/framework/UIFrameHelper.h"

namespace GameSystem::RevovaZevuvi::CameraSystem {

namespace {

using GameSystem::Common::GameResources;
using TutorialSystem::TutorialManager;
using TutorialSystem::TutorialUtils;
using Vantor::Utils::Signals;

constexpr const char* kTag = "CameraManager";

// The first tutorial step, when it centres the camera on its target at level start.
const TutorialSystem::TutorialStepData* CenteringFirstStep() {
    // Only the first step counts here: a later step that centres the camera has no effect on the
    // opening.
    const auto& steps = GameResources::TutorialSettings()->TutorialSteps();
    if (steps.empty()) return nullptr;
    const TutorialSystem::TutorialStepData* first = steps.front().get();
    return TutorialUtils::IsCenterCameraToTargetItem(first) ? first : nullptr;
}

// Distance outside [low, high] on one axis; 0 within.
float Outside(float value, float low, float high) {
    // The result has no sign: with limits -2.5 and 2.5, both 4.5 and -4.5 give 2. A value on a
    // limit gives exactly 0, which IsTargetInCameraView relies on.
    if (value < low) return low - value;
    if (value > high) return value - high;
    return 0.0f;
}

}  // namespace

CameraManager* CameraManager::BuildForScene(Engine::Transform* parent) {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera", parent);
    // The camera must exist and be marked main before the two components below, because both look
    // up Camera::Main() in their Awake.
    cameraObject->AddComponent<Engine::Camera>()->SetMain(true);
    Engine::GameObject* root = Engine::GameObject::Create("Camera", parent);
    auto* manager = root->AddComponent<CameraManager>();
    manager->panZoomController = root->AddComponent<PanZoomController>();
    return manager;
}

void CameraManager::Awake() {
    ManagerBase::Awake();
    // A manager that is not the registered instance stops here, so it takes no camera and does not
    // react to the signals a second time.
    if (Instance() != this) return;
    camera_ = Engine::Camera::Main();
    Subscribe(Signals::Get<::Common::AllManagersInitialized>(), &CameraManager::OnAllManagersInitialized);
    Subscribe(Signals::Get<Gameplay::GameplayPrepared>(), &CameraManager::OnGameplayPrepared);
}

void CameraManager::OnAllManagersInitialized() {
    // May be null; TutorialTargetPosition then treats its target as missing from the map.
    gameplayManager_ = Managers::AppManagerBase::TryGetManager<Gameplay::GameplayManager>();
}

// --- Sizes and zooms ---

float CameraManager::ZoomSize() const {
    return camera_ != nullptr ? camera_->OrthographicSize() : 0.0f;
}

float CameraManager::MaxOrthographicSize() const {
    return panZoomController->MaxOrthographicSize();
}

float CameraManager::ZoomFraction(float size) const {
    return panZoomController->ZoomFraction(size);
}

void CameraManager::DOZoom(float size, float duration, Callback onCompleted) {
    panZoomController->ZoomTo(size, duration, std::move(onCompleted));
}

void CameraManager::DOMove(Engine::Vector3 position, float duration, bool fixedZoom) {
    if (!fixedZoom) {
        // The caller's duration is not used on this path; it times only the zoom-out below.
        panZoomController->MoveToTarget(position, PanZoomController::MoveDuration);
        return;
    }
    // The move waits for the zoom because MoveToTarget fixes its end from the border range at the
    // size the camera has when it starts. Controller and position are captured by value, as the
    // callback runs after this call has returned.
    panZoomController->ZoomTo(MaxOrthographicSize(), duration, [controller = panZoomController, position] {
        controller->MoveToTarget(position, PanZoomController::MoveDuration);
    });
}

void CameraManager::Zoom(float increment, float minZoomSize, float maxZoomSize) {
    if (camera_ == nullptr) return;
    // A positive increment zooms in: size 10 with increment 1.5 becomes 8.5.
    const float size = PanZoomController::ClampSize(camera_->OrthographicSize() - increment, minZoomSize, maxZoomSize);
    camera_->SetOrthographicSize(size);
    Signals::Get<::Common::CameraZoomUpdated>().Dispatch(size);
    // Needed after the size change: zooming out narrows the range allowed for the centre, so a
    // position that was valid before may now show space beyond the map.
    panZoomController->ClampCamera();
}

void CameraManager::HandleZoom(float minZoomSize, float maxZoomSize, bool tutorialZoom) {
    panZoomController->HandleZoom(minZoomSize, maxZoomSize, tutorialZoom);
}

// --- Points and the view box ---

Engine::Vector3 CameraManager::GameUIViewportToWorldPoint(Engine::Vector3 position) const {
    if (camera_ == nullptr) return position;
    // The point becomes a fraction of the game camera's view, and the UI helper maps that same
    // fraction into its own space. Depth is dropped on the way.
    const Engine::Vector3 viewport = camera_->WorldToViewportPoint(position);
    return Vantor::UIFramework::UIFrameHelper::ViewportToWorldPoint({viewport.x, viewport.y});
}

Engine::Vector3 CameraManager::ViewPortToWorldPoint(Engine::Vector2 position) const {
    if (camera_ == nullptr) return position;
    return camera_->ViewportToWorldPoint({position.x, position.y, 0.0f});
}

bool CameraManager::IsTargetInCameraView(const Engine::Transform* target, float marginX, float marginTopY,
                                         float marginBottomY) const {
    // The null checks are repeated here because GetDistanceToCameraView answers 0 for a missing
    // target or camera, which would otherwise read as in view.
    return target != nullptr && camera_ != nullptr &&
           GetDistanceToCameraView(target, marginX, marginTopY, marginBottomY) == 0.0f;
}

float CameraManager::GetDistanceToCameraView(const Engine::Transform* target, float marginX, float marginTopY,
                                             float marginBottomY) const {
    if (target == nullptr || camera_ == nullptr) return 0.0f;
    const Engine::Vector3 centre = camera_->Position();
    const Engine::Vector3 point = target->Position();
    const float size = camera_->OrthographicSize();
    // Size is half the height, so size x aspect is half the width: size 8 at aspect 0.5625 gives
    // 4.5, and a marginX of 1 widens it to 5.5.
    const float halfWidth = size * camera_->Aspect() + marginX;
    const float dx = Outside(point.x, centre.x - halfWidth, centre.x + halfWidth);
    const float dy = Outside(point.y, centre.y - size - marginBottomY, centre.y + size + marginTopY);
    return std::sqrt(dx * dx + dy * dy);
}

float CameraManager::GetDistanceToCameraViewAbsolute(const Engine::Transform* target) const {
    if (target == nullptr || camera_ == nullptr) return 0.0f;
    return Engine::Vector2::Distance(camera_->Position().XY(), target->Position().XY());
}

// --- The level's opening ---

std::optional<Engine::Vector3> CameraManager::TutorialTargetPosition() const {
    const TutorialSystem::TutorialStepData* step = CenteringFirstStep();
    if (step == nullptr) return std::nullopt;
    const std::string id = TutorialUtils::GetTargetItemId(step).value_or("");
    // A missing gameplay manager and an unknown id end the same way, in the error line and an
    // empty result.
    const MapSystem::SelectableItem* item =
        gameplayManager_ != nullptr ? gameplayManager_->GetSelectableItem(id) : nullptr;
    if (item == nullptr) {
        ::Common::AppLog::Error(fmt::format("The tutorial's first target '{}' is not on the map", id), kTag);
        return std::nullopt;
    }
    return item->GetTransform()->Position();
}

void CameraManager::OnGameplayPrepared(std::shared_ptr<Gameplay::GameplayStartActionData>) {
    // Stopped before the camera is placed, since the next step of an old tween would overwrite the
    // position and size set below.
    openingZoom_.Kill();
    openingMove_.Kill();
    if (camera_ == nullptr) return;
    Engine::Transform* transform = camera_->GetTransform();
    Engine::Vector3 position = transform->Position();
    // Zero is the map's vertical centre line. Depth is left as it was, because only x and y are
    // replaced.
    position.x = 0.0f;
    // In landscape the camera stays on the centre line even when the tutorial has a target.
    if (TutorialManager::TutorialAvailable() && Vantor::UIFramework::UIFrameHelper::IsPortraitMode()) {
        if (const auto target = TutorialTargetPosition()) position.x = target->x;
    }
    position.y = panZoomController->GetInitialCameraPositionY();
    transform->SetPosition(position);
    // Before the first margins there is no largest size yet.
    if (MaxOrthographicSize() > 0.0f) camera_->SetOrthographicSize(MaxOrthographicSize());
}

void CameraManager::Animate(Callback onCompleted) {
    if (camera_ == nullptr) {
        // Without a camera there is nothing to animate, but the callback still runs so that
        // whatever waits for the opening can go on.
        if (onCompleted) onCompleted();
        return;
    }
    const bool tutorial = TutorialManager::TutorialAvailable();
    const float amount = tutorial ? GameResources::TutorialSettings()->StartAnimationZoomAmount()
                                  : RevovaZevuviRemoteConfig::StartZoomSizeAmount.Get();
    const float duration = tutorial ? GameResources::TutorialSettings()->StartZoomSpeed()
                                    : GameResources::GameSettings()->StartZoomSpeed();
    // ZoomTo starts from the current size, so the camera is first put back to the largest one in
    // case it was changed since the level was prepared.
    camera_->SetOrthographicSize(MaxOrthographicSize());
    // The end size is still held to the smallest zoom by ZoomTo. The tween is kept so that the
    // next prepared level can stop it.
    openingZoom_ = panZoomController->ZoomTo(MaxOrthographicSize() - amount, duration, std::move(onCompleted));
    // Runs alongside the zoom with the same duration, so both end together.
    if (tutorial && GameSystem::SaveSystem::GlobalSaveData::Level->IsFirstLevel()) {
        if (const auto target = TutorialTargetPosition())
            openingMove_ = panZoomController->MoveToTarget(*target, duration);
    }
}

void CameraManager::SetMapWorldHalfSize(float halfSize) {
    panZoomController->SetMapWorldHalfSize(halfSize);
}

float CameraManager::MapWorldHalfSize() const {
    return panZoomController->MapWorldHalfSize();
}

}  // namespace GameSystem::RevovaZevuvi::CameraSystem
