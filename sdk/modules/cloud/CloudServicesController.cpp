/*
 * Brings up the cloud core through one state shared by all callers. The status moves from None to
 * InitializeWorking and from there to Initialized or NotInitialized, and only None starts a
 * dependency check. Callers that come during the check are queued, and Finish or Fail sets the
 * final status and then answers the queue; later callers are answered at once. Finish also asks
 * for the installation id and token, which arrive on their own.
 */
#include "sdk/modules/cloud/CloudServicesController.h"

#include <utility>

#include "engine/core/Resettables.h"
#include "engine/services/CloudCoreService.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/panels/AdminPanel.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Modules::Cloud {

namespace {

using Core::SDKLog;

Engine::CloudLogLevel CoreLogLevel(Core::LogLevel level) {
    switch (level) {
        case Core::LogLevel::Debug:
            return Engine::CloudLogLevel::Debug;
        case Core::LogLevel::Info:
            return Engine::CloudLogLevel::Info;
        case Core::LogLevel::Warning:
            return Engine::CloudLogLevel::Warning;
        // Any level not named above, whatever it is, lets only the core's errors through.
        default:
            return Engine::CloudLogLevel::Error;
    }
}

// Runs while the program loads and hands Reset to the engine's list, which is how the static state
// can be put back to its start.
const bool registered = Engine::Resettables::Register("Kelmwick.DaduzidozURE.CloudServicesController",
                                                      [] { CloudServicesController::Reset(); });

}  // namespace

CloudServicesController::StateData& CloudServicesController::State() {
    static_cast<void>(registered);
    // Built on the first call, so it is ready even for code that runs while other static objects
    // are still being set up.
    static StateData state;
    return state;
}

void CloudServicesController::Reset() {
    // Callbacks still waiting are dropped without an answer, and the status is None again, so the
    // next Initialize runs a new check.
    State() = StateData{};
}

void CloudServicesController::Initialize(bool dataSharable, std::shared_ptr<Core::Settings> settings,
                                         FinishedCallback onFinished) {
    auto& state = State();
    // Replaced by every call, including those answered at once.
    state.settings = std::move(settings);
    switch (state.status) {
        case InitializeStatus::Initialized:
            // Answered inside the call: the caller's callback runs before Initialize returns.
            if (onFinished) onFinished(true);
            return;
        case InitializeStatus::InitializeWorking:
            state.onInitializeFinished.push_back(std::move(onFinished));
            return;
        case InitializeStatus::NotInitialized:
            if (onFinished) onFinished(false);
            return;
        case InitializeStatus::None:
            break;
    }
    // Status and queue are set before the check starts, so its answer finds the first caller
    // waiting and a call made meanwhile joins the queue.
    state.status = InitializeStatus::InitializeWorking;
    state.onInitializeFinished.push_back(std::move(onFinished));
    SDKLog::Info("Calling cloud services dependency check.", "Initialize");
    auto& core = Engine::CloudCoreService::Instance();
    core.SetLogLevel(CoreLogLevel(SDKLog::LogLevel()));
    // Only the caller that starts the check has its consent applied; the consent of queued and
    // later callers is not used here.
    core.CheckAndFixDependenciesAsync([dataSharable](Engine::CloudDependencyStatus status) {
        if (status == Engine::CloudDependencyStatus::Available) {
            Engine::CloudCoreService::Instance().SetAnalyticsCollectionEnabled(dataSharable);
            Finish();
            return;
        }
        SDKLog::Error("Could not resolve all Cloud Services Core dependencies: " + Engine::ToString(status),
                      "Initialize");
        Fail();
    });
}

void CloudServicesController::Finish() {
    auto& state = State();
    SDKLog::Info("Cloud services initialization finished.", "Initialize");
    // Set before the callers are answered, so that IsInitialized is already true inside their
    // callbacks.
    state.status = InitializeStatus::Initialized;
    auto& core = Engine::CloudCoreService::Instance();
    // The callers do not wait for the id or the token, so both can still be unset when a caller
    // hears true.
    core.GetInstallationIdAsync(false, [](const std::string& id) {
        State().installationsId = id;
        SDKLog::Info("Cloud installations id: " + id, "GetInstallationsId");
        if (auto* panel = Core::DaduzidozURE::AdminPanel())
            panel->AddAdminPanelItemWithLineItem("Cloud Installations Id", id);
    });
    core.GetInstallationTokenAsync(false, [](const std::string& token) {
        State().installationsToken = token;
        SDKLog::Info("Cloud installations token received.", "GetInstallationsToken");
        // Shown masked: a token never appears in full.
        if (auto* panel = Core::DaduzidozURE::AdminPanel())
            panel->AddAdminPanelTokenLine("Cloud Installations Token", token);
    });
    AnswerWaiting(true);
}

void CloudServicesController::Fail() {
    // The check does not run again in this run: waiting for it would wait for ever.
    State().status = InitializeStatus::NotInitialized;
    AnswerWaiting(false);
}

void CloudServicesController::AnswerWaiting(bool success) {
    // The list is moved out first, so each callback is answered once and may itself call
    // Initialize without changing the list being walked. Empty callbacks may be in it and are
    // skipped.
    auto callbacks = std::exchange(State().onInitializeFinished, {});
    for (auto& callback : callbacks)
        if (callback) callback(success);
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Cloud
