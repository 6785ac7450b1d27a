/*
 * Answers whether an object is interactable, whether it blocks rays and how opaque it is, by
 * folding the live groups from the object up through its parents. OfObject merges the groups on
 * one object, WalkUp carries those results upwards, and the three public queries differ only in
 * the field they fold. Nothing is cached, so a changed group shows in the next query. Setters and
 * enabling or disabling send a notice down the subtree so that its behaviours can ask again.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/HierarchyChanges.h"
#include "engine/objects/Transform.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiKinds.h"

namespace Engine::UI {

namespace {

const GameObject* ParentObject(const GameObject& object) {
    const Transform* parent = object.GetTransform()->Parent();
    return parent != nullptr ? parent->GetGameObject() : nullptr;
}

// Folds the groups from the object upwards into `fold` until one ignores its parents.
template <class Fold>
void WalkUp(const GameObject& object, Fold fold) {
    for (const GameObject* at = &object; at != nullptr; at = ParentObject(*at)) {
        const CanvasGroup::Combined groups = CanvasGroup::OfObject(*at);
        // The fold comes before the stop, so the groups on the object that ignores its parents
        // still count themselves.
        if (groups.any) fold(groups);
        if (groups.ignoreParents) return;
    }
}

}  // namespace

CanvasGroup::CanvasGroup() : kindSlot_(UiKinds::Add(*GetGameObject(), UiKinds::Group)) {}

CanvasGroup::~CanvasGroup() {
    UiKinds::Remove(kindSlot_, UiKinds::Group);
}

void CanvasGroup::SetAlpha(float alpha) {
    // NaN needs its own case: clamp would return it unchanged, and as NaN equals nothing, the
    // comparison below would send a notice on every call.
    const float clamped = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
    if (clamped == alpha_) return;
    alpha_ = clamped;
    NotifySubtree();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    NotifySubtree();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (blocks == blocksRaycasts_) return;
    blocksRaycasts_ = blocks;
    // Noted for this setting and for ignoring parents, the two settings that BlocksRaycasts
    // depends on; alpha and interactable do not note a change.
    HierarchyChanges::Note();
    NotifySubtree();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignore == ignoreParentGroups_) return;
    ignoreParentGroups_ = ignore;
    HierarchyChanges::Note();
    NotifySubtree();
}

// Destruction disables first, so a destroyed group has already told its subtree.
void CanvasGroup::OnEnable() {
    // Set before the notice, so a behaviour that queries its groups while handling it already sees
    // this one counted. OnDisable keeps the same order.
    live_ = true;
    NotifySubtree();
}

void CanvasGroup::OnDisable() {
    live_ = false;
    NotifySubtree();
}

// A subtree that goes with its object hears nothing: it is being torn down.
void CanvasGroup::NotifySubtree() const {
    const GameObject* object = GetGameObject();
    if (!object->ActiveInHierarchy() || object->IsDestroyRequested()) return;
    UiBehaviour::SendToSubtree(*GetTransform(), UiNotice::CanvasGroupChanged);
}

CanvasGroup::Combined CanvasGroup::OfObject(const GameObject& object) {
    Combined combined;
    // Skips the component scan for an object without groups; the defaults returned leave any fold
    // unchanged.
    if (!UiKinds::Has(object, UiKinds::Group)) return combined;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.GetComponentAt(i);
        const auto* group = dynamic_cast<const CanvasGroup*>(component);
        if (group == nullptr || !group->live_) continue;
        combined.any = true;
        combined.alpha *= group->alpha_;
        combined.interactable = combined.interactable && group->interactable_;
        combined.blocksRaycasts = combined.blocksRaycasts && group->blocksRaycasts_;
        // One ignoring group is enough to end the walk for the whole object, whereas its
        // neighbours' values still combine: alphas 0.5 and 0.4 give 0.2.
        combined.ignoreParents = combined.ignoreParents || group->ignoreParentGroups_;
    }
    return combined;
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
    bool interactable = true;
    WalkUp(object, [&](const Combined& groups) { interactable = interactable && groups.interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    WalkUp(object, [&](const Combined& groups) { blocks = blocks && groups.blocksRaycasts; });
    return blocks;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    WalkUp(object, [&](const Combined& groups) { alpha *= groups.alpha; });
    return alpha;
}

}  // namespace Engine::UI
