#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScrollView.h"

namespace UI::Widgets {

// A scroll view inside others: a drag that begins mostly along an axis it does not scroll goes, whole,
// to the scroll views around it (every drag handler on every ancestor), the others it handles itself.
// A drag at exactly 45 degrees stays with it.
class NestedScrollRect : public Engine::UI::ScrollView {
public:
    // The current drag belongs to the enclosing scroll views.
    bool RouteToParent() const { return routeToParent_; }
    // Each begin and drag step's delta, wherever it went.
    Engine::Event<Engine::Vector2> onDragValueChanged;

    void OnInitializePotentialDrag(const Engine::UI::PointerEventData& event) override;
    void OnBeginDrag(const Engine::UI::PointerEventData& event) override;
    void OnDrag(const Engine::UI::PointerEventData& event) override;
    void OnEndDrag(const Engine::UI::PointerEventData& event) override;

private:
    bool routeToParent_ = false;
};

}  // namespace UI::Widgets
