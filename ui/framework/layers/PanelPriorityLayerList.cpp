/*
 * Finds the parent transform for a panel priority through a map built from paraLayers_ on first
 * use. An empty map counts as not yet built.
 */
#include "ui/framework/layers/PanelPriorityLayerList.h"

#include <stdexcept>

#include "engine/objects/Transform.h"

namespace Vantor::UIFramework {

const std::unordered_map<PanelPriority, Engine::Transform*>& PanelPriorityLayerList::ParaLayerLookup() {
    if (lookup_.empty()) CacheLookup();
    return lookup_;
}

void PanelPriorityLayerList::CacheLookup() {
    // Filled separately and moved in last, so a duplicate priority throws with lookup_ unchanged.
    std::unordered_map<PanelPriority, Engine::Transform*> lookup;
    for (const PanelPriorityLayerListEntry& entry : paraLayers_) {
        if (!lookup.emplace(entry.priority, entry.targetParent.Get()).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        Engine::ToString(entry.priority));
    }
    lookup_ = std::move(lookup);
}

}  // namespace Vantor::UIFramework
