#include "engine/ui/UiMask.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

template <class Visit>
void ForEachClippingMask(const GameObject& object, Visit visit) {
    for (const Transform* at = object.GetTransform()->Parent(); at != nullptr; at = at->Parent()) {
        const GameObject& holder = *at->GetGameObject();
        if (!UiKinds::Has(holder, UiKinds::Mask)) continue;
        for (size_t i = 0; i < holder.ComponentCount(); ++i) {
            const auto* mask = dynamic_cast<const UiMask*>(holder.GetComponentAt(i));
            if (mask != nullptr && mask->Clips() && !visit(*mask)) return;
        }
    }
}

}  // namespace

UiMask::UiMask() : kindSlot_(UiKinds::Add(*GetGameObject(), UiKinds::Mask)) {}

UiMask::~UiMask() {
    UiKinds::Remove(kindSlot_, UiKinds::Mask);
}

const UiMask* UiMask::MaskAbove(const GameObject& object) {
    const UiMask* found = nullptr;
    ForEachClippingMask(object, [&](const UiMask& mask) {
        found = &mask;
        return false;
    });
    return found;
}

Rect UiMask::ClipAbove(const GameObject& object) {
    Rect clip = kNoClip;
    ForEachClippingMask(object, [&](const UiMask& mask) {
        clip = Intersect(clip, mask.ClipRect()->ScreenRect());
        return true;
    });
    return clip;
}

Rect UiMask::Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
    const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
    return Rect::MinMax(xMin, yMin, xMax, yMax);
}

}  // namespace Engine::UI
