#pragma once

#include <cstdint>

namespace Engine {

// Counts the changes to the object trees that can move, show, hide or reorder what they hold: local
// position, rotation and scale, parents and sibling order, activity, enabling, and components coming
// and going; the interface layer adds canvas sorting, canvas-group blocking and the screen size. A
// cache of answers derived from the trees (the interface's ray targets) keeps the count it was built
// at instead of watching every object. Never reset: a cache only compares for equality.
class HierarchyChanges {
public:
    static uint64_t Count() { return count_; }
    static void Note() { ++count_; }

private:
    static inline uint64_t count_ = 0;
};

}  // namespace Engine
