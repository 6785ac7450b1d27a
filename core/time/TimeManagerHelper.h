#pragma once

#include <optional>
#include <string>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"

namespace Common {

// The game's day clock: dispatches Midnight when a new local day begins while the game runs (a timer
// that re-arms after each midnight, on unscaled time, so a stopped time scale cannot hold the day
// back) or when the game regains focus on a later day; and the calendar helpers of the daily features.
// All times are the device's local times.
class TimeManagerHelper : public Engine::Component {
public:
    // The live component of the game scene; null without one.
    static TimeManagerHelper* Instance();

    // Starts the timer unless one is held; the day it starts on is the last day seen.
    void StartMidnightTimer();
    void StopMidnightTimer();

    // Whole seconds from now to the next local midnight, plus 1.
    static int CalculateSecondsUntilMidnight();

    // The local date of the first start (GlobalSaveData::FirstOpenDate, stored in UTC).
    static Engine::DateTime FirstDay();
    // Whole days from FirstDay() to today (0 on the first day).
    static int CurrentDayIndex();
    static bool IsFirstDay() { return CurrentDayIndex() == 0; }
    // Earlier starts on the same local day (0 on the day's first start).
    static int NthSessionOfTheDay();

    static bool IsInSameDay(Engine::DateTime first, Engine::DateTime second);
    static bool IsToday(Engine::DateTime date);
    // Whole calendar days between the two dates, whatever their order.
    static int DayDifference(Engine::DateTime before, Engine::DateTime later);
    // Month 1 to 12 of the current year, or 0 for the current month. Other months throw
    // std::out_of_range.
    static Engine::DayOfWeek MonthStartDay(int month);
    static int DaysInMonth(int month);
    // The abbreviated name of month 1 to 12; other months throw std::out_of_range.
    static std::string GetCurrentMonthAbbreviation(int month);
    // start <= time <= end.
    static bool IsInBetween(Engine::DateTime time, Engine::DateTime start, Engine::DateTime end);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    Engine::Routine MidnightTimer();

    // Unset until the timer first starts or the game first loses focus: a cold start never reads as
    // a new day.
    std::optional<Engine::DateTime> lastDay_;
    Engine::RoutineHandle midnightTimer_;
};

}  // namespace Common
