#pragma once

#include <functional>

namespace UI::Widgets {

// The clock of one stage-pass animation: its progress 0..1 on the scaled clock, and the callback run
// once when it reaches the end.
class StagePassAnimation {
public:
    void SetDuration(float seconds) { duration_ = seconds; }
    float Duration() const { return duration_; }
    bool IsActive() const { return active_; }

    void Start(std::function<void()> onFinished);
    // The progress now (1 for a duration of 0 or less: it ends at once).
    float Progress() const;
    // After the last frame's values are set: clears the state, then runs the callback.
    void Finish();

private:
    float duration_ = 0.0f;
    float startTime_ = 0.0f;
    bool active_ = false;
    std::function<void()> onFinished_;
};

}  // namespace UI::Widgets
