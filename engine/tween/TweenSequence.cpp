/*
 * Builds a sequence's timeline through a handle. Each call looks up the live SequenceCore afresh,
 * places an item, wait or callback on it and returns the same handle, so that calls chain. Tweens
 * and nested sequences share one path through Add; waits and callbacks go straight to the core.
 * When the lookup fails, the call logs an error and changes nothing.
 */
#include "engine/tween/TweenSequence.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/tween/SequenceCore.h"

namespace Engine {

SequenceCore* TweenSequence::Sequence() const {
    // The cast gives null both for a missing core and for a handle that names a plain tween.
    auto* sequence = dynamic_cast<SequenceCore*>(Core());
    if (sequence == nullptr) Log::Error("Tween: this handle names no live sequence");
    return sequence;
}

TweenSequence& TweenSequence::Add(Place place, float seconds, TweenRef item) {
    SequenceCore* sequence = Sequence();
    TweenCore* tween = TweenManager::Instance().Find(item);
    // Sequence() has already logged, so a dead sequence reports one error even when the item is
    // dead too.
    if (sequence == nullptr) return *this;
    if (tween == nullptr) {
        Log::Error("Tween: a tween that is no longer alive cannot join a sequence");
        return *this;
    }
    // After a 1 s tween placed at 0, End gives 1 and WithLast gives 0; `seconds` counts for At
    // alone.
    const float at = place == Place::End        ? sequence->Length()
                     : place == Place::WithLast ? sequence->LastInsertTime()
                                                : seconds;
    sequence->Insert(at, *tween);
    return *this;
}

TweenSequence& TweenSequence::Then(const Tween& tween) {
    return Add(Place::End, 0.0f, tween.Ref());
}
TweenSequence& TweenSequence::Then(const TweenSequence& sequence) {
    return Add(Place::End, 0.0f, sequence.Ref());
}
TweenSequence& TweenSequence::AlongWith(const Tween& tween) {
    return Add(Place::WithLast, 0.0f, tween.Ref());
}
TweenSequence& TweenSequence::AlongWith(const TweenSequence& sequence) {
    return Add(Place::WithLast, 0.0f, sequence.Ref());
}
TweenSequence& TweenSequence::At(float seconds, const Tween& tween) {
    return Add(Place::At, seconds, tween.Ref());
}
TweenSequence& TweenSequence::At(float seconds, const TweenSequence& sequence) {
    return Add(Place::At, seconds, sequence.Ref());
}

TweenSequence& TweenSequence::ThenWait(float seconds) {
    if (SequenceCore* sequence = Sequence()) sequence->AppendInterval(seconds);
    return *this;
}

TweenSequence& TweenSequence::ThenCall(std::function<void()> callback) {
    if (SequenceCore* sequence = Sequence())
        sequence->InsertCallback(sequence->Length(), std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::CallAt(float seconds, std::function<void()> callback) {
    if (SequenceCore* sequence = Sequence()) sequence->InsertCallback(seconds, std::move(callback));
    return *this;
}

}  // namespace Engine
