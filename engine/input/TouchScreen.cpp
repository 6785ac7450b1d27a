/*
 * Translates scripted touches and gestures into events at the end of the shared TouchState queue,
 * where they wait for the input phase. The gestures use the same Begin, Move and End calls that
 * are open to callers, on fingers picked by FreeFinger. That choice considers queued events as
 * well as listed touches, so gestures queued before the same frame get different fingers and run
 * side by side.
 */
#include "engine/input/TouchScreen.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/TouchState.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

// Each public event call goes through here, so the sign check covers them all. Whether the finger
// is down is left to the input phase, because events queued earlier can still change that.
void Queue(TouchEvent::Kind kind, int finger, Vector2 position = {}) {
    if (finger < 0) {
        Log::Error(fmt::format("Touch finger {} is negative; the scripted touch is ignored", finger));
        return;
    }
    TouchState::Get().pending.push_back({kind, finger, position});
}

}  // namespace

void TouchScreen::Begin(int finger, Vector2 position) {
    Queue(TouchEvent::Kind::Begin, finger, position);
}
void TouchScreen::Move(int finger, Vector2 position) {
    Queue(TouchEvent::Kind::Move, finger, position);
}
void TouchScreen::End(int finger) {
    Queue(TouchEvent::Kind::End, finger);
}
void TouchScreen::Cancel(int finger) {
    Queue(TouchEvent::Kind::Cancel, finger);
}

int TouchScreen::Tap(Vector2 position) {
    const int finger = FreeFinger();
    Begin(finger, position);
    End(finger);
    return finger;
}

int TouchScreen::Drag(Vector2 from, Vector2 to, int moveFrames) {
    const int finger = FreeFinger();
    // Zero or a negative count becomes 1, which also keeps the division below away from zero.
    const int steps = std::max(1, moveFrames);
    Begin(finger, from);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 up to and including the step count makes the last fraction exactly 1:
        // four steps give 0.25, 0.5, 0.75 and 1.
        Move(finger, Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    End(finger);
    return finger;
}

std::array<int, 2> TouchScreen::Pinch(Vector2 centre, float fromDistance, float toDistance, int moveFrames) {
    const int first = FreeFinger();
    // Each finger sits half the distance from the centre: a distance of 100 around x = 500 gives
    // 450 and 550.
    Begin(first, centre - Vector2{fromDistance * 0.5f, 0.0f});
    const int second = FreeFinger();  // the first is queued now, so this is another one
    Begin(second, centre + Vector2{fromDistance * 0.5f, 0.0f});
    const int steps = std::max(1, moveFrames);
    for (int i = 1; i <= steps; ++i) {
        const float distance =
            Math::LerpUnclamped(fromDistance, toDistance, static_cast<float>(i) / static_cast<float>(steps));
        // Both fingers get one move per step, so their moves stay paired in the same frames.
        Move(first, centre - Vector2{distance * 0.5f, 0.0f});
        Move(second, centre + Vector2{distance * 0.5f, 0.0f});
    }
    End(first);
    End(second);
    return {first, second};
}

bool TouchScreen::Idle() {
    return TouchState::Get().pending.empty();
}

int TouchScreen::FreeFinger() {
    const TouchState& state = TouchState::Get();
    // An ended touch that is still listed does not block its finger, as it is dropped before the
    // next events are applied. An ignored finger does, because a begin for it would be refused.
    const auto inUse = [&state](int finger) {
        return state.IsListedDown(finger) || state.IsIgnored(finger) ||
               std::ranges::any_of(state.pending,
                                   [finger](const TouchEvent& e) { return e.finger == finger; });
    };
    int finger = 0;
    while (inUse(finger)) ++finger;
    return finger;
}

}  // namespace Engine
