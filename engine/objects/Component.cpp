#include "engine/objects/Component.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/objects/Lifecycle.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {

Component::Component() : gameObject_(ComponentConstruction::Owner()) {
    if (gameObject_ == nullptr)
        throw std::logic_error("components are created with GameObject::AddComponent");
}

Component::~Component() {
    Lifecycle::ComponentDetached(this);
}

Transform* Component::GetTransform() const {
    return gameObject_->GetTransform();
}

const std::string& Component::Name() const {
    return gameObject_->Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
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

}  // namespace Engine
