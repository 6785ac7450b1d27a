#pragma once

#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine {

// A tween made of tweens and callbacks laid on one timeline. It plays its items by seeking them; its
// own ease (linear unless set) bends the timeline as a whole. Restart and incremental loops both replay
// the items from their start values (there is no whole change to add); yoyo loops play them backwards.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Place `tween` so that it starts `at` seconds into the sequence (its own delay comes on top).
    // Only a fresh, top-level tween can join a sequence that has not started; false when refused.
    bool Insert(float at, TweenCore& tween);
    bool InsertCallback(float at, std::function<void()> callback);
    // Lengthen the sequence by an empty stretch.
    bool AppendInterval(float seconds);

    // Where the next appended item starts (the current length) and where the last placed tween started.
    float Length() const { return Duration(); }
    float LastInsertTime() const { return lastInsert_; }

protected:
    void Render(Playhead from, Playhead to, bool fresh) override;
    void RewindContent() override;
    void KillContent(bool silent) override;

private:
    struct Item {
        float start = 0.0f;
        TweenCore* tween = nullptr;  // null for a callback
        std::function<void()> callback;
        std::int64_t firedLoop = -1;  // the loop in which the callback last ran
    };

    bool CanAdd() const;
    void Place(Item item);
    float LocalTime(const Playhead& at) const;
    // Play the items between the two local times; `inclusive` also fires callbacks sitting at `from`.
    void Play(float from, float to, bool inclusive, std::int64_t loop, std::uint32_t serial);
    void Fire(Item& item, std::int64_t loop);

    std::vector<Item> items_;  // by start time; items starting together keep the order they came in
    float lastInsert_ = 0.0f;
};

}  // namespace Engine
