/*
 * Lays tweens and callbacks on one timeline and plays them by seeking each to the place that
 * matches the sequence's own time. Adding items sorts them by start and grows the length; it is
 * refused once the sequence has started. A render turns playheads into local times, splits the
 * move at loop borders and hands each stretch to Play(), which walks forwards or backwards.
 * Callbacks run in the middle of that walk, so a kill or a changed serial is checked for between
 * items and between loops.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

SequenceCore::SequenceCore() {
    // A sequence keeps the timing of its items unless it is given an ease of its own.
    SetEase(Ease::Linear);
}

bool SequenceCore::CanAdd() const {
    if (IsKilled() || IsStarted() || IsNested()) {
        Log::Error(
            "Tween: items can be added only to a live sequence that has not started and is not nested");
        return false;
    }
    return true;
}

// upper_bound finds the first item that starts strictly later, which puts a new item behind those
// with an equal start. Play() needs this order to stop early.
void SequenceCore::Place(Item item) {
    const auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                                     [](float start, const Item& i) { return start < i.start; });
    items_.insert(at, std::move(item));
}

bool SequenceCore::Insert(float at, TweenCore& tween) {
    if (!CanAdd()) return false;
    if (&tween == this || tween.IsKilled() || tween.IsStarted() || tween.IsNested() || tween.speedBased_) {
        Log::Error(
            "Tween: only a live tween that has not started, is not speed-based and is in no sequence can "
            "join one");
        return false;
    }
    // The loop count must be made finite before TotalDuration() is used below to size the
    // sequence.
    if (tween.loops_ < 0) {
        Log::Error("Tween: a tween with endless loops cannot join a sequence; it plays one loop");
        tween.loops_ = 1;
    }
    at = std::max(at, 0.0f);
    tween.owner_ = this;
    lastInsert_ = at;
    // With `at` 1, a delay of 0.5 and a total of 2, the item starts at 1.5 and the sequence lasts
    // at least 3.5. lastInsert_ stays at 1, without the delay.
    Place(Item{at + tween.delay_, &tween, {}});
    SetDuration(std::max(Duration(), at + tween.delay_ + tween.TotalDuration()));
    return true;
}

bool SequenceCore::InsertCallback(float at, std::function<void()> callback) {
    if (!CanAdd()) return false;
    at = std::max(at, 0.0f);
    Place(Item{at, nullptr, std::move(callback)});
    SetDuration(std::max(Duration(), at));
    return true;
}

bool SequenceCore::AppendInterval(float seconds) {
    if (!CanAdd()) return false;
    SetDuration(Duration() + std::max(seconds, 0.0f));
    return true;
}

float SequenceCore::LocalTime(const Playhead& at) const {
    // Clamped: an overshooting ease must not run the items past their ends.
    return std::clamp(EasedProgress(at), 0.0f, 1.0f) * Duration();
}

void SequenceCore::Render(Playhead from, Playhead to, bool fresh) {
    // Kept from before any item runs; a different Serial() later means this render has been
    // overtaken and must stop.
    const std::uint32_t serial = Serial();
    if (from.loop == to.loop) {
        Play(LocalTime(from), LocalTime(to), fresh, to.loop, serial);
        return;
    }
    // Finish the loop we were in, then play each loop reached since.
    Play(LocalTime(from), LocalTime(Playhead{from.loop, Duration()}), fresh, from.loop, serial);
    // Going from loop 0 to loop 2 finishes loop 0 above, plays loop 1 whole and then loop 2 up to
    // `to`.
    for (std::int64_t loop = from.loop + 1; loop <= to.loop && !IsKilled() && Serial() == serial; ++loop) {
        // A restarted loop is rewound and includes its first instant, so callbacks at 0 fire
        // again. A yoyo loop carries on from the turning point and leaves it out, since a callback
        // there fired on arrival.
        const bool restart = Mode() != LoopMode::Yoyo;
        if (restart) RewindContent();
        const Playhead end = loop == to.loop ? to : Playhead{loop, Duration()};
        Play(LocalTime(Playhead{loop, 0.0f}), LocalTime(end), restart, loop, serial);
    }
}

void SequenceCore::Fire(Item& item, std::int64_t loop) {
    // Once per loop, even when an ease swings the playhead back and forth over the callback.
    if (item.firedLoop == loop) return;
    // Marked before the call, so a nested Fire() for the same loop returns at once.
    item.firedLoop = loop;
    if (item.callback) item.callback();
}

void SequenceCore::Play(float from, float to, bool inclusive, std::int64_t loop, std::uint32_t serial) {
    const auto interrupted = [&] { return IsKilled() || Serial() != serial; };
    // Equal times count as forwards, which lets a fresh render at 0 start the items and callbacks
    // placed there.
    if (to >= from) {
        for (size_t i = 0; i < items_.size() && !interrupted(); ++i) {
            Item& item = items_[i];
            if (item.start > to) break;
            if (item.tween == nullptr) {
                if (inclusive ? item.start >= from : item.start > from) Fire(item, loop);
                continue;
            }
            // An item starting at 1.5 with a total of 2 is sought to 2 when `to` is 4, so a large
            // step still lands on its end.
            const float position = std::clamp(to - item.start, 0.0f, item.tween->TotalDuration());
            // An item that has not rendered yet is sought even if its position already matches, so
            // its first render is not skipped.
            if (!item.tween->status_.rendered || item.tween->NestedPosition() != position)
                item.tween->SeekNested(position);
        }
        return;
    }
    // Backwards (a yoyo loop, or an ease swinging back): seek in reverse order, firing passed callbacks.
    for (size_t i = items_.size(); i-- > 0 && !interrupted();) {
        Item& item = items_[i];
        if (item.tween == nullptr) {
            if (item.start < from && item.start >= to) Fire(item, loop);
            continue;
        }
        // An item the playhead has not reached has nothing to play back.
        if (!item.tween->IsStarted()) continue;
        const float position = std::clamp(to - item.start, 0.0f, item.tween->TotalDuration());
        if (item.tween->NestedPosition() != position) item.tween->SeekNested(position);
    }
}

void SequenceCore::RewindContent() {
    // Last to first, so where two items drive the same value, the earlier one is rewound last.
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        // Loops count from 0 upwards, so -1 matches none and the callback can fire again.
        item.firedLoop = -1;
        if (item.tween != nullptr) item.tween->Rewind(false);
    }
}

void SequenceCore::KillContent(bool silent) {
    TweenManager& manager = TweenManager::Instance();
    for (Item& item : items_) {
        if (item.tween != nullptr) manager.KillCore(*item.tween, false, silent);
    }
}

}  // namespace Engine
