#pragma once

#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/time/DateTime.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

// The clock of the whole game: every time-based feature reads the device's local time here. Also
// keeps the first-open time and the time the game was last left. A persistent component with a
// static API, created by the SDK before its managers.
class TimeManager final : public Engine::Component {
public:
    // 1992-03-09 01:00:00, unspecified kind: stands for "no time set". A constant, so that record
    // defaults built while statics start up can use it.
    static constexpr Engine::DateTime UnsetDateTime{628'356'996'000'000'000};

    // Creates the object "TimeManager" with the component unless one exists.
    static void Create();
    static TimeManager* Instance();

    static Engine::DateTime GetSystemTime();
    static Engine::DateTime GetUtcTime();
    static int64_t GetUtcNowUnixSeconds();

    // The stored first-open seconds; when none (or not a number) is stored, now is stored and returned.
    static int64_t FirstOpenUtcTimeUnixSeconds();
    static int64_t SetFirstOpenTimeUnixSeconds();

    static bool IsActivated();
    // Called when the remote configuration has finished loading; from then on pauses record the leave time.
    static void Activate();

    // The stored leave time, or now when none is stored.
    static Engine::DateTime GetGameLastLeaveTime();
    static void SetGameLastLeaveTime();
    // Whole seconds from the last leave to now (negative when the clock was set back); int32 min when
    // out of range.
    static int32_t GetOfflinePassedSeconds();
    static int32_t GetSecondsFromCurrentTimeToGivenTime(Engine::DateTime time);

    // The same calendar day and kind at the given time of day.
    static Engine::DateTime ChangeTime(Engine::DateTime dateTime, int hour, int minute, int second);
    static Engine::DateTime GetUnSetTime() { return UnsetDateTime; }
    static bool IsTimeUnset(Engine::DateTime dateTime) { return dateTime == UnsetDateTime; }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
