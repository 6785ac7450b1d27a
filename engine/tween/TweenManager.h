#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTarget.h"

namespace Engine {

// Owns and drives every tween. The frame loop calls Update once per frame; nothing else moves a tween,
// so a test steps tweens exactly by calling Update itself.
//
// Callbacks may create, kill or complete any tween, their own included: a killed tween reads inactive at
// once and is freed only when no callback is running.
class TweenManager {
public:
    static TweenManager& Instance();

    void Update(float deltaTime, float unscaledDeltaTime);

    // Kill the tweens (sequences included) that are not nested in a sequence and match; with complete,
    // each first jumps to its end and runs its completion. Return how many were killed.
    int KillByTarget(const TweenTarget& target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);

    // Live tweens and sequences, nested ones not counted.
    int ActiveCount() const;

    // Drops every tween without running any callback (tests and the game reloader start clean).
    void Reset();

    // The tween a handle names, or null once it was freed.
    TweenCore* Find(TweenRef ref) const;
    // Takes ownership of a new tween; it starts playing with the next Update.
    TweenRef Add(std::unique_ptr<TweenCore> tween);
    // Kill one tween (with complete, it first jumps to its end). Silent kills run no callback; a tween
    // whose linked object is gone is always killed silently.
    void KillCore(TweenCore& tween, bool complete, bool silent = false);

private:
    friend class TweenCallbackScope;

    TweenManager();
    void Purge();
    void Free(TweenCore& tween);
    template <class Match>
    int KillMatching(Match match, bool complete);

    struct Slot {
        std::unique_ptr<TweenCore> tween;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<TweenCore*>
        running_;                     // top-level tweens in creation order (nested ones until the next purge)
    std::vector<TweenCore*> killed_;  // waiting to be freed
    std::vector<TweenCore*> freeing_;
    bool nestedInRunning_ = false;  // a tween in running_ joined a sequence since the last purge
    int depth_ = 0;  // callbacks and updates under way
};

// Holds off freeing killed tweens while it lives; the outermost scope frees them as it ends.
class TweenCallbackScope {
public:
    explicit TweenCallbackScope(TweenManager& manager) : manager_(manager) { ++manager_.depth_; }
    ~TweenCallbackScope() {
        if (--manager_.depth_ == 0) manager_.Purge();
    }
    TweenCallbackScope(const TweenCallbackScope&) = delete;
    TweenCallbackScope& operator=(const TweenCallbackScope&) = delete;

private:
    TweenManager& manager_;
};

}  // namespace Engine
