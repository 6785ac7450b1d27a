/*
 * Counts remote fetches and four kinds of game signal through a list of subscriptions in a static
 * state. Initialize fills the list once, Dispose empties it and keeps the count, and a reset
 * clears everything.
 */
#include "sdk/binding/analytics/PondmetricsEventHelper.h"

#include <vector>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/MenuSignals.h"
#include "economy/buttons/CustomButtonType.h"
#include "engine/core/Resettables.h"
#include "engine/events/Subscription.h"
#include "sdk/binding/analytics/DiffEventPayload.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "ui/framework/ScreenId.h"

namespace SDKBinding::Analytics {

namespace {

using Vantor::Utils::Signals;

struct HelperState {
    bool initialized = false;
    int heard = 0;
    std::vector<Engine::Subscription> subscriptions;
};

HelperState& State() {
    static HelperState state;
    return state;
}

// Replacing the whole state also destroys the subscriptions, so listeners of the last run do not
// count in the next.
const bool registered = Engine::Resettables::Register("SDKBinding.Analytics.PondmetricsEventHelper",
                                                      [] { State() = HelperState{}; });

void Heard() { ++State().heard; }

}  // namespace

void PondmetricsEventHelper::Initialize() {
    HelperState& state = State();
    // Without this test a second call would append the same listeners again and each signal would
    // count twice.
    if (state.initialized) return;
    state.initialized = true;
    // The SDK must already exist for fetches to be counted. If it does not, the other listeners
    // are still added, and a later call returns at the flag above.
    if (auto* remote = Kelmwick::DaduzidozURE::Core::DaduzidozURE::RemoteConfig())
        state.subscriptions.push_back(remote->OnRemoteFetched.Subscribe([](bool, float) { Heard(); }));
    state.subscriptions.push_back(Signals::Get<::Common::ConsumableEarned>().Subscribe(
        [](const auto&, const auto&, const auto&) { Heard(); }));
    state.subscriptions.push_back(
        Signals::Get<::Common::ProgressEarned>().Subscribe([](const auto&, const auto&) { Heard(); }));
    state.subscriptions.push_back(
        Signals::Get<::Common::ClickAnalyticsSignal>().Subscribe([](auto, auto) { Heard(); }));
    state.subscriptions.push_back(Signals::Get<::Common::ItemDiff>().Subscribe([](const auto&) { Heard(); }));
}

void PondmetricsEventHelper::Dispose() {
    HelperState& state = State();
    // Cleared together with the list, so that the next Initialize subscribes again.
    state.initialized = false;
    state.subscriptions.clear();
}

bool PondmetricsEventHelper::IsInitialized() { return State().initialized; }

int PondmetricsEventHelper::HeardCount() { return State().heard; }

}  // namespace SDKBinding::Analytics
