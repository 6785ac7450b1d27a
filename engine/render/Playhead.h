#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

// Where a skeleton's track entry or a timeline stands: the time within the current pass and the last
// time whose events were raised (below 0 before a pass's first step, so that what lies at time 0 is
// raised by that step).
//
// Step moves it on and reports what it crossed: window(from, to) for each stretch, meaning that what
// lies in (from, to] happens now, and passEnd() at each end reached. A single pass holds at its end;
// a looping one starts over at 0, so a looping step that crosses its end reports the rest of that
// pass, the end, then the start of the next. Either callback returns false when it changed what plays
// (its owner may have put a new playhead in this one's place): the step then stops at once, without
// touching the playhead. A step raises at most kMaxPassEndsPerStep ends; whole passes beyond those
// are skipped, so a huge step over a tiny pass stays bounded.
struct Playhead {
    static constexpr int kMaxPassEndsPerStep = 100;

    float time = 0.0f;
    float last = -1.0f;
    bool ended = false;

    // To a time within the pass (a looping pass wraps it), raising nothing; what lies after it is
    // raised when crossed.
    void MoveTo(float seconds, float duration, bool loop) {
        if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
        if (loop)
            seconds = duration > 0.0f ? std::fmod(seconds, duration) : 0.0f;
        else
            seconds = std::min(seconds, duration);
        time = seconds;
        last = seconds > 0.0f ? seconds : -1.0f;
        ended = false;
    }

    template <class Window, class PassEnd>
    void Step(float delta, float duration, bool loop, Window&& window, PassEnd&& passEnd) {
        if (ended) return;
        if (!std::isfinite(delta) || delta < 0.0f) delta = 0.0f;
        float target = time + delta;
        if (!loop || duration <= 0.0f) {
            const float end = std::min(target, std::max(duration, 0.0f));
            if (!window(last, end)) return;
            time = end;
            last = end;
            if (!loop && end >= duration) {
                ended = true;
                passEnd();
            }
            return;
        }
        for (int ends = 0; target >= duration; ++ends) {
            if (ends == kMaxPassEndsPerStep) {
                target = std::fmod(target, duration);
                break;
            }
            if (!window(last, duration)) return;
            target -= duration;
            time = 0.0f;
            last = -1.0f;
            if (!passEnd()) return;
        }
        if (!window(last, target)) return;
        time = target;
        last = target;
    }
};

// Whether a moment at `at` lies in the stretch (from, to] that a step reported.
inline bool IsCrossed(float at, float from, float to) {
    return at > from && at <= to;
}

}  // namespace Engine
