#pragma once

#include <cstdint>
#include <memory>

#include "engine/objects/WeakRef.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiBehaviour.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {

class Image;

// The visual state handed to a selectable's transition. Highlighted belongs to a hovering pointer:
// touches do not hover, so the router never produces it.
ENGINE_ENUM(SelectionState, uint8_t, (Normal, 0), (Highlighted, 1), (Pressed, 2), (Selected, 3), (Disabled, 4))

// How the base transition shows a state: not at all, or by the target image's sprite.
ENGINE_ENUM(SelectableTransition, uint8_t, (None, 0), (SpriteSwap, 1))

// The sprites the sprite-swap transition shows; an empty one keeps the normal sprite.
struct SpriteState {
    std::shared_ptr<Engine::Sprite> selectedSprite;
    std::shared_ptr<Engine::Sprite> disabledSprite;
};

// Base of the toolkit's controls (buttons, toggles): an interactable flag combined with the canvas
// groups above, a visual state, and a transition that subclasses override. The state is Disabled when
// not interactable, Pressed while a touch holds it, Selected once it took a press (until another
// selectable takes one), Normal otherwise. Every event that may change the state runs the transition:
// instant when the control is enabled, animated otherwise.
class Selectable : public UiBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    ~Selectable() override;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // The own flag, the canvas groups above, and active and enabled.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    // The target graphic when it is an image, or null.
    Image* TargetImage() const;

    SelectableTransition Transition() const { return transition_; }
    void SetTransition(SelectableTransition transition) { transition_ = transition; }
    const Engine::UI::SpriteState& SpriteState() const { return spriteState_; }
    void SetSpriteState(Engine::UI::SpriteState state) { spriteState_ = std::move(state); }

    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return isPointerDown_; }
    bool IsSelected() const;
    void Select();
    // The selectable that took the last press, or null; registered with Resettables.
    static Selectable* CurrentSelected();
    static void ClearSelection();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    // Shows the state; the base swaps sprites when the transition asks for it.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Runs the transition for the current state.
    void EvaluateAndTransition(bool instant);

    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    void OnParentChanged() override;

private:
    void RefreshGroupsAllowInteraction();

    WeakRef<Graphic> targetGraphic_;
    SelectableTransition transition_ = SelectableTransition::None;
    Engine::UI::SpriteState spriteState_;
    // The target image's sprite before the first swap, shown in the states without a sprite of their own.
    std::shared_ptr<Engine::Sprite> normalSprite_;
    bool normalSpriteTaken_ = false;
    bool interactable_ = true;
    bool groupsAllowInteraction_ = true;
    bool isPointerDown_ = false;
};

}  // namespace Engine::UI
