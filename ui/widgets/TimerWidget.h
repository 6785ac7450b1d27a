#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/time/DateTime.h"
#include "ui/widgets/TimerText.h"

namespace UI::Widgets {

// A countdown: owns one TimerText and passes its refreshes and its end on under its own names.
class TimerWidget : public Engine::Component {
public:
    Engine::Event<> OnTimerTick;
    Engine::Event<> OnTimerEnd;

    TimerText* Timer() const { return timerText_.Get(); }
    // Listens to the text's events from now on (once per text); null stops listening.
    void SetTimerText(TimerText* timerText);

    // The target, shown at once in the format in force; the minute format applies from the next refresh.
    void SetWaitUntil(Engine::DateTime time, bool minuteFormat);

protected:
    void Awake() override;

private:
    void OnTick() { OnTimerTick.Invoke(); }
    void OnComplete() { OnTimerEnd.Invoke(); }

    Engine::WeakRef<TimerText> timerText_;
    Engine::ListenerToken tickToken_ = 0;
    Engine::ListenerToken endToken_ = 0;
};

}  // namespace UI::Widgets
