#pragma once

#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TweenSequence.h"
#include "features/unlock/IUnlockable.h"
#include "gameplay/Forward.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace GameSystem::RevovaZevuvi::FinderSystem {

// The finder feature and its reveal: lockable by the unlock manager, and on FinderUsed the tool pops up
// beside each chosen object in turn (the camera moving to those out of view) and finds it; then input
// is handed back and FinderCompleted sent. A neighbour of the sequential level, prepared and disposed
// with each level.
class FinderController : public Engine::Component, public UnlockSystem::IUnlockable {
public:
    // The view box an object must lie in to be revealed without a camera move.
    static constexpr float ViewMarginX = -2.0f;
    static constexpr float ViewMarginTopY = -6.0f;
    static constexpr float ViewMarginBottomY = -8.0f;
    // Seconds from the start of a camera move to the reveal.
    static constexpr float CameraMoveWait = 0.6f;
    // The tool's resting scale when the controller builds the tool itself.
    static constexpr float DefaultToolScale = 0.6f;

    // The tool's sprite; built under the controller (inactive) when the scene sets none.
    Engine::Transform* tool = nullptr;

    // Per level: listens for FinderUsed until Dispose, which also stops a reveal in progress.
    void Prepare();
    void Dispose();

    bool IsRevealing() const { return revealRoutine_.IsRunning(); }

    bool Locked() const override;
    bool Available() const override;
    std::shared_ptr<UnlockSystem::UnlockConditionsToBeOrd> UnlockConditions() const override;
    void Unlock() override;
    void Lock() override;

protected:
    void Awake() override;

private:
    void OnFinderUsed(std::vector<MapSystem::SelectableItem*> items);
    Engine::Routine RevealAll(std::vector<Engine::WeakRef<MapSystem::SelectableItem>> items);
    // The tool's pop, turn and the find; ends when its sequence does.
    Engine::Routine Reveal(Engine::WeakRef<MapSystem::SelectableItem> item);
    void StopReveal();

    Engine::ListenerToken finderUsedListener_ = 0;
    Engine::RoutineHandle revealRoutine_;
    Engine::TweenSequence toolSequence_;
    // Each reveal pops the tool from 1 to this; the previous one left it at 0.
    Engine::Vector3 toolScale_;
};

}  // namespace GameSystem::RevovaZevuvi::FinderSystem
