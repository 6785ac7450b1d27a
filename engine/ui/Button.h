#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// The toolkit's button: a click while interactable raises OnClick.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return onClick_; }

    void OnPointerClick(const PointerEventData& event) override;

private:
    Event<> onClick_;
};

}  // namespace Engine::UI
