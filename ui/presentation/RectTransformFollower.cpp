/*
 * Keeps one transform placed relative to another. Initialize records whether there is a target,
 * LateUpdate follows or checks again, and Follow does the copying for both the game and the editor
 * preview.
 */
#include "ui/presentation/RectTransformFollower.h"

#include "engine/loop/Application.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"

namespace UI::Presentation {

void RectTransformFollower::Awake() {
    if (initializeOnAwake) Initialize();
}

// With initializeOnAwake off, the first LateUpdate gets here instead, since the valid flag starts
// false.
void RectTransformFollower::Initialize() {
    rectTransform_ = GetTransform();
    valid_ = targetRectTransform.Get() != nullptr;
}

void RectTransformFollower::LateUpdate() {
    // Without a target it only checks again, and follows from the next frame.
    if (!valid_ || targetRectTransform.Get() == nullptr) {
        Initialize();
        return;
    }
    Follow();
}

void RectTransformFollower::EditorUpdate() {
    if (Engine::Application::IsEditor() && valid_) Follow();
}

void RectTransformFollower::Follow() {
    Engine::Transform* target = targetRectTransform.Get();
    Engine::Transform* self = rectTransform_.Get();
    // EditorUpdate looks only at the flag, so the target may be gone by now.
    if (target == nullptr || self == nullptr) return;
    if (followPosition) {
        if (localPosition)
            self->SetLocalPosition(target->LocalPosition() + followPositionOffset);
        else
            self->SetPosition(target->Position() + followPositionOffset);
    }
    if (followRotation) {
        const Engine::Quaternion offset = Engine::Quaternion::Euler(followRotationOffset);
        // The offset multiplies from the right, so it turns about the target's own axes.
        if (localRotation)
            self->SetLocalRotation(target->LocalRotation() * offset);
        else
            self->SetRotation(target->Rotation() * offset);
    }
    // Added, not multiplied: 2 with an offset of 0.5 gives 2.5.
    if (followScale) self->SetLocalScale(target->LocalScale() + followScaleOffset);
}

}  // namespace UI::Presentation
