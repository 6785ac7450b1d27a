/*
 * Keeps the list of enabled controllers and lays all of them out again in the frame's layout
 * phase, but only when something was marked dirty or the hierarchy's structure count moved. A
 * rebuild sorts the active controllers by depth, then runs a full pass for the horizontal axis and
 * one for the vertical, so heights can depend on finished widths. The registry is one shared
 * static, and each controller stores its own index in it.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/log/ExceptionLog.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/HierarchyChanges.h"
#include "engine/objects/Transform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutController.h"

namespace Engine::UI {

namespace {

constexpr size_t kExpectedControllers = 128;

// Sequences are unique, so no two entries tie. The order is therefore the same each time, although
// std::sort is not stable and removals shuffle the controller list.
struct Ordered {
    int depth = 0;
    int selfRank = 0;  // self controllers before the groups of the same depth
    uint64_t sequence = 0;
    LayoutController* controller = nullptr;
    bool operator<(const Ordered& o) const {
        if (depth != o.depth) return depth < o.depth;
        if (selfRank != o.selfRank) return selfRank < o.selfRank;
        return sequence < o.sequence;
    }
};

struct Registry {
    std::vector<LayoutController*> controllers;
    std::vector<Ordered> order;
    uint64_t nextSequence = 0;
    uint64_t laidOutAt = 0;
    bool dirty = false;

    Registry() {
        controllers.reserve(kExpectedControllers);
        order.reserve(kExpectedControllers);
    }
};

// Built on first use, so it is ready whatever the order of static initialisation.
Registry& Current() {
    static Registry registry;
    return registry;
}

const bool registeredReset =
    Resettables::Register("Engine.UI.LayoutRebuilder", [] { LayoutRebuilder::Reset(); });
// The comma drops the call's result and yields true, giving the constant a value while the call
// runs at start-up.
const bool registeredPhase =
    (FrameLoop::AddLayoutSystem(LayoutStage::Controllers, [] { LayoutRebuilder::RebuildIfChanged(); }), true);

int DepthOf(const Transform& transform) {
    int depth = 0;
    for (const Transform* at = transform.Parent(); at != nullptr; at = at->Parent()) ++depth;
    return depth;
}

// One controller's exception is logged and the rest of the pass goes on.
template <class Call>
void Guarded(Call call) {
    try {
        call();
    } catch (...) {
        LogCurrentException();
    }
}

void Pass(const std::vector<Ordered>& order, int axis) {
    // Walked backwards, deepest first, so children have their sizes before a parent adds them up.
    // The set loop below runs forwards, so a parent's size is fixed before its children are placed
    // in it.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* element = dynamic_cast<ILayoutElement*>(it->controller);
        // A controller that reports no sizes of its own takes part only in the set loop.
        if (element == nullptr) continue;
        Guarded([&] {
            axis == 0 ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
        });
    }
    for (const Ordered& entry : order)
        Guarded([&] {
            axis == 0 ? entry.controller->SetLayoutHorizontal() : entry.controller->SetLayoutVertical();
        });
}

}  // namespace

void LayoutRebuilder::Register(LayoutController& controller) {
    if (controller.registered_) return;
    Registry& registry = Current();
    controller.registered_ = true;
    controller.registryIndex_ = registry.controllers.size();
    // Enabling a controller again gives it a new number, placing it after others of equal depth
    // and rank.
    controller.sequence_ = registry.nextSequence++;
    registry.controllers.push_back(&controller);
    registry.dirty = true;
}

void LayoutRebuilder::Unregister(LayoutController& controller) {
    if (!controller.registered_) return;
    Registry& registry = Current();
    // The last entry fills the gap, so removal needs no search or shift: taking A from [A, B, C]
    // leaves [C, B] with C's index now 0. If the controller is itself last, it is just popped.
    LayoutController* last = registry.controllers.back();
    registry.controllers[controller.registryIndex_] = last;
    last->registryIndex_ = controller.registryIndex_;
    registry.controllers.pop_back();
    controller.registered_ = false;
    registry.dirty = true;
}

void LayoutRebuilder::MarkDirty() {
    Current().dirty = true;
}

void LayoutRebuilder::RebuildIfChanged() {
    const Registry& registry = Current();
    // The count catches structural changes that nobody reported through MarkDirty.
    if (registry.dirty || registry.laidOutAt != HierarchyChanges::StructureCount()) RebuildAll();
}

void LayoutRebuilder::RebuildAll() {
    Registry& registry = Current();
    registry.order.clear();
    for (LayoutController* controller : registry.controllers) {
        if (!controller->IsActiveAndEnabled()) continue;
        registry.order.push_back({DepthOf(*controller->GetTransform()), controller->SelfController() ? 0 : 1,
                                  controller->sequence_, controller});
    }
    std::sort(registry.order.begin(), registry.order.end());
    Pass(registry.order, 0);
    Pass(registry.order, 1);
    // What the pass itself moved is laid out already.
    registry.laidOutAt = HierarchyChanges::StructureCount();
    // Cleared after both passes, so marks made by the set steps do not cause another rebuild next
    // frame.
    registry.dirty = false;
}

// Controllers still registered stay listed, since they hold their indices; the dirty flag then
// makes the next check lay them out.
void LayoutRebuilder::Reset() {
    Registry& registry = Current();
    registry.order.clear();
    registry.laidOutAt = 0;
    registry.dirty = !registry.controllers.empty();
}

}  // namespace Engine::UI
