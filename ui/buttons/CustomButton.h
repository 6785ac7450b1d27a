#pragma once

#include <memory>

#include "core/audio/AudioEnum.h"
#include "engine/events/Event.h"
#include "engine/objects/WeakRef.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/buttons/CustomButtonType.h"
#include "ui/tweentransitions/ButtonTransition.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace UI::Buttons {

// The game's button: its own interactable flag combined with the canvas groups above it, a disabled
// sprite, press, release and idle animations, and every click reported with its type on the signal bus,
// with the click sound and a soft haptic impact.
//
// The template builder sets the fields before its build closes (so before Awake); a transition set later
// is bound at once, the other fields count from their next use.
class CustomButton : public Engine::UI::UiBehaviour,
                     public Engine::UI::IPointerDownHandler,
                     public Engine::UI::IPointerMoveHandler,
                     public Engine::UI::IPointerClickHandler {
public:
    Engine::UI::UiRect* RectTransform();
    // Listeners without arguments; add and remove one by owner and handler or by owner and key.
    Engine::Event<>& OnClick() { return onClick_; }
    Buttons::CustomButtonType CustomButtonType() const { return customButtonType_; }
    void SetCustomButtonType(Buttons::CustomButtonType type) { customButtonType_ = type; }

    bool Interactable() const { return interactable_; }
    // The own flag and the canvas groups above.
    virtual bool IsInteractable() const;
    virtual void SetInteractable(bool value);
    void SetVisualsInteractable();
    virtual void OverrideDisabledBehavior(bool isInteractable);

    void SetBackgroundGraphic(Engine::UI::Graphic* graphic) { backgroundGraphic_ = graphic; }
    void SetClickSound(Audio::AudioEnum sound) { clickSound_ = sound; }
    void SetDisabledSprite(bool overrideDisabledSprite, std::shared_ptr<Engine::Sprite> disabledSprite);
    void SetIdleAnimationInterval(float seconds) { idleAnimationInterval_ = seconds; }
    // Takes the transition; once the button exists, it is bound to the button's transform at once.
    void SetButtonTransition(std::unique_ptr<TransitionSystem::ButtonTransition> transition);
    TransitionSystem::ButtonTransition* GetButtonTransition() const { return buttonTransition_.get(); }

    void StartIdleTimer();
    void StopIdleTimer();
    bool IsIdleTimerRunning() const { return timerRoutine_.IsRunning(); }
    bool IsPointerDown() const { return isPointerDown_; }

    void OnPointerDown(const Engine::UI::PointerEventData& event) override;
    void OnPointerMove(const Engine::UI::PointerEventData& event) override;
    void OnPointerClick(const Engine::UI::PointerEventData& event) override;

protected:
    virtual void Clicked();
    virtual void HandlePointerUp();
    void RecordDefaultSprite();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnCanvasGroupChanged() override;

private:
    void SetButtonTransitionStatus(bool active);
    void RefreshGroupsAllowInteraction();
    void OnTransitionCompleted(TransitionSystem::ButtonTransitionState state);
    Engine::Routine IdleRoutine();

    bool interactable_ = true;
    Engine::WeakRef<Engine::UI::Graphic> backgroundGraphic_;
    Audio::AudioEnum clickSound_ = Audio::AudioEnum::Click;
    Buttons::CustomButtonType customButtonType_ = Buttons::CustomButtonType::None;
    bool overrideDisabledSprite_ = false;
    std::shared_ptr<Engine::Sprite> disabledSprite_;
    // Owned apart from the button so that the transition's callbacks keep their address.
    std::unique_ptr<TransitionSystem::ButtonTransition> buttonTransition_;
    float idleAnimationInterval_ = 0.0f;
    Engine::Event<> onClick_;

    std::shared_ptr<Engine::Sprite> defaultSprite_;
    bool isDefaultSpriteSet_ = false;
    bool isPointerDown_ = false;
    Engine::RoutineHandle timerRoutine_;
    bool isIdlePlaying_ = false;
    Engine::UI::UiRect* rectTransform_ = nullptr;
    bool groupsAllowInteraction_ = true;
    bool awake_ = false;
};

}  // namespace UI::Buttons
