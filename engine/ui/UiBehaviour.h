#pragma once

#include <cstdint>

#include "engine/objects/Component.h"

namespace Engine::UI {

enum class UiNotice : uint8_t { RectResized, CanvasGroupChanged, ParentChanged, CanvasChanged };

// Base of interface components that react to layout: the size of their rect, the canvas groups above
// them and their place in the hierarchy. Only active and enabled behaviours hear a notice; one that was
// off reads the current state in OnEnable. A hook that throws is logged and the others still run. A hook
// may change rects and create objects; it destroys them with Destroy (at the end of the frame).
class UiBehaviour : public Component {
public:
    // To the behaviours of this object only.
    static void Send(const GameObject& object, UiNotice notice);
    // To the behaviours of the object and of every descendant, in hierarchy order.
    static void SendToSubtree(const Transform& root, UiNotice notice);

protected:
    // The object's rect changed its size (the screen's size included).
    virtual void OnRectResized() {}
    // A canvas group on the object or above it changed, or one came or went.
    virtual void OnCanvasGroupChanged() {}
    // The object or one of its ancestors moved to another parent.
    virtual void OnParentChanged() {}
    // A canvas at or above the object changed a setting its graphics read (reference pixels per unit).
    virtual void OnCanvasChanged() {}

private:
    void Deliver(UiNotice notice);
};

}  // namespace Engine::UI
