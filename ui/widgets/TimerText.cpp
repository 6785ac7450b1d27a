/*
 * Counts down to a target time on a label, with CheckComplete as the single place that updates the
 * state, the text and the listeners. SetWaitUntil calls it at once, and a routine that lives while
 * the component is enabled calls it every second until the time is up. The remaining time is
 * computed from the clock on each call, so late or missed refreshes do not add up to an error.
 */
#include "ui/widgets/TimerText.h"

#include <fmt/format.h>

#include "core/localization/LocalizationHelper.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "sdk/core/utilities/GenericUtilities.h"
#include "sdk/core/utilities/TimeManager.h"

namespace UI::Widgets {

namespace {

using Common::Localization::LocalizationHelper;
using Kelmwick::DaduzidozURE::Core::Utilities::GenericUtilities;
using Kelmwick::DaduzidozURE::Core::Utilities::TimeManager;

constexpr float kRefreshSeconds = 1.0f;

}  // namespace

// Choose the clock with SetIsUTCTimer first: if the other clock says the time is up, the timer
// completes here and the routine stops checking. A target already reached raises OnComplete inside
// this call, even while the component is disabled.
void TimerText::SetWaitUntil(Engine::DateTime target) {
    waitUntil_ = target;
    completed_ = false;
    CheckComplete(IsTimeUp());
}

Engine::TimeSpan TimerText::RemainingWaitTime() const {
    const Engine::DateTime now = isUtcTimer_ ? TimeManager::GetUtcTime() : TimeManager::GetSystemTime();
    return waitUntil_ - now;
}

double TimerText::RemainingWaitTimeInSeconds() const {
    return RemainingWaitTime().TotalSeconds();
}

void TimerText::CheckComplete(bool completed) {
    // The state is stored before the listeners run, so one that sets a new target from OnComplete
    // keeps its fresh state.
    completed_ = completed;
    Engine::UI::TextLabel* label = Label();
    if (completed) {
        // Without the complete text the label keeps the last time it showed.
        if (useCompleteText_ && label != nullptr) label->SetText(completeText_);
        OnComplete.Invoke();
        return;
    }
    if (label != nullptr) {
        std::string text = GetTimeText(RemainingWaitTime());
        label->SetText(removeSpace_ ? GenericUtilities::RemoveWhitespace(text) : std::move(text));
    }
    OnTick.Invoke();
}

// The minute format wins over the others, then spans of a day or more go to the localized text.
// Below that, 5 min 9 s gives "05:09" and 1 h 30 min gives "01:30:00".
std::string TimerText::GetTimeText(Engine::TimeSpan span) const {
    if (minuteFormat_) return LocalizationHelper::GetTimeMinuteAsString(span, 2);
    if (span.Days() > 0) return LocalizationHelper::GetTimeAsString(span, 2);
    if (span.Hours() <= 0) return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

void TimerText::OnEnable() {
    // The check keeps a second routine from running beside the first, which would double the
    // ticks.
    if (!timerRoutine_.IsRunning()) timerRoutine_ = StartRoutine(Refresh());
}

void TimerText::OnDisable() {
    StopRoutine(timerRoutine_);
    timerRoutine_ = {};
}

Engine::UI::TextLabel* TimerText::Label() {
    // The label is looked up on first need and then kept; while none is found, each call searches
    // again but the error is logged once.
    if (text_ == nullptr) {
        text_ = GetGameObject()->GetComponent<Engine::UI::TextLabel>();
        if (text_ == nullptr && !missingLabelReported_) {
            missingLabelReported_ = true;
            Engine::Log::Error(
                fmt::format("The timer text '{}' has no TextLabel to show the time on", Name()));
        }
    }
    return text_.Get();
}

// Wall-clock time, so the refresh runs in real seconds: a paused game still counts down.
Engine::Routine TimerText::Refresh() {
    while (true) {
        // The check comes before the wait, so enabling does not leave an old time up for a second.
        // The loop goes on after completion, so a new target needs no restart.
        if (!completed_) CheckComplete(IsTimeUp());
        co_await Engine::Wait::RealSeconds(kRefreshSeconds);
    }
}

}  // namespace UI::Widgets
