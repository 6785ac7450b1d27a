/*
 * Shows the finder's result one object at a time and keeps the finder's lock behind the unlock
 * interface. FinderUsed, heard between Prepare and Dispose, starts the RevealAll routine, which
 * moves the camera where needed and awaits Reveal for each target that still exists. Finds go out
 * as ItemSelected from the middle of the tool's tween sequence, while the closing signals wait for
 * the end of the list. Awake must run first, because the reveal and its cleanup use the tool
 * without a null check.
 */
#include "gameplay/finder/FinderController.h"

#include <utility>

#include "core/data/gameplay/InputState.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenWait.h"
#include "engine/tween/Tweens.h"
#include "features/signals/UnlockSignals.h"
#include "features/unlock/UnlockConditionsToBeOrd.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/finder/FinderRemoteConfig.h"
#include "gameplay/finder/FinderSaveData.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/settings/GameResources.h"
#include "gameplay/settings/RevovaZevuviGameSettings.h"
#include "gameplay/signals/FinderSignals.h"
#include "gameplay/signals/MapSignals.h"

namespace GameSystem::RevovaZevuvi::FinderSystem {

using Engine::TransformTweens::Rotate;
using Engine::TransformTweens::Scale;
using Vantor::Utils::Signals;

namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kTurnSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;
const Engine::Vector3 kUpright{0.0f, 0.0f, 0.0f};
const Engine::Vector3 kTurned{0.0f, 0.0f, 90.0f};

}  // namespace

void FinderController::Awake() {
    if (tool == nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create("Tool", GetTransform());
        object->AddComponent<Engine::SpriteRenderer>();
        object->SetActive(false);
        tool = object->GetTransform();
        tool->SetLocalScale(Engine::Vector3::One() * DefaultToolScale);
    }
    // Read after both branches, so a tool set by the scene keeps its own scale and a built one
    // gives 0.6.
    toolScale_ = tool->LocalScale();
    Subscribe(Signals::Get<::Common::AllManagersInitialized>(),
              [this] { Signals::Get<::Common::AddUnlockable>().Dispatch(this); });
}

// --- Lock ---

bool FinderController::Locked() const { return !FinderSaveData::Unlocked(); }

bool FinderController::Available() const { return FinderRemoteConfig::FinderAvailable; }

std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> FinderController::UnlockConditions() const {
    return FinderRemoteConfig::UnlockConditions();
}

void FinderController::Unlock() { FinderSaveData::SetUnlocked(true); }

void FinderController::Lock() { FinderSaveData::SetUnlocked(false); }

// --- Per level ---

void FinderController::Prepare() {
    // Dropping the old token first keeps a second Prepare without a Dispose from leaving two
    // listeners, which would start every reveal twice.
    Unsubscribe(finderUsedListener_);
    finderUsedListener_ = Subscribe(Signals::Get<Gameplay::FinderUsed>(), &FinderController::OnFinderUsed);
}

void FinderController::Dispose() {
    Unsubscribe(finderUsedListener_);
    finderUsedListener_ = 0;
    // A reveal left running would find objects of the next level's pool.
    StopReveal();
}

void FinderController::StopReveal() {
    // The routine goes before the sequence, so nothing is still awaiting the sequence when it is
    // killed. The kill also cancels a pending ItemSelected. A reveal stopped here sends neither
    // Started nor FinderCompleted.
    StopRoutine(revealRoutine_);
    revealRoutine_ = {};
    toolSequence_.Kill();
    tool->GetGameObject()->SetActive(false);
}

// --- Reveal ---

void FinderController::OnFinderUsed(std::vector<MapSystem::SelectableItem*> items) {
    StopReveal();
    // The reveal spans many frames, so the raw pointers become weak references before the first
    // wait; an object destroyed meanwhile then reads as null.
    std::vector<Engine::WeakRef<MapSystem::SelectableItem>> targets(items.begin(), items.end());
    revealRoutine_ = StartRoutine(RevealAll(std::move(targets)));
}

// The list is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's vector would dangle after the first suspension.
Engine::Routine FinderController::RevealAll(std::vector<Engine::WeakRef<MapSystem::SelectableItem>> items) {
    for (const Engine::WeakRef<MapSystem::SelectableItem>& item : items) {
        if (item == nullptr) continue;
        auto* camera = CameraSystem::CameraManager::Instance();
        const Engine::Transform* target = item->GetTransform();
        if (camera != nullptr &&
            !camera->IsTargetInCameraView(target, ViewMarginX, ViewMarginTopY, ViewMarginBottomY)) {
            // Without a fixed zoom the move takes the camera's own 0.3 s; the duration is the zoom's.
            camera->DOMove(target->Position(), 0.0f, false);
            co_await Engine::Wait::Seconds(CameraMoveWait);
        }
        co_await Reveal(item);
    }
    ::Common::AppLog::TestFlight("Switching InputState to Started !", "RevealAll");
    // Reached with an empty list or with all targets gone too, so input is handed back even if
    // nothing was revealed.
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputSystem::InputState::Started);
    Signals::Get<Gameplay::FinderCompleted>().Dispatch();
}

Engine::Routine FinderController::Reveal(Engine::WeakRef<MapSystem::SelectableItem> item) {
    if (item == nullptr) co_return;
    tool->GetGameObject()->SetActive(true);
    const Engine::Vector3 outline = item->Data().OutlineLocalPosition();
    const auto settings = ::GameSystem::Common::GameResources::GameSettings();
    // Objects right of the centre get the tool on their left, turning up and back; the others on their
    // right, turning down and back up.
    const bool fromLeft = outline.x > 0.0f;
    tool->SetPosition(outline + (fromLeft ? settings->FinderLeftOffset() : settings->FinderRightOffset()));
    // Outline x = 2 takes the left offset and turns 0, 90, 0 degrees; x = -2, or exactly 0, takes
    // the right offset and turns 90, 0, 90.
    tool->SetEulerAngles(fromLeft ? kUpright : kTurned);
    tool->SetLocalScale(toolScale_);
    toolSequence_ = Engine::Tweens::Sequence()
                        .Then(Scale(*tool, 1.0f, kPopSeconds).FromGivenValue())
                        .Then(Rotate(*tool, fromLeft ? kTurned : kUpright, kTurnSeconds))
                        .Then(Rotate(*tool, fromLeft ? kUpright : kTurned, kTurnSeconds).SetEase(Engine::Ease::OutBounce))
                        .ThenCall([item] {
                            // Checked again because the find comes 0.9 s into the sequence (0.3
                            // pop plus two turns of 0.3), time enough for the object to disappear.
                            if (item != nullptr) Signals::Get<Gameplay::ItemSelected>().Dispatch(item.Get());
                        })
                        .Then(Scale(*tool, 0.0f, kShrinkSeconds));
    toolSequence_.BindTo(*this);
    // Waits out the final shrink as well, about 1.1 s in total, so the shared tool is free before
    // the next object claims it.
    co_await Engine::Wait::Completion(toolSequence_);
}

}  // namespace GameSystem::RevovaZevuvi::FinderSystem
