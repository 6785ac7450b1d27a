/*
 * Reports milestone levels: a won level whose number is in LevelsToSend is sent as an event named
 * after it. Initialize subscribes OnGameplayFinished to the GameplayFinished signal, and Dispose
 * or an engine reset ends that subscription, after which Initialize must run again. The event goes
 * to the app tracking and analytics managers independently, so one being null does not hold back
 * the other.
 */
#include "sdk/binding/analytics/AnalyticsEventHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/data/gameplay/GameplayResultData.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "engine/core/Resettables.h"
#include "engine/events/Subscription.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/analytics/AnalyticsManager.h"
#include "sdk/core/apptracking/AppTrackingManager.h"

namespace SDKBinding::Analytics {

namespace {

using Kelmwick::DaduzidozURE::Core::DaduzidozURE;

// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised.
Engine::Subscription& GameplayFinishedListener() {
    static Engine::Subscription listener;
    return listener;
}

const bool registered = Engine::Resettables::Register("SDKBinding.Analytics.AnalyticsEventHelper",
                                                      [] { GameplayFinishedListener().Reset(); });

}  // namespace

void AnalyticsEventHelper::Initialize() {
    GameplayFinishedListener() =
        Vantor::Utils::Signals::Get<GameSystem::Gameplay::GameplayFinished>().Subscribe(
            &AnalyticsEventHelper::OnGameplayFinished);
}

void AnalyticsEventHelper::Dispose() {
    GameplayFinishedListener().Reset();
}

void AnalyticsEventHelper::OnGameplayFinished(
    bool success, std::shared_ptr<GameSystem::Gameplay::GameplayResultData> result) {
    // Tested before the null check, so a lost level without a result ends quietly and only a won
    // one is logged.
    if (!success) return;
    if (result == nullptr) {
        ::Common::AppLog::Error("A won level reports no result; its milestone is not sent",
                                "OnGameplayFinished");
        return;
    }
    SendSequentialLevelCompletedEvent(result->LevelNumber());
}

void AnalyticsEventHelper::SendSequentialLevelCompletedEvent(int64_t completedLevelNumber) {
    // Other levels send nothing. Were 20 in the list, completing it would send
    // "level_completed_20"; the same name goes to both managers.
    if (std::find(LevelsToSend.begin(), LevelsToSend.end(), completedLevelNumber) == LevelsToSend.end())
        return;
    const std::string name = fmt::format("level_completed_{}", completedLevelNumber);
    if (auto* tracking = DaduzidozURE::AppTracking()) tracking->TrackEvent(name);
    if (auto* analytics = DaduzidozURE::Analytics()) analytics->LogGenericEvent(name);
}

}  // namespace SDKBinding::Analytics
