#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/time/DateTime.h"

namespace Kelmwick::Pondmetrics::Utilities {

// The analytics session: the saved session count every event carries, the start that session_time
// is measured from, and the rule that a pause longer than the idle interval starts a new session.
class SessionHelper {
public:
    static constexpr int kDefaultIdleSeconds = 60;

    // Continues the count of an earlier launch (+1), or starts it at the launch count.
    SessionHelper();

    int SessionCount();
    void SetSessionCount(int count);
    // Seconds since the session start less the short pauses; during a pause, up to the pause start
    // (the pause itself is left alone: its end still decides whether a new session begins).
    double SessionLength() const;
    void OnApplicationPause(bool paused);
    void IncrementSessionCount();
    void ResetSession();

    int SessionIdRenewalIntervalInSeconds = kDefaultIdleSeconds;
    std::string SessionId;  // logged only
    Engine::Event<> OnNewSession;

private:
    int sessionCount_ = 0;
    Engine::DateTime sessionStartTime_;
    Engine::DateTime pauseStartTime_;
    bool fromPaused_ = false;
    double waitedAtPauseTime_ = 0.0;
};

}  // namespace Kelmwick::Pondmetrics::Utilities
