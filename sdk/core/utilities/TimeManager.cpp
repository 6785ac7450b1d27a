/*
 * Serves the device clock through static functions and keeps two saved times, the first open and
 * the last leave. Create adds the component, whose Awake claims the single instance and records
 * the first open. Once Activate has been called, each pause writes the leave time, from which
 * GetOfflinePassedSeconds measures. The functions that touch the saved times call EnsureLoaded
 * first and do not need the component.
 */
#include "sdk/core/utilities/TimeManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Resettables.h"
#include "engine/numbers/NumberParse.h"
#include "engine/numbers/Rounding.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/TimeManagerSave.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

namespace {

// Held outside the component because the static functions use it too; destroying the component
// clears the instance but leaves isActivated set.
struct ClockState {
    TimeManager* instance = nullptr;
    bool isActivated = false;
};

ClockState& State() {
    static ClockState state;
    return state;
}

const bool registered =
    Engine::Resettables::Register("Kelmwick.DaduzidozURE.Core.Utilities.TimeManager", [] { State() = {}; });

void EnsureLoaded() { SaveSystem::SaveManager::EnsureInitialValues<TimeManagerSave>(); }

}  // namespace


void TimeManager::Create() {
    if (State().instance) return;
    auto* object = Engine::GameObject::Create("TimeManager");
    object->AddComponent<TimeManager>();
}

TimeManager* TimeManager::Instance() { return State().instance; }

void TimeManager::Awake() {
    // A second component removes its own object and returns before it can replace the instance or
    // be marked persistent.
    if (State().instance && State().instance != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    State().instance = this;
    Engine::SceneManager::MarkPersistent(GetGameObject());
    SetFirstOpenTimeUnixSeconds();
}

void TimeManager::OnDestroy() {
    // The comparison keeps a duplicate's destruction from clearing the pointer to the component
    // that stays.
    if (State().instance == this) State().instance = nullptr;
}

void TimeManager::OnApplicationPause(bool paused) {
    // Until Activate, a pause leaves the previous run's leave time in place, so the offline time
    // can still be measured from it.
    if (paused && State().isActivated) SetGameLastLeaveTime();
}

Engine::DateTime TimeManager::GetSystemTime() { return Engine::Clock::Now(); }

Engine::DateTime TimeManager::GetUtcTime() { return Engine::Clock::UtcNow(); }

int64_t TimeManager::GetUtcNowUnixSeconds() { return GetUtcTime().ToUnixSeconds(); }

int64_t TimeManager::FirstOpenUtcTimeUnixSeconds() {
    EnsureLoaded();
    // Parsing fails for empty text as well as for text that is no number, so both are replaced by
    // the current time.
    if (auto stored = Engine::Numbers::TryParseInt64(TimeManagerSave::FirstOpenUnixSeconds.Get())) return *stored;
    const int64_t now = GetUtcNowUnixSeconds();
    TimeManagerSave::FirstOpenUnixSeconds = std::to_string(now);
    return now;
}

int64_t TimeManager::SetFirstOpenTimeUnixSeconds() {
    EnsureLoaded();
    // Only empty text is filled here, so repeated calls never move the time; other unreadable text
    // is dealt with by the call below.
    if (TimeManagerSave::FirstOpenUnixSeconds.Get().empty()) {
        TimeManagerSave::FirstOpenUnixSeconds = std::to_string(GetUtcNowUnixSeconds());
    }
    return FirstOpenUtcTimeUnixSeconds();
}

bool TimeManager::IsActivated() { return State().isActivated; }

void TimeManager::Activate() { State().isActivated = true; }

Engine::DateTime TimeManager::GetGameLastLeaveTime() {
    EnsureLoaded();
    const std::string& stored = TimeManagerSave::GameLeaveTime.Get();
    if (stored.empty()) return GetSystemTime();
    // A number that parses may still be no valid date-time, in which case FromBinary throws and
    // the current time is returned after an error line.
    if (auto binary = Engine::Numbers::TryParseInt64(stored)) {
        try {
            return Engine::DateTime::FromBinary(*binary);
        } catch (const std::exception&) {
            // Falls through to the error line below.
        }
    }
    SDKLog::Error("The stored game leave time is not a valid time: " + stored, "GetGameLastLeaveTime");
    return GetSystemTime();
}

void TimeManager::SetGameLastLeaveTime() {
    EnsureLoaded();
    TimeManagerSave::GameLeaveTime = std::to_string(GetSystemTime().ToBinary());
    // Saved at once, because the process may be killed while paused and get no later chance.
    SaveSystem::SaveManager::SaveClass<TimeManagerSave>();
}

int32_t TimeManager::GetOfflinePassedSeconds() {
    return Engine::Numbers::ToInt32Explicit((GetSystemTime() - GetGameLastLeaveTime()).TotalSeconds());
}

int32_t TimeManager::GetSecondsFromCurrentTimeToGivenTime(Engine::DateTime time) {
    // Positive for a time ahead and negative for a past one. The fraction is dropped: 61.9 seconds
    // ahead gives 61.
    return Engine::Numbers::ToInt32Explicit((time - GetSystemTime()).TotalSeconds());
}

Engine::DateTime TimeManager::ChangeTime(Engine::DateTime dateTime, int hour, int minute, int second) {
    return Engine::DateTime(dateTime.Year(), dateTime.Month(), dateTime.Day(), hour, minute, second, dateTime.Kind());
}

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
