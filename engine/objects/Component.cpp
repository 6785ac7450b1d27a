/*
 * Implements the parts of a component that do not depend on its concrete type. Changes of the
 * enabled flag and destruction are passed on to HierarchyChanges and Lifecycle, routines to
 * RoutineScheduler, while event subscriptions are held here as handles whose lifetime is the
 * subscription's. Once BeginDestruction has run, new routines and subscriptions are refused.
 */
#include "engine/objects/Component.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/objects/HierarchyChanges.h"
#include "engine/objects/Lifecycle.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {

// The owner comes from ComponentConstruction rather than a parameter, so subclass constructors
// need not pass it on; with no owner set, construction throws.
Component::Component() : gameObject_(ComponentConstruction::Owner()) {
    if (gameObject_ == nullptr)
        throw std::logic_error("components are created with GameObject::AddComponent");
}

// Objects leave their trees by the destruction of their components (the transform last).
Component::~Component() {
    HierarchyChanges::NoteStructure();
    Lifecycle::ComponentDetached(this);
}

Transform* Component::GetTransform() const {
    return gameObject_->GetTransform();
}

const std::string& Component::Name() const {
    return gameObject_->Name();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again must not announce a change.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    HierarchyChanges::NoteStructure();
    Lifecycle::ComponentEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_->ActiveInHierarchy();
}

void Component::Update() {
    missingHooks_ |= kNoUpdate;
}
void Component::LateUpdate() {
    missingHooks_ |= kNoLateUpdate;
}
void Component::OnGui() {
    missingHooks_ |= kNoGui;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A component being destroyed is refused as well, even on an active object, and logs the same
    // message.
    if (!gameObject_->ActiveInHierarchy() || destroying_) {
        Log::Error(
            fmt::format("Routine could not be started because the game object '{}' is inactive", Name()));
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle) RoutineScheduler::Stop(handle.Id());
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAllFor(this);
}

ListenerToken Component::Keep(Subscription subscription) {
    if (destroying_) return 0;  // the handle ends here with the subscription it holds
    subscriptions_.push_back(std::move(subscription));
    // Read from the stored element, because the parameter has been moved from.
    return subscriptions_.back().Token();
}

bool Component::Unsubscribe(ListenerToken token) {
    const auto it = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                                 [token](const Subscription& s) { return s.Token() == token; });
    if (it == subscriptions_.end()) return false;
    // Erasing the handle is what ends the subscription.
    subscriptions_.erase(it);
    return true;
}

void Component::UnsubscribeAll() {
    subscriptions_.clear();
}

void Component::BeginDestruction() {
    // Set before the subscriptions are dropped, so that from here on Keep returns 0 and a teardown
    // hook cannot add a new one.
    destroying_ = true;
    UnsubscribeAll();
}

}  // namespace Engine
