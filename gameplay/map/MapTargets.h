#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace GameSystem::RevovaZevuvi::MapSystem {

class SelectableItem;

// The objects that a hint, the finder and rockets go to, chosen among the unfound objects (in level
// order). `Distance` is how far an object lies outside the camera's view, 0 inside it.
class MapTargets {
public:
    using Distance = std::function<float(const SelectableItem&)>;

    // With a tutorial target id: the first object with that id, hinted or not. Otherwise the nearest
    // to the view of the unhinted objects (all of them when every one is hinted), the earlier on ties.
    static SelectableItem* HintTarget(const std::vector<SelectableItem*>& unfound, std::string_view tutorialTargetId,
                                      const Distance& distance);
    // The first `count` objects, shuffled.
    static std::vector<SelectableItem*> FinderTargets(const std::vector<SelectableItem*>& unfound, int32_t count);
    // The `count` objects nearest to the view.
    static std::vector<SelectableItem*> RocketTargets(std::vector<SelectableItem*> unfound, int32_t count,
                                                      const Distance& distance);
    // The objects in view, farthest from `position` first, then those out of view, nearest first; the
    // first `count` of them.
    static std::vector<SelectableItem*> ComboRocketTargets(const std::vector<SelectableItem*>& unfound,
                                                           Engine::Vector3 position, int32_t count,
                                                           const Distance& distance);
};

}  // namespace GameSystem::RevovaZevuvi::MapSystem
