#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenControls.h"

namespace Engine {

class SequenceCore;

// A handle to a sequence: tweens, pauses and callbacks on one timeline, itself played like a tween
// (delay, loops, ease, callbacks, control). Items are added before it starts, that is in the frame it
// was made or while it is paused before its first Update. A tween that joins a sequence is played by it
// and can no longer be controlled on its own.
class TweenSequence final : public TweenControls<TweenSequence> {
public:
    TweenSequence() = default;
    explicit TweenSequence(TweenRef ref) : TweenControls(ref) {}

    // Starts when everything added so far has ended.
    TweenSequence& Then(const Tween& tween);
    TweenSequence& Then(const TweenSequence& sequence);
    // Starts together with the tween placed last.
    TweenSequence& AlongWith(const Tween& tween);
    TweenSequence& AlongWith(const TweenSequence& sequence);
    // Starts `seconds` into the sequence.
    TweenSequence& At(float seconds, const Tween& tween);
    TweenSequence& At(float seconds, const TweenSequence& sequence);
    // An empty stretch at the end.
    TweenSequence& ThenWait(float seconds);
    // A callback at the current end, or at a given time.
    TweenSequence& ThenCall(std::function<void()> callback);
    TweenSequence& CallAt(float seconds, std::function<void()> callback);

    // The sequence seen as a tween, to nest it or keep it beside plain tweens.
    Tween AsTween() const { return Tween(ref_); }

private:
    SequenceCore* Sequence() const;
    enum class Place { End, WithLast, At };
    TweenSequence& Add(Place place, float seconds, TweenRef item);
};

}  // namespace Engine
