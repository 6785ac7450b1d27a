/*
 * Announces new local days and answers calendar questions from the system time. One routine sleeps
 * until just past midnight, dispatches the signal and computes its next wait. Losing focus stops
 * that routine and notes the day; regaining it compares the days, announces a change once and arms
 * a fresh timer. The calendar helpers are static and need no live component.
 */
#include "core/time/TimeManagerHelper.h"

#include <cstdlib>
#include <stdexcept>

#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/TimeSignals.h"
#include "core/utils/Extensions.h"
#include "engine/core/Resettables.h"
#include "engine/objects/WeakRef.h"
#include "engine/time/DateTimeNames.h"
#include "sdk/core/utilities/TimeManager.h"

namespace Common {

namespace {

using GameSystem::SaveSystem::GlobalSaveData;
using Kelmwick::DaduzidozURE::Core::Utilities::TimeManager;

Engine::WeakRef<TimeManagerHelper> instance;
const bool registered = Engine::Resettables::Register("Common.TimeManagerHelper", [] { instance.Reset(); });

Engine::DateTime Today() {
    return TimeManager::GetSystemTime().Date();
}

int MonthOrCurrent(int month) {
    // Only 0 is replaced; other values pass through, so the range check is left to DateTime.
    return month == 0 ? TimeManager::GetSystemTime().Month() : month;
}

}  // namespace

TimeManagerHelper* TimeManagerHelper::Instance() {
    return instance.Get();
}

void TimeManagerHelper::Awake() {
    instance = this;
}

void TimeManagerHelper::OnDestroy() {
    // A component that has since been replaced as the instance must not clear its successor.
    if (instance == this) instance.Reset();
}

void TimeManagerHelper::StartMidnightTimer() {
    // A second routine would announce the same midnight twice.
    if (!midnightTimer_) midnightTimer_ = StartRoutine(MidnightTimer());
    lastDay_ = Today();
}

void TimeManagerHelper::StopMidnightTimer() {
    Extensions::StopAndClearTimedRoutine(*this, midnightTimer_);
}

Engine::Routine TimeManagerHelper::MidnightTimer() {
    while (true) {
        co_await Engine::Wait::RealSeconds(static_cast<float>(CalculateSecondsUntilMidnight()));
        Vantor::Utils::Signals::Get<::Common::Midnight>().Dispatch();
    }
}

void TimeManagerHelper::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        // The timer may have passed midnight since this was last set, so it is refreshed to
        // compare the return with the day of leaving.
        lastDay_ = Today();
        StopMidnightTimer();
        return;
    }
    // Several days away still give a single dispatch.
    if (lastDay_ && !IsToday(*lastDay_)) {
        Vantor::Utils::Signals::Get<::Common::Midnight>().Dispatch();
        lastDay_ = Today();
    }
    // The held timer has to go first, since StartMidnightTimer keeps an existing one and its old
    // wait.
    StopMidnightTimer();
    StartMidnightTimer();
}

int TimeManagerHelper::CalculateSecondsUntilMidnight() {
    const Engine::DateTime now = TimeManager::GetSystemTime();
    const Engine::TimeSpan untilMidnight = now.Date().AddDays(1) - now;
    // The division drops a part second, and the added 1 carries the wait past midnight: at
    // 23:59:59.5 it gives 0 + 1, ending at 00:00:00.5.
    return static_cast<int>(untilMidnight.Ticks() / Engine::TimeSpan::TicksPerSecond) + 1;
}

Engine::DateTime TimeManagerHelper::FirstDay() {
    // Converted before the time is cut off, as the UTC date can differ from the local one.
    return GlobalSaveData::FirstOpenDate.Get().ToLocalTime().Date();
}

int TimeManagerHelper::CurrentDayIndex() {
    return (Today() - FirstDay()).Days();
}

int TimeManagerHelper::NthSessionOfTheDay() {
    return GlobalSaveData::NthSessionOfTheDay;
}

bool TimeManagerHelper::IsInSameDay(Engine::DateTime first, Engine::DateTime second) {
    return first.Date() == second.Date();
}

bool TimeManagerHelper::IsToday(Engine::DateTime date) {
    return IsInSameDay(date, TimeManager::GetSystemTime());
}

int TimeManagerHelper::DayDifference(Engine::DateTime before, Engine::DateTime later) {
    // Cutting to dates first makes 23:59 to 00:01 count as 1 day, not 0.
    return std::abs((later.Date() - before.Date()).Days());
}

Engine::DayOfWeek TimeManagerHelper::MonthStartDay(int month) {
    return Engine::DateTime(TimeManager::GetSystemTime().Year(), MonthOrCurrent(month), 1).DayOfWeek();
}

int TimeManagerHelper::DaysInMonth(int month) {
    return Engine::DateTime::DaysInMonth(TimeManager::GetSystemTime().Year(), MonthOrCurrent(month));
}

std::string TimeManagerHelper::GetCurrentMonthAbbreviation(int month) {
    // Unlike the two methods above, 0 is refused here; the check also guards the index month - 1.
    if (month < 1 || month > 12) throw std::out_of_range("month must be from 1 to 12");
    return Engine::DateTimeNames::Invariant().abbreviatedMonthNames[static_cast<size_t>(month - 1)];
}

bool TimeManagerHelper::IsInBetween(Engine::DateTime time, Engine::DateTime start, Engine::DateTime end) {
    return start <= time && time <= end;
}

}  // namespace Common
