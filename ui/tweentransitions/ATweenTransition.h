#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace UI::TransitionSystem {

// The running animation of one transform.
struct TransitionRecord {
    Engine::Tween Tween;
    std::function<void()> OnComplete;  // may be empty
};

// A transform animation authored as a data asset and shared by any number of buttons: the records,
// keyed by the transform's instance id (never reused, unlike an address), are its only per-button state.
class ATweenTransition {
public:
    virtual ~ATweenTransition() = default;

    virtual void Animate(Engine::Transform& transform, std::function<void()> onComplete) = 0;
    virtual void RegisterFirstState(Engine::Transform& transform) = 0;
    virtual void Undo(Engine::Transform& transform) = 0;
    // Kills the running tween where it stands and runs its callback; nothing without a record.
    virtual void Stop(Engine::Transform& transform);
    // The tween's own completion: the record goes, then its callback runs.
    virtual void OnTransitionComplete(Engine::Transform& transform);

    bool HasRecord(const Engine::Transform& transform) const;

    // The shared asset at a resource path ({"type": "BreathTransition" or "ScaleChangeTransition", ...}):
    // every load of one path gives the same object; empty, with an error line, when it cannot be read.
    static std::shared_ptr<ATweenTransition> Load(std::string_view path);

protected:
    void AddRecord(Engine::Transform& transform, std::function<void()> onComplete, Engine::Tween tween);

private:
    std::unordered_map<int, TransitionRecord> activeTweens_;
};

}  // namespace UI::TransitionSystem
