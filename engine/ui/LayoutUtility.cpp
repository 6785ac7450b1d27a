/*
 * The four sizes come from one walk over the object's components, Property, which asks each active
 * layout element for its priority and a value and keeps the best answer. The size functions differ
 * only in which getter they read for the axis. Preferred size is raised to the minimum, so the
 * overload that takes a minimum saves a second walk when the caller already has it.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/objects/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI::LayoutUtility {

namespace {

template <class Value>
float Property(const UiRect& rect, float fallback, Value value) {
    const GameObject& object = *rect.GetGameObject();
    float result = fallback;
    int bestPriority = std::numeric_limits<int>::min();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        const auto* element = dynamic_cast<const ILayoutElement*>(component);
        if (element == nullptr || !component->IsActiveAndEnabled()) continue;
        const int priority = element->LayoutPriority();
        const float given = value(*element);
        // A negative value means no opinion and must not claim the priority. With priority 2
        // giving -1 and two elements of priority 1 giving 30 and 50, the result is 50.
        if (priority < bestPriority || given < 0.0f) continue;
        if (priority > bestPriority) {
            result = given;
            bestPriority = priority;
        } else {
            result = std::max(result, given);
        }
    }
    return result;
}

}  // namespace

float MinSize(const UiRect& rect, int axis) {
    return Property(rect, 0.0f,
                    [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); });
}

float PreferredSize(const UiRect& rect, int axis) {
    return PreferredSize(rect, axis, MinSize(rect, axis));
}

float PreferredSize(const UiRect& rect, int axis, float minSize) {
    const float preferred = Property(rect, 0.0f, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.PreferredWidth() : e.PreferredHeight();
    });
    return std::max(minSize, preferred);
}

float FlexibleSize(const UiRect& rect, int axis) {
    return Property(rect, 0.0f, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight();
    });
}

}  // namespace Engine::UI::LayoutUtility
