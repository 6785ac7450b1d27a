#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// One pointer event as the handlers see it. Positions are screen pixels, origin bottom left.
struct PointerEventData {
    int finger = 0;
    Vector2 position;
    Vector2 delta;                       // movement since the previous frame
    Vector2 pressPosition;               // where the touch began
    GameObject* pointerPress = nullptr;  // the object that took the down (or the click handler's)
    GameObject* hit = nullptr;           // the topmost interface object under the position, or null
                                         // (always null in a drag's moves after its begin)
    bool cancelled = false;              // the touch was cancelled (an up without a click)
    bool dragging = false;               // a drag began on this touch (its up sends no click)
};

// Interfaces a Component derives from to hear the pointer; only active and enabled components hear.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(const PointerEventData& event) = 0;
};

// Drags: the router gives the down's initialize-potential-drag to the nearest drag handler at or above
// the hit, begins the drag on it once the touch has moved past the drag threshold, then sends each
// move as a drag and the up (or cancel) as the end. A begun drag cancels the click.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace Engine::UI
