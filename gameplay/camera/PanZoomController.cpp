/*
 * Turns touches, hints and tween requests into changes of the main camera's position and size,
 * keeping both within limits. The limits come from the map's half size and the heights of the two
 * panels; a change to either recomputes the largest size. Each frame, Update chooses between a
 * pinch and a one-finger pan, using shared flags for the gesture in progress. ClampCamera follows
 * the size and position changes, because the allowed range for the centre depends on the current
 * size. A hint zooms fully out if needed, moves to the object and then shows its marker.
 */
#include "gameplay/camera/PanZoomController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touches.h"
#include "engine/math/MathUtil.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/settings/GameResources.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/MapSignals.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "ui/analytics/PondmetricsEventHelper.h"
#include "ui/framework/UIFrameHelper.h"

namespace GameSystem::RevovaZevuvi::CameraSystem {

namespace {

using InputSystem::InputState;
using SaveSystem::RevovaZevuviSaveData;
using TutorialSystem::TutorialManager;
using Vantor::Utils::Signals;

constexpr const char* kTag = "PanZoomController";
constexpr int32_t kZoomEventStep = 99;

Engine::Vector3 ToScreen(Engine::Vector2 point) {
    return {point.x, point.y, 0.0f};
}

// Identifies the size tweens of a camera. ZoomTo tags its tween with it and OnHintUsed kills by
// it, so both must build it here or the kill would miss.
Engine::TweenTarget SizeTweenTarget(const Engine::Camera& camera) {
    return Engine::TweenTarget(&camera, camera.InstanceId());
}

}  // namespace

void PanZoomController::Awake() {
    cam_ = Engine::Camera::Main();
    // The subscriptions are still made without a camera, which is why the handlers and public
    // actions test cam_ themselves.
    if (cam_ == nullptr) ::Common::AppLog::Error("No main camera: the map cannot be panned or zoomed", kTag);
    Subscribe(Signals::Get<::Common::InputStateChanged>(), &PanZoomController::OnInputStateChanged);
    Subscribe(Signals::Get<Gameplay::HintUsed>(), &PanZoomController::OnHintUsed);
    Subscribe(Signals::Get<Gameplay::MapMarginsChanged>(), &PanZoomController::OnMapMarginsChanged);
}

// --- Limits and the border range ---

float PanZoomController::ClampSize(float size, float minSize, float maxSize) {
    // The lower limit gives way when the largest size is below it: size 8 with limits 6 and 5
    // gives 5.
    return Engine::Math::Clamp(size, std::min(minSize, maxSize), maxSize);
}

float PanZoomController::ZoomFraction(float size) const {
    const float minSize = RevovaZevuviRemoteConfig::MinZoomSize;
    // With sizes from 6 to 14, size 8 gives 0.25 and size 5 gives -0.125. A range of zero or less
    // would divide badly, hence the test below.
    const float range = maxOrthographicSize_ - minSize;
    return range > 0.0f ? (size - minSize) / range : 0.0f;
}

// The camera must exist here; callers check it. At size 8, aspect 0.5625 and half map 10, x may
// run from -5.5 to 5.5. The view is 2 x size high, so panels of 200 and 300 on a 1920 canvas cover
// 1.67 and 2.5 units, and y may run from -3.67 to 4.5. The extra travel lets the map's edges come
// out from behind the panels.
CameraPositionData PanZoomController::GetPlayerBorderPositionsForCamera() const {
    const float s = cam_->OrthographicSize();
    const float halfWidth = s * cam_->Aspect();
    const float canvasHeight = Vantor::UIFramework::UIFrameHelper::GetUIFrameCanvasHeight();
    return CameraPositionData{
        .MinX = halfWidth - halfMapSize_,
        .MaxX = halfMapSize_ - halfWidth,
        .MinY = s - halfMapSize_ - bottomMarginCanvasPixel_ / canvasHeight * 2.0f * s,
        .MaxY = halfMapSize_ - s + topMarginCanvasPixel_ / canvasHeight * 2.0f * s,
    };
}

// Uses the camera's size at the moment of the call, so the result holds only until the next size
// change. Depth passes through unchanged.
Engine::Vector3 PanZoomController::CalculateClampPosition(Engine::Vector3 position) const {
    // Not std::clamp: a map narrower than the view gives MinX above MaxX, and then the maximum wins.
    const CameraPositionData border = GetPlayerBorderPositionsForCamera();
    if (position.x < border.MinX) position.x = border.MinX;
    else if (position.x > border.MaxX) position.x = border.MaxX;
    if (position.y < border.MinY) position.y = border.MinY;
    else if (position.y > border.MaxY) position.y = border.MaxY;
    return position;
}

void PanZoomController::ClampCamera() {
    if (cam_ == nullptr) return;
    Engine::Transform* transform = cam_->GetTransform();
    transform->SetPosition(CalculateClampPosition(transform->Position()));
}

float PanZoomController::GetInitialCameraPositionY() const {
    const float canvasHeight = Vantor::UIFramework::UIFrameHelper::GetUIFrameCanvasHeight();
    const float viewportTop =
        Vantor::UIFramework::UIFrameHelper::CanvasPointToViewportPoint({0.0f, canvasHeight - topMarginCanvasPixel_}).y;
    const float viewportBottom =
        Vantor::UIFramework::UIFrameHelper::CanvasPointToViewportPoint({0.0f, bottomMarginCanvasPixel_}).y;
    // Puts the map's centre in the middle of the strip between the panels. With 300 above and 200
    // below on 1920, the strip's middle is at 0.474 of the height, so a map of half size 10 gives
    // 20 x 0.526 - 10, about 0.52.
    return 2.0f * halfMapSize_ * (1.0f - (viewportTop + viewportBottom) / 2.0f) - halfMapSize_;
}

void PanZoomController::UpdateMaxOrthographicSize(float canvasPixelPadding, float mapWorldHeight) {
    if (cam_ == nullptr) return;
    const float width = Vantor::UIFramework::UIFrameHelper::GetUIFrameCanvasWidth();
    const float height = Vantor::UIFramework::UIFrameHelper::GetUIFrameCanvasHeight();
    if (height >= width) {
        // In portrait the map's height should fill the part of the canvas that the panels leave
        // free.
        float visibleHeight = height - canvasPixelPadding;
        if (visibleHeight <= 0.0f) {
            ::Common::AppLog::Error(fmt::format("The panels ({} px) cover the whole {} px canvas; they are not "
                                              "taken into account for the largest zoom",
                                              canvasPixelPadding, height),
                                  kTag);
            // Falls back to the full height, as a zero or negative one would make the division
            // below meaningless.
            visibleHeight = height;
        }
        // With a map 20 high and 1420 of 1920 pixels free, this is 10 x 1920 / 1420, about 13.52,
        // less the safety margin.
        maxOrthographicSize_ = mapWorldHeight / 2.0f * height / visibleHeight - SafetyMargin;
    } else {
        // In landscape the width is the limit: on 1920x1080 a map of half size 10 gives 5.625, at
        // which half the view's width is exactly 10. The panels do not count here.
        maxOrthographicSize_ = mapWorldHeight / 2.0f * height / width - SafetyMargin;
    }
    // Margins may come before the level has set its map: there is no largest size yet.
    if (maxOrthographicSize_ <= 0.0f) return;
    // Only a camera that is now too far out is changed; a closer zoom chosen by the player is
    // kept.
    if (cam_->OrthographicSize() > maxOrthographicSize_) cam_->SetOrthographicSize(maxOrthographicSize_);
    ClampCamera();
}

void PanZoomController::SetMapWorldHalfSize(float halfSize) {
    halfMapSize_ = halfSize;
    // The map size and the panel margins may arrive in either order, since each handler recomputes
    // from its own new value and the last known one of the other.
    UpdateMaxOrthographicSize(bottomMarginCanvasPixel_ + topMarginCanvasPixel_, 2.0f * halfMapSize_);
}

void PanZoomController::OnMapMarginsChanged(float bottomPixel, float topPixel) {
    bottomMarginCanvasPixel_ = bottomPixel;
    topMarginCanvasPixel_ = topPixel;
    UpdateMaxOrthographicSize(bottomPixel + topPixel, 2.0f * halfMapSize_);
}

// --- The frame loop ---

void PanZoomController::Update() {
    if (cam_ == nullptr) return;
    if (Engine::Pointer::WentDown()) {
        // touchStart_ stays at the point of contact to measure the pan threshold, while
        // lastPanPosition_ follows the finger from frame to frame.
        touchStart_ = ToScreen(Engine::Pointer::Position());
        lastPanPosition_ = touchStart_;
    }
    // With two touches the pan branch is skipped even while input is not started, so a blocked
    // pinch does not turn into a pan.
    if (Engine::Touches::Count() == 2) {
        if (currentState_ == InputState::Started)
            HandleZoom(RevovaZevuviRemoteConfig::MinZoomSize, maxOrthographicSize_, false);
    } else if (Engine::Pointer::IsDown()) {
        if (isZooming_) {
            // One finger of a pinch stays: pan on from where it is, not from where the pan last was.
            isZooming_ = false;
            lastPanPosition_ = ToScreen(Engine::Pointer::Position());
        }
        PanStep();
    }
    if (Engine::Pointer::WentUp()) {
        if (isZooming_) SendZoomEvent();
        isPanning_ = false;
        isZooming_ = false;
    }
}

void PanZoomController::PanStep() {
    const Engine::Vector3 position = ToScreen(Engine::Pointer::Position());
    // Must be read before lastPanPosition_ is overwritten, and before the camera moves, so that
    // both world points are taken from the same view.
    const Engine::Vector3 previousWorld = cam_->ScreenToWorldPoint(lastPanPosition_);
    // Updated even when input is blocked or the threshold is not reached. When panning begins, the
    // camera then follows one frame's travel instead of jumping by all the distance covered so
    // far.
    lastPanPosition_ = position;
    if (currentState_ != InputState::Started) return;
    if (!isPanning_) {
        // Measured in inches so that the threshold feels alike on different screens: at 420 dpi,
        // 42 pixels are 0.1 inch.
        const float inches = Engine::Vector2::Distance(touchStart_.XY(), position.XY()) / Engine::Platform::EffectiveDpi();
        if (inches <= RevovaZevuviRemoteConfig::PanThreshold) {
            ClampCamera();
            return;
        }
        // isPanning_ is still false here, so this is sent once when a pan starts and not on each
        // of its frames.
        Signals::Get<::Common::CameraPanTriggered>().Dispatch();
    }
    isPanning_ = true;
    const Engine::Vector3 travel = cam_->ScreenToWorldPoint(position) - previousWorld;
    const float speed = RevovaZevuviRemoteConfig::PanSpeedMultiplier;
    Engine::Transform* transform = cam_->GetTransform();
    Engine::Vector3 camera = transform->Position();
    // The camera goes against the finger, which makes the map appear to be dragged along with it.
    camera.x -= travel.x * speed;
    camera.y -= travel.y * speed;
    transform->SetPosition(camera);
    ClampCamera();
}

void PanZoomController::HandleZoom(float minZoomSize, float maxZoomSize, bool tutorialZoom) {
    if (cam_ == nullptr || Engine::Touches::Count() < 2) return;
    const Engine::Touch& first = Engine::Touches::At(0);
    const Engine::Touch& second = Engine::Touches::At(1);
    const float distance = Engine::Vector2::Distance(first.position, second.position);
    // Taking each touch's delta away gives its place in the previous frame, so no pinch state has
    // to be stored between frames.
    const float previousDistance =
        Engine::Vector2::Distance(first.position - first.delta, second.position - second.delta);
    const float curve = GameSystem::Common::GameResources::GameSettings()->ZoomSpeedCurve().Evaluate(ZoomFraction(cam_->OrthographicSize()));
    // Fingers moving apart give a positive increment, which makes the size smaller and so zooms
    // in. The curve is read at the current zoom fraction, so the speed can differ between near and
    // far.
    const float increment = (distance - previousDistance) * curve * RevovaZevuviRemoteConfig::ZoomSpeedMultiplier *
                            Engine::Time::DeltaTime();
    const Engine::Vector2 midpoint = (first.position + second.position) * 0.5f;
    ZoomToPoint(increment, cam_->ScreenToWorldPoint(ToScreen(midpoint)), minZoomSize, maxZoomSize, tutorialZoom);
}

void PanZoomController::ZoomToPoint(float increment, Engine::Vector3 point, float minZoomSize, float maxZoomSize,
                                    bool tutorialZoom) {
    if (cam_ == nullptr) return;
    // Sent only on the first step of a pinch, before the flag below is set.
    if (!isZooming_ && !tutorialZoom) Signals::Get<::Common::CameraZoomTriggered>().Dispatch();
    isPanning_ = false;
    isZooming_ = true;
    const float size = cam_->OrthographicSize();
    const float newSize = ClampSize(size - increment, minZoomSize, maxZoomSize);
    // At a limit nothing moves and no update is sent, but the flags above are already set, so the
    // gesture still counts as a zoom.
    if (Engine::Math::Approximately(newSize, size)) return;
    // The pivot keeps its spot on the screen.
    Engine::Transform* transform = cam_->GetTransform();
    Engine::Vector3 position = transform->Position();
    // Scales the camera's offset from the pivot with the size. Going from 8 to 6 with the pivot at
    // x 4 and the camera at 0, the ratio is 0.75 and the camera moves to 1: the pivot was 4 of 8
    // away and is now 3 of 6.
    const float ratio = newSize / size;
    position.x = point.x + ratio * (position.x - point.x);
    position.y = point.y + ratio * (position.y - point.y);
    transform->SetPosition(position);
    cam_->SetOrthographicSize(newSize);
    // Has to come after the new size is set, because the borders are worked out from it. Near the
    // map's edge this may shift the pivot on the screen.
    ClampCamera();
    Signals::Get<::Common::CameraZoomUpdated>().Dispatch(newSize);
}

void PanZoomController::SendZoomEvent() {
    // With a limit of 3 and a count of 2, this zoom is still reported and raises the count to 3;
    // the next one returns here.
    if (RevovaZevuviSaveData::ZoomCount >= RevovaZevuviRemoteConfig::ZoomEventCountLimit) return;
    ++RevovaZevuviSaveData::ZoomCount;
    Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager::SaveField<RevovaZevuviSaveData>(false, {"ZoomCount"});
    SDKBinding::Analytics::PondmetricsEventHelper::SendTutorialEvent(
        kZoomEventStep, "zoom", std::to_string(GameSystem::SaveSystem::GlobalSaveData::Level->Amount()));
}

// --- Tweens ---

std::function<bool()> PanZoomController::WhileAlive() const {
    // Holds handles instead of pointers, so it can still be asked after either object is
    // destroyed. The tweens' callbacks use raw pointers and depend on this link. The camera must
    // exist when it is called.
    return [camera = cam_->Handle(), self = Handle()] {
        return Engine::Object::IsAlive(camera) && Engine::Object::IsAlive(self);
    };
}

Engine::Tween PanZoomController::ZoomTo(float size, float duration, Callback onCompleted) {
    if (cam_ == nullptr) return {};
    // The limit is taken once, at the start; a later change of the largest size does not alter the
    // end of a running tween. Without a camera the tween is empty and onCompleted is not called.
    const float target = ClampSize(size, RevovaZevuviRemoteConfig::MinZoomSize, maxOrthographicSize_);
    Engine::Camera* camera = cam_;
    return Engine::Tweens::To<float>([camera] { return camera->OrthographicSize(); },
                                     [this, camera](float value) {
                                         camera->SetOrthographicSize(value);
                                         ClampCamera();
                                     },
                                     target, duration)
        .SetTarget(SizeTweenTarget(*camera))
        .LinkTo(WhileAlive())
        .OnComplete(std::move(onCompleted));
}

Engine::Tween PanZoomController::MoveToTarget(Engine::Vector3 target, float duration, Callback onCompleted) {
    if (cam_ == nullptr) return {};
    Engine::Transform* transform = cam_->GetTransform();
    // The end is clamped for the size the camera has now, so callers that want to zoom out first
    // start the move from the zoom's callback.
    Engine::Vector3 end = CalculateClampPosition(target);
    // The target's depth is ignored; the camera keeps its own, so it does not end up in the plane
    // of the map.
    end.z = transform->Position().z;
    return Engine::TransformTweens::Move(*transform, end, duration)
        .LinkTo(WhileAlive())
        .OnUpdate([this] { ClampCamera(); })
        .OnComplete(std::move(onCompleted));
}

// --- Input state and hints ---

void PanZoomController::OnInputStateChanged(InputState state) {
    // The first-level tutorial holds the map's input itself.
    if (TutorialManager::TutorialAvailable()) return;
    currentState_ = state;
}

void PanZoomController::OnHintUsed(bool moveCamera, MapSystem::SelectableItem* item) {
    if (item == nullptr) return;
    // An earlier hint whose camera move has not ended gets its marker at once, since its own
    // callback will no longer present it after a different item takes over.
    if (MapSystem::SelectableItem* waiting = hintedItem_.Get()) waiting->ShowHint();
    // Read before the flag is set below, otherwise each hint would look like a repeated one.
    const bool wasHinted = item->IsHinted();
    item->SetIsHinted(true);
    hintedItem_ = item;
    if (!moveCamera || cam_ == nullptr) {
        PresentHint(item, wasHinted);
        return;
    }
    const Engine::Vector3 target = item->GetTransform()->Position();
    // The item may be destroyed while the camera travels, so the callbacks hold a weak reference
    // and a copy of its position.
    Engine::WeakRef<MapSystem::SelectableItem> itemRef(item);
    auto moveThenPresent = [this, target, itemRef, wasHinted] {
        MoveToTarget(target, MoveDuration, [this, itemRef, wasHinted] {
            MapSystem::SelectableItem* hinted = itemRef.Get();
            // A later hint has presented this one already.
            if (hinted == nullptr || hintedItem_.Get() != hinted) return;
            PresentHint(hinted, wasHinted);
        });
    };
    const float size = cam_->OrthographicSize();
    if (size < maxOrthographicSize_ && !TutorialManager::TutorialAvailable()) {
        // Stops a size tween already running, such as the opening zoom or an earlier hint's
        // zoom-out, as two tweens would both write the size on each step.
        Engine::TweenManager::Instance().KillByTarget(SizeTweenTarget(*cam_));
        // The curve is read at the zoom fraction before the zoom starts, so the time can depend on
        // how far in the camera is; a curve value of 0.8 gives 0.4 s.
        const float duration = GameSystem::Common::GameResources::GameSettings()->HintZoomSpeedCurve().Evaluate(ZoomFraction(size)) / 2.0f;
        ZoomTo(maxOrthographicSize_, duration, moveThenPresent);
    } else {
        // Already fully out, or in the tutorial, where the hint leaves the zoom as it is.
        moveThenPresent();
    }
}

void PanZoomController::PresentHint(MapSystem::SelectableItem* item, bool wasHinted) {
    // Cleared before anything else, so that the next hint does not take this item for one still
    // waiting and show its marker again.
    hintedItem_ = nullptr;
    // Found during the move: a found object shows no marker.
    if (item->IsSelected()) return;
    // An item hinted before gets a punch of its scale to draw the eye again, and a first hint
    // shows the marker.
    if (wasHinted) item->PunchScale();
    else item->ShowHint();
}

}  // namespace GameSystem::RevovaZevuvi::CameraSystem
