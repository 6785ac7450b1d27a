#pragma once

#include <unordered_map>
#include <vector>

#include "engine/objects/WeakRef.h"
#include "ui/framework/properties/PanelPriority.h"

namespace Engine {
class Transform;
}

namespace Vantor::UIFramework {

// Panels of the priority go under targetParent; showing and hiding the para-layer switches container,
// which is targetParent itself unless the container holds more than its panels (the paged menu's scroll
// layer holds its pages deep inside).
struct PanelPriorityLayerListEntry {
    PanelPriorityLayerListEntry(PanelPriority priority, Engine::Transform* targetParent)
        : PanelPriorityLayerListEntry(priority, targetParent, targetParent) {}
    PanelPriorityLayerListEntry(PanelPriority priority, Engine::Transform* targetParent,
                                Engine::Transform* container)
        : priority(priority), targetParent(targetParent), container(container) {}

    PanelPriority priority;
    Engine::WeakRef<Engine::Transform> targetParent;
    Engine::WeakRef<Engine::Transform> container;
};

// The panel layer's containers by priority.
class PanelPriorityLayerList {
public:
    PanelPriorityLayerList() = default;
    explicit PanelPriorityLayerList(std::vector<PanelPriorityLayerListEntry> entries)
        : paraLayers_(std::move(entries)) {}

    const std::vector<PanelPriorityLayerListEntry>& ParaLayers() const { return paraLayers_; }
    // Built on first use. A priority listed twice is a data error: std::invalid_argument.
    const std::unordered_map<PanelPriority, Engine::Transform*>& ParaLayerLookup();

private:
    void CacheLookup();

    std::vector<PanelPriorityLayerListEntry> paraLayers_;
    // Plain pointers, which do not turn null like the weak references in the list, so the
    // containers must outlive their use here.
    std::unordered_map<PanelPriority, Engine::Transform*> lookup_;
};

}  // namespace Vantor::UIFramework
