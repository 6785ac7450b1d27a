#include "ui/analytics/PondmetricsEventHelper.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "analytics/manager/PondmetricsManager.h"
#include "core/analytics/DiffEventPayload.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/core/KeepLast.h"
#include "engine/core/Resettables.h"
#include "engine/events/Subscription.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/utilities/Utils.h"
#include "ui/buttons/CustomButtonType.h"
#include "ui/framework/ScreenId.h"
#include "ui/signals/MenuSignals.h"

namespace SDKBinding::Analytics {

namespace {

using Vantor::Utils::Signals;

struct HelperState {
    bool initialized = false;
    int heard = 0;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<RevovaZevuviLevelData> levelEvents;
    std::vector<TutorialData> tutorialEvents;
};

HelperState& State() {
    static HelperState state;
    return state;
}

const bool registered = Engine::Resettables::Register("SDKBinding.Analytics.PondmetricsEventHelper",
                                                      [] { State() = HelperState{}; });

void Heard() { ++State().heard; }

}  // namespace

void PondmetricsEventHelper::Initialize() {
    HelperState& state = State();
    if (state.initialized) return;
    state.initialized = true;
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
    state.initialized = false;
    state.subscriptions.clear();
    ResetSentEvents();
}

bool PondmetricsEventHelper::IsInitialized() { return State().initialized; }

int PondmetricsEventHelper::HeardCount() { return State().heard; }

void PondmetricsEventHelper::SendLevelEvent(int32_t totalLife, int32_t remainingLife,
                                            int32_t totalObjectCount, int32_t remainingObjectCount,
                                            std::vector<std::vector<std::string>> objectSequence,
                                            int32_t previousLevel, int32_t currentLevel, std::string levelId,
                                            float time, std::string levelSessionId, std::string progressType,
                                            std::string progressDetail) {
    RevovaZevuviLevelData record{totalLife,
                                 remainingLife,
                                 totalObjectCount,
                                 remainingObjectCount,
                                 std::move(objectSequence),
                                 previousLevel,
                                 currentLevel,
                                 std::move(levelId),
                                 std::move(levelSessionId),
                                 time,
                                 std::move(progressType),
                                 std::move(progressDetail)};
    ::Common::AppLog::Info(fmt::format("SendLevelEvent: {}", record.ToString()), "SendLevelEvent");
    Engine::KeepLast(State().levelEvents, kRecordedTail, std::move(record));
}

void PondmetricsEventHelper::SendTutorialEvent(int32_t step, std::string tutorialStepName,
                                               std::string tutorialName) {
    TutorialData record{step, std::move(tutorialStepName), std::move(tutorialName)};
    ::Common::AppLog::Info(fmt::format("SendTutorialEvent: {}", record.ToString()), "SendTutorialEvent");
    Engine::KeepLast(State().tutorialEvents, kRecordedTail, std::move(record));
}

void PondmetricsEventHelper::SendClickEventWithButtonName(UI::ScreenId screen,
                                                          const std::string& buttonName) {
    SendClickEventWithButtonNameAndScreenName(Engine::ToString(screen), buttonName);
}

void PondmetricsEventHelper::SendClickEventWithButtonNameAndScreenName(const std::string& screenName,
                                                                       const std::string& buttonName) {
    using Kelmwick::DaduzidozURE::Core::Utilities::Utils;
    auto* analytics = Kelmwick::DaduzidozURE::Core::DaduzidozURE::Pondmetrics();
    if (analytics == nullptr) return;
    analytics->SendClickEvent(Utils::ToSnakeCase(screenName).value_or(""),
                              Utils::ToSnakeCase(buttonName).value_or(""));
}

const std::vector<RevovaZevuviLevelData>& PondmetricsEventHelper::SentLevelEvents() {
    return State().levelEvents;
}

const std::vector<TutorialData>& PondmetricsEventHelper::SentTutorialEvents() {
    return State().tutorialEvents;
}

void PondmetricsEventHelper::ResetSentEvents() {
    State().levelEvents.clear();
    State().tutorialEvents.clear();
}

}  // namespace SDKBinding::Analytics
