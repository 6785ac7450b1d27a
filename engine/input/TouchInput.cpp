/*
 * Turns queued scripted events into the touch list of the current frame, working on the one shared
 * TouchState. RunInputPhase ages the existing touches, has ApplyPending pass events to Apply, then
 * derives the primary pointer and hands the finished list to PointerReceiver. The order matters:
 * the pointer edges compare the touches down before and after the events, and receivers must see
 * the final list.
 */
#include "engine/input/TouchInput.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Resettables.h"
#include "engine/input/PointerReceiver.h"
#include "engine/input/TouchState.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
// Initialising this constant is what registers the reset, so no other code has to call for it.
const bool registered = Resettables::Register("Engine.Touches", [] { TouchInput::Reset(); });

// Null when the finger is not listed. The pointer leads into the vector, so adding or erasing
// touches can invalidate it.
Touch* FindListed(TouchState& state, int finger) {
    const auto touch = std::ranges::find(state.touches, finger, &Touch::finger);
    return touch != state.touches.end() ? &*touch : nullptr;
}
}  // namespace

void TouchInput::RunInputPhase() {
    TouchState& state = TouchState::Get();
    const int downBefore = state.DownCount();
    std::erase_if(state.touches, [](const Touch& t) { return !t.IsDown(); });
    // This is the result for a finger without an event this frame; Apply overwrites it for the
    // others. An end keeps the zero delta set here.
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Held;
        touch.delta = Vector2::Zero();
    }
    ApplyPending(state);
    const int downNow = state.DownCount();
    // If finger 0 ends in the frame finger 1 begins, both counts are 1 and neither edge is set:
    // the pointer stays down.
    state.pointerWentDown = downBefore == 0 && downNow > 0;
    state.pointerWentUp = downBefore > 0 && downNow == 0;
    // An ended oldest touch is still in front for its last frame, so the pointer moves to the next
    // finger one frame later.
    if (!state.touches.empty()) state.pointerPosition = state.touches.front().position;
    PointerReceiver::Deliver(state.touches);
}

void TouchInput::ApplyPending(TouchState& state) {
    state.fingersThisFrame.clear();
    // Applied events leave the queue; the rest close up in their order, without reallocating.
    size_t kept = 0;
    for (size_t i = 0; i < state.pending.size(); ++i) {
        const TouchEvent event = state.pending[i];
        if (std::ranges::find(state.fingersThisFrame, event.finger) != state.fingersThisFrame.end()) {
            // With Begin 3, Move 3 and Begin 1 queued, both begins are applied and Move 3 closes
            // up to slot 0. The write index never passes the read index, so no unread event is
            // lost.
            state.pending[kept++] = event;
            continue;
        }
        // Marked before Apply, so an event that Apply refuses still uses up the finger's turn in
        // this frame.
        state.fingersThisFrame.push_back(event.finger);
        Apply(state, event);
    }
    state.pending.resize(kept);
}

void TouchInput::Apply(TouchState& state, const TouchEvent& event) {
    Touch* touch = FindListed(state, event.finger);
    const bool ignored = state.IsIgnored(event.finger);
    if (event.kind == TouchEvent::Kind::Begin) {
        // A finger that ended in the previous frame has been erased by now, so it may begin again
        // here.
        if (touch != nullptr || ignored) {
            Log::Error(fmt::format("Touch finger {} began while it is down; ignored", event.finger));
        } else if (!state.multiTouchEnabled && state.DownCount() > 0) {
            state.ignoredFingers.push_back(event.finger);
        } else {
            state.touches.push_back({event.finger, event.position, Vector2::Zero(), TouchPhase::Began});
        }
        return;
    }
    if (ignored) {
        // Moves leave the finger ignored; its end or cancel frees it for a new begin.
        if (event.kind != TouchEvent::Kind::Move) std::erase(state.ignoredFingers, event.finger);
        return;
    }
    if (touch == nullptr) {
        Log::Error(
            fmt::format("Touch finger {} is not down; its scripted move or end is ignored", event.finger));
        return;
    }
    if (event.kind == TouchEvent::Kind::Move) {
        touch->delta = event.position - touch->position;
        touch->position = event.position;
        touch->phase = TouchPhase::Moved;
    } else {
        touch->phase = event.kind == TouchEvent::Kind::End ? TouchPhase::Ended : TouchPhase::Cancelled;
    }
}

void TouchInput::Reset() {
    // Replaces the contents and not the object, so references obtained from Get stay valid.
    TouchState::Get() = TouchState{};
    PointerReceiver::Reset();
}

}  // namespace Engine
