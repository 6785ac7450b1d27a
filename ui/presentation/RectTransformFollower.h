#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace UI::Presentation {

// Copies another rect's placement onto its own after every frame's updates: position (plus an offset),
// rotation (then turned by an offset) and local scale (plus an offset), each when asked.
class RectTransformFollower : public Engine::Component {
public:
    Engine::WeakRef<Engine::Transform> targetRectTransform;
    bool followPosition = true;
    bool localPosition = false;
    Engine::Vector3 followPositionOffset;
    bool followRotation = false;
    bool localRotation = false;
    Engine::Vector3 followRotationOffset;  // Euler degrees
    bool followScale = false;
    Engine::Vector3 followScaleOffset;
    bool initializeOnAwake = true;

    // Takes its own rect; valid once a target is set.
    void Initialize();
    bool IsValid() const { return valid_; }
    // The follow step for the editor's preview: runs only in the editor.
    void EditorUpdate();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Follow();

    Engine::WeakRef<Engine::Transform> rectTransform_;
    bool valid_ = false;
};

}  // namespace UI::Presentation
