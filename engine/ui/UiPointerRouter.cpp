/*
 * Turns touches into calls on the pointer handlers of interface objects. A finger going down is
 * cast into the interface, and the nearest handlers at or above the hit are kept as a Press.
 * Drags, the up and the click then go to those kept objects, while plain moves go to what lies
 * under the finger. EnsureRegistered hooks the callbacks into a PointerReceiver; receiver and
 * presses live in one static State that Reset clears.
 */
#include "engine/ui/UiPointerRouter.h"

#include <algorithm>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/input/PointerReceiver.h"
#include "engine/input/Touch.h"
#include "engine/log/ExceptionLog.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WeakRef.h"
#include "engine/platform/Platform.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRaycast.h"

namespace Engine::UI {

namespace {

constexpr size_t kExpectedFingers = 10;

// Objects are held weakly because handlers may destroy them between down and up; a reference that
// has gone yields null, which SendTo skips.
struct Press {
    int finger = 0;
    WeakRef<GameObject> pressed;  // gets the up
    WeakRef<GameObject> click;    // the click handler under the press
    WeakRef<GameObject> drag;     // the drag handler under the press
    Vector2 pressPosition;
    bool dragging = false;
};

// Movement before a drag begins, in pixels at 160 dpi: a slip of a tapping finger stays a tap.
constexpr float kDragThresholdAt160Dpi = 10.0f;

float DragThreshold() {
    // Scales with density so the finger travels the same physical distance: a screen at twice
    // kFallbackDpi needs 20 pixels.
    return kDragThresholdAt160Dpi * Platform::EffectiveDpi() / Platform::kFallbackDpi;
}

struct State {
    PointerReceiver receiver;
    std::vector<Press> presses;

    State() { presses.reserve(kExpectedFingers); }
};

State& Current() {
    static State state;
    return state;
}

const bool registeredReset =
    Resettables::Register("Engine.UI.UiPointerRouter", [] { UiPointerRouter::Reset(); });

// Climbs from the object through its parents and returns the object, not the component, so SendTo
// can reach all its handlers of that kind. A disabled handler is passed over, which lets an
// ancestor take the event.
template <class Handler>
GameObject* NearestHandler(GameObject* from) {
    for (GameObject* object = from; object != nullptr;) {
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            auto* component = object->GetComponentAt(i);
            if (dynamic_cast<Handler*>(component) != nullptr && component->IsActiveAndEnabled())
                return object;
        }
        Transform* parent = object->GetTransform()->Parent();
        object = parent != nullptr ? parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

// Every active and enabled handler of the object; the component list is read again after each call.
template <class Handler, class Call>
void SendTo(GameObject* object, Call call) {
    if (object == nullptr) return;
    // A handler may destroy the object; the loop tests this reference before it touches the object
    // again.
    const WeakRef<GameObject> alive(object);
    for (size_t i = 0; alive && i < object->ComponentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler == nullptr || !component->IsActiveAndEnabled()) continue;
        try {
            call(*handler);
        } catch (...) {
            // One handler's exception neither stops the remaining handlers nor reaches the caller.
            LogCurrentException();
        }
    }
}

PointerEventData EventOf(const Touch& touch, const Press& press, GameObject* hit) {
    PointerEventData event;
    event.finger = touch.finger;
    event.position = touch.position;
    event.delta = touch.delta;
    event.pressPosition = press.pressPosition;
    event.pointerPress = press.pressed.Get();
    event.hit = hit;
    event.cancelled = touch.phase == TouchPhase::Cancelled;
    event.dragging = press.dragging;
    return event;
}

Press* FindPress(int finger) {
    auto& presses = Current().presses;
    const auto press = std::ranges::find(presses, finger, &Press::finger);
    // Points into the vector, so it holds only until presses changes; callers copy the Press
    // before running handlers.
    return press != presses.end() ? &*press : nullptr;
}

}  // namespace

bool UiPointerRouter::IsPointerOverUi(Vector2 screen) {
    return static_cast<bool>(Raycast(screen));
}

void UiPointerRouter::EnsureRegistered() {
    State& state = Current();
    if (state.receiver.Registered()) return;
    state.receiver = PointerReceiver(Rect{}, kSortOrder, &UiPointerRouter::OnDown, &UiPointerRouter::OnUp,
                                     &UiPointerRouter::IsPointerOverUi);
    state.receiver.SetMoveHandler(&UiPointerRouter::OnMove);
}

void UiPointerRouter::Reset() {
    State& state = Current();
    state.receiver = PointerReceiver();
    // Held presses are dropped without an up or end-drag call.
    state.presses.clear();
}

void UiPointerRouter::OnDown(const Touch& touch) {
    // Keeps at most one press per finger, even when a down arrives without the previous up.
    std::erase_if(Current().presses, [&](const Press& p) { return p.finger == touch.finger; });
    GameObject* hit = Raycast(touch.position).object;
    GameObject* down = NearestHandler<IPointerDownHandler>(hit);
    GameObject* click = NearestHandler<IPointerClickHandler>(hit);
    GameObject* drag = NearestHandler<IDragHandler>(hit);
    // With no down handler the click object counts as pressed, so it still gets the up and fills
    // pointerPress.
    const Press press{touch.finger, down != nullptr ? down : click, click, drag, touch.position};
    Current().presses.push_back(press);
    const PointerEventData event = EventOf(touch, press, hit);
    SendTo<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
    SendTo<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(event); });
}

void UiPointerRouter::OnMove(const Touch& touch) {
    Press* found = FindPress(touch.finger);
    if (found == nullptr) return;
    // Measured from the press point, not the last move: with a threshold of 10, a press at (100,
    // 100) begins dragging at (106, 108), exactly 10 away.
    const bool begins = !found->dragging && found->drag &&
                        Vector2::Distance(touch.position, found->pressPosition) >= DragThreshold();
    if (begins) {
        found->dragging = true;
        // Once a drag has begun, the release is no click, even back over the pressed object.
        found->click = {};
    }
    // A copy: a handler may end the touch's press.
    const Press press = *found;
    // A begun drag owns its touch's later moves. Casting them would also recollect every target on
    // each move, since a drag mostly moves what is under it.
    const bool captured = press.dragging && !begins;
    GameObject* hit = captured ? nullptr : Raycast(touch.position).object;
    const PointerEventData event = EventOf(touch, press, hit);
    if (!captured)
        SendTo<IPointerMoveHandler>(NearestHandler<IPointerMoveHandler>(hit),
                                    [&](IPointerMoveHandler& h) { h.OnPointerMove(event); });
    if (!press.dragging) return;
    // The move that begins a drag sends both the begin and a first drag.
    if (begins)
        SendTo<IBeginDragHandler>(press.drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
    SendTo<IDragHandler>(press.drag.Get(), [&](IDragHandler& h) { h.OnDrag(event); });
}

void UiPointerRouter::OnUp(const Touch& touch) {
    const Press* found = FindPress(touch.finger);
    if (found == nullptr) return;
    const Press press = *found;
    // Erased before any handler runs; `found` is invalid from here, hence the copy above.
    std::erase_if(Current().presses, [&](const Press& p) { return p.finger == touch.finger; });
    GameObject* hit = Raycast(touch.position).object;
    const PointerEventData event = EventOf(touch, press, hit);
    // Decided before the up, whose handler may change or destroy what is under the pointer.
    const bool clicks =
        !event.cancelled && press.click && NearestHandler<IPointerClickHandler>(hit) == press.click.Get();
    SendTo<IPointerUpHandler>(press.pressed.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    // A cancelled touch ends its drag too, with event.cancelled set.
    if (press.dragging)
        SendTo<IEndDragHandler>(press.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    // The click needs press and release to resolve to the same handler object, so pressing a
    // button's label and releasing on its icon still clicks.
    if (!clicks) return;
    // Read again after the up: if that handler destroyed the object, nothing is called.
    SendTo<IPointerClickHandler>(press.click.Get(),
                                 [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
}

}  // namespace Engine::UI
