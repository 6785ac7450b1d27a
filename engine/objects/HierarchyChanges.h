#pragma once

#include <cstdint>

namespace Engine {

// Counts the changes to the object trees that can move, show, hide or reorder what they hold: local
// position, rotation and scale, parents and sibling order, activity, enabling, and components coming
// and going; the interface layer adds canvas sorting, canvas-group blocking and the screen size. A
// cache of answers derived from the trees (the interface's ray targets) keeps the count it was built
// at instead of watching every object. Never reset: a cache only compares for equality.
// The structure count leaves out plain moves (local position, rotation, scale): the layout follows
// only what can resize or reorder rects, not every tween or pan.
class HierarchyChanges {
public:
    static uint64_t Count() { return count_; }
    static void Note() { ++count_; }

    static uint64_t StructureCount() { return structureCount_; }
    // A change counted by both.
    static void NoteStructure() {
        ++structureCount_;
        ++count_;
    }

private:
    static inline uint64_t count_ = 0;
    static inline uint64_t structureCount_ = 0;
};

}  // namespace Engine
