#pragma once

#include "engine/events/Event.h"
#include "engine/objects/WeakRef.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// The toolkit's on/off control: a click while interactable flips it. The check graphic is shown
// (alpha 1) while on and hidden (alpha 0) while off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool isOn);
    // Sets the value and the check graphic without raising OnValueChanged.
    void SetIsOnWithoutNotify(bool isOn);
    Event<bool>& OnValueChanged() { return onValueChanged_; }

    Engine::UI::Graphic* Graphic() const { return graphic_.Get(); }
    void SetGraphic(Engine::UI::Graphic* graphic);

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnEnable() override;
    // Shows the value, on every set (notified or not) and when enabled; the base shows or hides the
    // check graphic.
    virtual void ShowValue();

private:
    void Set(bool isOn, bool notify);

    bool isOn_ = false;
    WeakRef<Engine::UI::Graphic> graphic_;
    Event<bool> onValueChanged_;
};

}  // namespace Engine::UI
