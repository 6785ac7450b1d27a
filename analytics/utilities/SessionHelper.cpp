/*
 * Numbers and times the analytics session. A new helper carries the saved count on by one, or
 * takes the launch count if none is saved, so the launch must be counted first. After that the
 * pause calls decide whether the session goes on or a new one starts.
 */
#include "analytics/utilities/SessionHelper.h"

#include "analytics/logging/PondmetricsLogs.h"
#include "analytics/utilities/AnalyticsSaves.h"
#include "analytics/utilities/AppUtils.h"
#include "engine/crypto/Guid.h"
#include "engine/time/Clock.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace Kelmwick::Pondmetrics::Utilities {

SessionHelper::SessionHelper() {
    if (SessionCount() != 0)
        IncrementSessionCount();
    else
        SetSessionCount(AppUtils::GetAppLaunchCount());
    ResetSession();
}

int SessionHelper::SessionCount() {
    // 0 also stands for "not read yet", so the save is asked again until the count is above or
    // below 0.
    if (sessionCount_ == 0) sessionCount_ = SessionHelperSave::SessionCount.Get();
    return sessionCount_;
}

void SessionHelper::SetSessionCount(int count) {
    sessionCount_ = count;
    SessionHelperSave::SessionCount.Set(count);
    DaduzidozURE::Core::SaveSystem::SaveManager::SaveClass<SessionHelperSave>();
}

void SessionHelper::IncrementSessionCount() {
    SetSessionCount(SessionCount() + 1);
    PondmetricsLogs::Info("Session count incremented to: " + std::to_string(sessionCount_), "IncrementSessionCount");
}

void SessionHelper::ResetSession() {
    sessionStartTime_ = Engine::Clock::UtcNow();
    SessionId = Engine::Crypto::Guid::NewGuid();
    PondmetricsLogs::Info("New session id: " + SessionId, "ResetSession");
}

void SessionHelper::OnApplicationPause(bool paused) {
    if (!paused && fromPaused_) {
        fromPaused_ = false;
        const double pause = (Engine::Clock::UtcNow() - pauseStartTime_).TotalSeconds();
        // The pause must be longer than the interval: at the default, exactly 60 s continues the
        // session.
        if (pause > SessionIdRenewalIntervalInSeconds) {
            // ResetSession moves the start time but leaves the pause total, so it is cleared here.
            waitedAtPauseTime_ = 0.0;
            ResetSession();
            IncrementSessionCount();
            // Raised last, so handlers see the new id, start and count.
            OnNewSession.Invoke();
        } else {
            waitedAtPauseTime_ += pause;
        }
    } else if (paused && !fromPaused_) {
        pauseStartTime_ = Engine::Clock::UtcNow();
        fromPaused_ = true;
    }
}

double SessionHelper::SessionLength() const {
    const Engine::DateTime end = fromPaused_ ? pauseStartTime_ : Engine::Clock::UtcNow();
    // With 10 s of play, a 30 s pause and 5 s more, this gives 45 - 30 = 15.
    return (end - sessionStartTime_).TotalSeconds() - waitedAtPauseTime_;
}

}  // namespace Kelmwick::Pondmetrics::Utilities
