/*
 * Routes touches to registered screen areas. Each PointerReceiver shares an Entry with a global
 * registry; Deliver picks the topmost entry when a touch begins, records a press for that finger,
 * and sends later moves and the up to the same entry wherever the finger is by then. Handlers and
 * hit tests may change the registry while it is in use, so the code holds its own references to
 * entries and updates the lists before calling out.
 */
#include "engine/input/PointerReceiver.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/log/ExceptionLog.h"

namespace Engine {

struct PointerReceiver::Entry {
    Rect rect;
    int sortOrder = 0;
    uint64_t sequence = 0;  // registration order, the later on top among equal sort orders
    bool enabled = true;
    // Cleared by Unregister and Reset. A press can keep the entry alive after that, and Deliver
    // checks this flag before calling the move or up handler.
    bool registered = true;
    Handler onDown;
    Handler onUp;
    Handler onMove;
    HitTest hitTest;

    // A hit test replaces the rectangle entirely, so it may accept points outside it.
    bool Accepts(Vector2 point) const { return hitTest ? hitTest(point) : rect.Contains(point); }
};

struct PointerReceiver::Registry {
    struct Press {
        int finger = 0;
        std::shared_ptr<Entry> receiver;
    };
    std::vector<std::shared_ptr<Entry>> receivers;
    std::vector<Press> presses;  // touches down on a receiver, waiting for their up
    uint64_t lastSequence = 0;
};

// Never destroyed: components torn down at exit may still unregister.
PointerReceiver::Registry& PointerReceiver::Receivers() {
    static Registry* registry = new Registry();
    return *registry;
}

namespace {

// An exception is logged and goes no further, so one failing handler does not keep the remaining
// touches from being delivered.
void Call(const PointerReceiver::Handler& handler, const Touch& touch) {
    if (!handler) return;
    try {
        handler(touch);
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace

PointerReceiver::PointerReceiver(Rect screenRect, int sortOrder, Handler onDown, Handler onUp,
                                 HitTest hitTest)
    : entry_(std::make_shared<Entry>()) {
    entry_->rect = screenRect;
    entry_->sortOrder = sortOrder;
    entry_->sequence = ++Receivers().lastSequence;
    entry_->onDown = std::move(onDown);
    entry_->onUp = std::move(onUp);
    entry_->hitTest = std::move(hitTest);
    Receivers().receivers.push_back(entry_);
}

PointerReceiver::~PointerReceiver() {
    Unregister();
}

PointerReceiver& PointerReceiver::operator=(PointerReceiver&& other) noexcept {
    if (this != &other) {
        // The old entry has to leave the registry before the handle drops it. The move then
        // empties the other handle, whose destructor finds nothing to unregister.
        Unregister();
        entry_ = std::move(other.entry_);
    }
    return *this;
}

bool PointerReceiver::Registered() const {
    return entry_ && entry_->registered;
}
Rect PointerReceiver::ScreenRect() const {
    return entry_ ? entry_->rect : Rect{};
}
void PointerReceiver::SetScreenRect(Rect screenRect) {
    if (entry_) entry_->rect = screenRect;
}
int PointerReceiver::SortOrder() const {
    return entry_ ? entry_->sortOrder : 0;
}
void PointerReceiver::SetSortOrder(int sortOrder) {
    if (entry_) entry_->sortOrder = sortOrder;
}
bool PointerReceiver::Enabled() const {
    return entry_ && entry_->enabled;
}
void PointerReceiver::SetEnabled(bool enabled) {
    if (entry_) entry_->enabled = enabled;
}

void PointerReceiver::SetMoveHandler(Handler onMove) {
    if (entry_) entry_->onMove = std::move(onMove);
}

void PointerReceiver::Unregister() {
    if (!entry_) return;
    // After Reset the flag is already false and the list no longer holds the entry, so only the
    // handle is emptied.
    if (entry_->registered) {
        entry_->registered = false;
        std::erase(Receivers().receivers, entry_);
    }
    entry_.reset();
}

std::shared_ptr<PointerReceiver::Entry> PointerReceiver::Topmost(Vector2 screenPoint) {
    std::shared_ptr<Entry> top;
    // A hit test may register or unregister receivers, so the list is walked by index.
    auto& receivers = Receivers().receivers;
    for (size_t i = 0; i < receivers.size(); ++i) {
        // A copy, so that the entry survives its own hit test unregistering it.
        const std::shared_ptr<Entry> candidate = receivers[i];
        // With orders 5, 5 and 3 registered in that sequence, the second wins: equal order but
        // later. The third is not even hit-tested once one of the others has accepted the point.
        const bool above = !top || candidate->sortOrder > top->sortOrder ||
                           (candidate->sortOrder == top->sortOrder && candidate->sequence > top->sequence);
        if (!candidate->enabled || !above) continue;
        try {
            if (candidate->Accepts(screenPoint)) top = candidate;
        } catch (...) {
            LogCurrentException();
        }
    }
    return top;
}

void PointerReceiver::Deliver(const std::vector<Touch>& touches) {
    auto& presses = Receivers().presses;
    // By index: a handler that resets the engine empties the list under us.
    for (size_t i = 0; i < touches.size(); ++i) {
        // Copied because a handler may empty the list while the touch is still in use.
        const Touch touch = touches[i];
        if (touch.phase == TouchPhase::Began) {
            std::shared_ptr<Entry> receiver = Topmost(touch.position);
            if (!receiver) continue;
            // Recorded before the down handler runs: if that handler resets the registry, the
            // press goes with it instead of being added afterwards.
            presses.push_back({touch.finger, receiver});
            Call(receiver->onDown, touch);
        } else if (touch.phase == TouchPhase::Moved) {
            const auto press = std::ranges::find(presses, touch.finger, &Registry::Press::finger);
            if (press == presses.end()) continue;
            // Holds the entry itself, since the handler may change the presses and invalidate the
            // iterator.
            const std::shared_ptr<Entry> receiver = press->receiver;
            if (receiver->registered) Call(receiver->onMove, touch);
        } else if (!touch.IsDown()) {
            const auto press = std::ranges::find(presses, touch.finger, &Registry::Press::finger);
            if (press == presses.end()) continue;
            // Taken out and erased before the call, so the finger is already free when the up
            // handler runs. The press is dropped even if the receiver has unregistered.
            const std::shared_ptr<Entry> receiver = std::move(press->receiver);
            presses.erase(press);
            if (receiver->registered) Call(receiver->onUp, touch);
        }
    }
}

void PointerReceiver::Reset() {
    Registry& registry = Receivers();
    // Handles keep their entries after a reset, so the flag is what makes Registered() return
    // false for them.
    for (const auto& entry : registry.receivers) entry->registered = false;
    // Assigned in place, so the reference to presses that a running Deliver holds stays valid and
    // sees an empty list.
    registry = Registry{};
}

}  // namespace Engine
