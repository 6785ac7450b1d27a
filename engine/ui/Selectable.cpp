/*
 * Derives a control's visual state from its own flag, the canvas groups above, the press and one
 * selection shared by all selectables, and hands it to a virtual transition. Pointer events,
 * setters and group or parent notices first update the stored flags or the selection, then
 * evaluate the state, so the transition sees the new values. The groups' answer is cached and read
 * again on enabling and on each notice.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Resettables.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine::UI {

namespace {

WeakRef<Selectable>& Selected() {
    static WeakRef<Selectable> selected;
    return selected;
}

const bool registeredReset = Resettables::Register("Engine.UI.Selectable", [] { Selected() = nullptr; });

}  // namespace

// No transition runs here: during destruction a virtual call no longer reaches the subclass's
// override.
Selectable::~Selectable() {
    if (Selected() == this) Selected() = nullptr;
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // Dropping the press means a control made interactable again under the same finger does not
    // read Pressed, and the later release is ignored.
    if (!interactable_) isPointerDown_ = false;
    if (IsActiveAndEnabled()) EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && groupsAllowInteraction_ && IsActiveAndEnabled();
}

Image* Selectable::TargetImage() const {
    return dynamic_cast<Image*>(targetGraphic_.Get());
}

// The order sets the priority. A press also selects, so Pressed has to be tested before Selected,
// and Disabled hides both.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (IsSelected()) return SelectionState::Selected;
    return SelectionState::Normal;
}

bool Selectable::IsSelected() const {
    return Selected() == this;
}

void Selectable::Select() {
    Selectable* previous = Selected().Get();
    if (previous == this) return;
    // Stored before either transition runs, because the state is computed from it: otherwise the
    // previous control would still read Selected.
    Selected() = this;
    if (previous != nullptr && previous->IsActiveAndEnabled()) previous->EvaluateAndTransition(false);
    if (IsActiveAndEnabled()) EvaluateAndTransition(false);
}

Selectable* Selectable::CurrentSelected() {
    return Selected().Get();
}

void Selectable::ClearSelection() {
    Selectable* previous = Selected().Get();
    Selected() = nullptr;
    if (previous != nullptr && previous->IsActiveAndEnabled()) previous->EvaluateAndTransition(false);
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
    if (!IsInteractable()) return;
    // Set before Select, whose transition would otherwise show Selected instead of Pressed.
    isPointerDown_ = true;
    // Selecting runs the transition for the pressed state already.
    if (IsSelected())
        EvaluateAndTransition(false);
    else
        Select();
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
    // The press may have been refused, or dropped since by disabling; such a release runs no
    // transition.
    if (!isPointerDown_) return;
    isPointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::DoStateTransition(SelectionState state, bool /*instant*/) {
    if (transition_ != SelectableTransition::SpriteSwap) return;
    Image* image = TargetImage();
    if (image == nullptr) return;
    // Taken once, before the first swap overwrites it; later transitions would otherwise take a
    // swapped sprite for the normal one.
    if (!normalSpriteTaken_) {
        normalSprite_ = image->Sprite();
        normalSpriteTaken_ = true;
    }
    // Pressed and Highlighted have no sprite of their own, so they keep the normal one, as does a
    // state whose sprite is empty.
    const std::shared_ptr<Engine::Sprite>* shown = &normalSprite_;
    if (state == SelectionState::Disabled && spriteState_.disabledSprite) shown = &spriteState_.disabledSprite;
    if (state == SelectionState::Selected && spriteState_.selectedSprite) shown = &spriteState_.selectedSprite;
    image->SetSprite(*shown);
}

void Selectable::EvaluateAndTransition(bool instant) {
    DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::OnEnable() {
    // Notices do not reach a disabled behaviour, so the groups are read again here.
    groupsAllowInteraction_ = CanvasGroup::IsInteractable(*GetGameObject());
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    isPointerDown_ = false;
    if (IsSelected()) Selected() = nullptr;
    // Cleared, so that a control enabled again starts from its plain look.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::RefreshGroupsAllowInteraction() {
    const bool allow = CanvasGroup::IsInteractable(*GetGameObject());
    // A notice that leaves the answer unchanged, such as a move between two interactable parents,
    // runs no transition.
    if (allow == groupsAllowInteraction_) return;
    groupsAllowInteraction_ = allow;
    if (!allow) isPointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnCanvasGroupChanged() {
    RefreshGroupsAllowInteraction();
}

void Selectable::OnParentChanged() {
    RefreshGroupsAllowInteraction();
}

}  // namespace Engine::UI
