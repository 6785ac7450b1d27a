#pragma once

#include "core/audio/AudioEnum.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace Engine::UI {
class Graphic;
class Image;
class Toggle;
}  // namespace Engine::UI

namespace UI::Toggles {

// The game's on/off switch over a toolkit toggle: a soft haptic pulse on every change, the background
// image fading in when switched on, and switching by a horizontal swipe (right on, left off).
//
// The template builder sets the fields before its build closes (so before Awake).
class CustomToggle : public Engine::Component,
                     public Engine::UI::IBeginDragHandler,
                     public Engine::UI::IDragHandler,
                     public Engine::UI::IEndDragHandler {
public:
    // Played by the visual toggle only.
    Audio::AudioEnum toggleOnSound = Audio::AudioEnum::None;
    Audio::AudioEnum toggleOffSound = Audio::AudioEnum::None;
    Engine::WeakRef<Engine::UI::Image> backgroundImage;
    Engine::WeakRef<Engine::UI::Toggle> toggle;
    bool swipeEnabled = true;
    // Screen pixels.
    float minSwipeDistance = 50.0f;

    static constexpr float kFadeDuration = 0.2f;

    void OnBeginDrag(const Engine::UI::PointerEventData& event) override;
    void OnDrag(const Engine::UI::PointerEventData& event) override;
    void OnEndDrag(const Engine::UI::PointerEventData& event) override;

    // Instant: the value without notifying (no change hook, no sound, no haptic).
    virtual void SetIsOn(bool isOn, bool isInstant);

    // The toggle's value event; a toggle missing on the template reads as off and not interactable.
    Engine::Event<bool>* OnValueChanged() const;
    bool IsOn() const;
    bool Interactable() const;
    void SetInteractable(bool interactable);
    Engine::UI::Graphic* Graphic() const;
    void SetGraphic(Engine::UI::Graphic* graphic);

    // Whether a drag from `from` to `to` switches: at least minSwipeDistance long and more horizontal
    // than vertical.
    bool IsSwipe(Engine::Vector2 from, Engine::Vector2 to) const;

protected:
    void Awake() override;
    virtual void OnToggleChanged(bool isOn);

private:
    Engine::Tween fadeTween_;
    Engine::Vector2 startDragPosition_;
};

}  // namespace UI::Toggles
