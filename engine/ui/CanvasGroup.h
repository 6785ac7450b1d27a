#pragma once

#include <cstdint>

#include "engine/objects/Component.h"

namespace Engine::UI {

// Fades, locks and lets rays through a whole subtree. The groups at and above an object combine: alpha
// multiplies, interactable and blocks-raycasts must all be on; a group that ignores its parent groups
// ends the walk upwards. Only groups that are active and enabled count. Every change, and the group
// coming or going, tells the subtree's UiBehaviours (UiNotice::CanvasGroupChanged).
class CanvasGroup : public Component {
public:
    CanvasGroup();
    ~CanvasGroup() override;
    CanvasGroup(const CanvasGroup&) = delete;
    CanvasGroup& operator=(const CanvasGroup&) = delete;

    float Alpha() const { return alpha_; }
    // Clamped to 0..1; not a number reads as 0.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Off: rays pass through the subtree as if it were not there.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore);

    // Counts in the queries: enabled on an active object.
    bool IsLive() const { return live_; }

    // Over the live groups at and above the object.
    static bool IsInteractable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
    static float EffectiveAlpha(const GameObject& object);

    // The groups of one object, combined: whether they block and whether one of them ignores the parent
    // groups. No live group: blocks, does not ignore.
    struct Combined {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool ignoreParents = false;
        bool any = false;
    };
    static Combined OfObject(const GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void NotifySubtree() const;

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
    bool live_ = false;
    uint32_t kindSlot_ = 0;
};

}  // namespace Engine::UI
