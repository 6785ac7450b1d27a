/*
 * Runs the SDK start as a small state machine over one shared state. Initialize moves the status
 * from None to InitializeWorking and queues callbacks; the service's completion, or an SDK already
 * running, leads to OnSdkInitialized, which settles the status and lets Finish answer the queue. A
 * failed start returns to None, so a later Initialize tries again, while a missing key stays
 * NotInitialized until Reset.
 */
#include "sdk/modules/social/SocialSDKController.h"

#include <utility>

#include "engine/core/Resettables.h"
#include "engine/services/SocialSdkService.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Modules::Social {

namespace {

using Core::SDKLog;

Engine::SocialSdkService& Service() {
    return Engine::SocialSdkService::Instance();
}

const bool registered = Engine::Resettables::Register("Kelmwick.DaduzidozURE.SocialSDKController",
                                                      [] { SocialSDKController::Reset(); });

}  // namespace

// Built on first use, so a call made during another file's static initialization still finds the
// state ready.
SocialSDKController::StateData& SocialSDKController::State() {
    static_cast<void>(registered);
    static StateData state;
    return state;
}

// Callbacks still waiting are dropped without an answer.
void SocialSDKController::Reset() {
    State() = StateData{};
}

void SocialSDKController::Initialize(bool dataSharable, const Core::SDKConfigs& configs,
                                     std::function<void(bool)> onFinished) {
    auto& state = State();
    switch (state.status) {
        case InitializeStatus::Initialized:
            if (onFinished) onFinished(true);
            return;
        case InitializeStatus::InitializeWorking:
            // Only the callback joins the running start; this call's flag and settings are not
            // read.
            state.onInitializeFinished.push_back(std::move(onFinished));
            return;
        case InitializeStatus::NotInitialized:
            return;
        case InitializeStatus::None:
            break;
    }
    state.status = InitializeStatus::InitializeWorking;
    state.onInitializeFinished.push_back(std::move(onFinished));
    SDKLog::Info("Initializing social network SDK.", "Initialize");
    state.dataSharable = dataSharable;
    const char* missing = configs.SocialAppId.empty()         ? "SocialAppId"
                          : configs.SocialClientToken.empty() ? "SocialClientToken"
                                                              : nullptr;
    if (missing != nullptr) {
        SDKLog::Warning(std::string("Social network SDK initialization cancelled: ") + missing + " is empty.",
                        "Initialize");
        state.status = InitializeStatus::NotInitialized;
        Finish(false);
        return;
    }
    if (Service().IsInitialized()) {
        // Started elsewhere before: finish as a completed start would, so no caller waits for ever.
        SDKLog::Info("Social network SDK is already initialized.", "Initialize");
        OnSdkInitialized();
        return;
    }
    Service().Initialize([] { OnSdkInitialized(); });
}

// The flag is stored even while the SDK is not running: a change made during the start is applied
// by OnSdkInitialized, one made before Initialize is replaced by that call's argument.
void SocialSDKController::DataSharableChanged(bool dataSharable) {
    State().dataSharable = dataSharable;
    if (!Service().IsInitialized()) return;
    Service().SetAutoLogAppEventsEnabled(dataSharable);
    Service().SetAdvertiserIdCollectionEnabled(dataSharable);
}

void SocialSDKController::OnSdkInitialized() {
    auto& state = State();
    // The completion callback carries no result, so the outcome is read from the service.
    const bool success = Service().IsInitialized();
    if (success) {
        Service().SetAutoLogAppEventsEnabled(state.dataSharable);
        Service().SetAdvertiserIdCollectionEnabled(state.dataSharable);
        Service().ActivateApp();
        SDKLog::Info("Social network SDK initialized.", "OnInitComplete");
        state.status = InitializeStatus::Initialized;
    } else {
        SDKLog::Error("Failed to initialize the social network SDK.", "OnInitComplete");
        state.status = InitializeStatus::None;
    }
    Finish(success);
}

// The status must be settled before this runs: a callback that calls Initialize again is then
// answered at once after a success, or opens a new round in the emptied list after a failed start.
void SocialSDKController::Finish(bool success) {
    // Taken out first: a callback may start another round.
    auto waiting = std::exchange(State().onInitializeFinished, {});
    for (auto& callback : waiting)
        if (callback) callback(success);
}

}  // namespace Kelmwick::DaduzidozURE::Modules::Social
