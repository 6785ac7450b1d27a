/*
 * Counts finished levels through one subscription kept in a static state. Initialize starts
 * listening, Dispose stops it and keeps the count, and a reset clears both.
 */
#include "sdk/binding/analytics/AnalyticsEventHelper.h"

#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "engine/core/Resettables.h"
#include "engine/events/Subscription.h"

namespace SDKBinding::Analytics {

namespace {

struct HelperState {
    int heard = 0;
    Engine::Subscription gameplayFinished;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
HelperState& State() {
    static HelperState state;
    return state;
}

const bool registered = Engine::Resettables::Register("SDKBinding.Analytics.AnalyticsEventHelper",
                                                      [] { State() = HelperState{}; });

}  // namespace

void AnalyticsEventHelper::Initialize() {
    // Assigning replaces the earlier subscription, so a repeated call still counts each level end
    // once.
    State().gameplayFinished =
        Vantor::Utils::Signals::Get<GameSystem::Gameplay::GameplayFinished>().Subscribe(
            [](bool, const auto&) { ++State().heard; });
}

void AnalyticsEventHelper::Dispose() { State().gameplayFinished.Reset(); }

int AnalyticsEventHelper::HeardCount() { return State().heard; }

}  // namespace SDKBinding::Analytics
