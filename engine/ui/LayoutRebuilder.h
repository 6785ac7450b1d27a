#pragma once

namespace Engine::UI {

class LayoutController;

// Runs the layout controllers in the first stage of the frame's layout phase, when a setting changed
// (MarkDirty) or the object trees did (HierarchyChanges: activity, parents, sizes...): the layout
// inputs of every enabled controller that is a layout element deepest first, then the controllers
// shallowest first; the horizontal axis, then the vertical. Allocation-free once its lists have grown.
class LayoutRebuilder {
public:
    static void Register(LayoutController& controller);
    static void Unregister(LayoutController& controller);
    static void MarkDirty();
    // One pass now, whatever changed.
    static void RebuildAll();
    // A pass when something changed since the last one (the layout phase's first stage).
    static void RebuildIfChanged();
    // Forgets the memo of what was laid out; registered with Resettables.
    static void Reset();
};

}  // namespace Engine::UI
