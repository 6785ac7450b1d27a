#pragma once

#include <string>
#include <utility>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/TextLabel.h"

namespace UI::Widgets {

// Shows the time left until a moment in the text label on its own object and refreshes it once a
// second while enabled. Fewer than 1 s left counts as time up: the complete text (when used) and one
// OnComplete, after which nothing more is checked until a new target is set.
class TimerText : public Engine::Component {
public:
    Engine::Event<> OnTick;
    Engine::Event<> OnComplete;

    bool UseCompleteText() const { return useCompleteText_; }
    void SetUseCompleteText(bool use) { useCompleteText_ = use; }
    const std::string& CompleteText() const { return completeText_; }
    void SetCompleteText(std::string text) { completeText_ = std::move(text); }
    // Strips every white-space character from the time text.
    bool RemoveSpace() const { return removeSpace_; }
    void SetRemoveSpace(bool remove) { removeSpace_ = remove; }
    // The short form: whole minutes, else seconds.
    bool MinuteFormat() const { return minuteFormat_; }
    void SetMinuteFormat(bool minuteFormat) { minuteFormat_ = minuteFormat; }

    Engine::DateTime WaitUntil() const { return waitUntil_; }
    // Stores the target, clears the completed state and refreshes the label at once.
    void SetWaitUntil(Engine::DateTime target);
    // The target is read as UTC rather than device local time.
    void SetIsUTCTimer(bool isUtc) { isUtcTimer_ = isUtc; }
    bool IsUTCTimer() const { return isUtcTimer_; }

    // The target minus now; negative once it has passed.
    Engine::TimeSpan RemainingWaitTime() const;
    double RemainingWaitTimeInSeconds() const;
    bool IsTimeUp() const { return RemainingWaitTimeInSeconds() < 1.0; }
    bool IsCompleted() const { return completed_; }

    // Records the state and shows it: the complete text and OnComplete, or the time text and OnTick.
    void CheckComplete(bool completed);
    std::string GetTimeText(Engine::TimeSpan span) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::UI::TextLabel* Label();
    Engine::Routine Refresh();

    bool useCompleteText_ = true;
    std::string completeText_;
    bool removeSpace_ = false;
    bool minuteFormat_ = false;
    Engine::DateTime waitUntil_;
    bool isUtcTimer_ = false;
    bool completed_ = false;
    bool missingLabelReported_ = false;
    Engine::WeakRef<Engine::UI::TextLabel> text_;
    Engine::RoutineHandle timerRoutine_;
};

}  // namespace UI::Widgets
