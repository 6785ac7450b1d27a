/*
 * Ties a countdown text to the widget and relays that text's tick and completion events through
 * the widget's own. Awake searches the children, but only when no text has been set by then.
 * SetWaitUntil needs a bound text: without one it logs an error and changes nothing.
 */
#include "ui/widgets/TimerWidget.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

namespace UI::Widgets {

void TimerWidget::Awake() {
    if (timerText_ == nullptr) SetTimerText(GetComponentInChildren<TimerText>(true));
}

void TimerWidget::SetTimerText(TimerText* timerText) {
    if (timerText_ == timerText) return;
    // The old text's listeners go before the pointer changes, so a replaced text can no longer
    // raise this widget's events.
    Unsubscribe(tickToken_);
    Unsubscribe(endToken_);
    tickToken_ = endToken_ = 0;
    timerText_ = timerText;
    if (timerText == nullptr) return;
    tickToken_ = Subscribe(timerText->OnTick, &TimerWidget::OnTick);
    endToken_ = Subscribe(timerText->OnComplete, &TimerWidget::OnComplete);
}

void TimerWidget::SetWaitUntil(Engine::DateTime time, bool minuteFormat) {
    TimerText* timer = timerText_.Get();
    if (timer == nullptr) {
        Engine::Log::Error(fmt::format("The timer widget '{}' has no TimerText to count down", Name()));
        return;
    }
    // The target goes first: this call already draws the text in the old format, so the new format
    // shows a refresh later.
    timer->SetWaitUntil(time);
    timer->SetMinuteFormat(minuteFormat);
}

}  // namespace UI::Widgets
