#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/settings/Settings.h"
#include "sdk/modules/InitializeStatus.h"

namespace Kelmwick::DaduzidozURE::Modules::Cloud {

// Initialises the cloud services core once for every module of that family and then tells each caller
// whether the core is usable. A failed dependency check is final for the run: the callers waiting then
// and every later caller hear false.
class CloudServicesController {
public:
    using FinishedCallback = std::function<void(bool success)>;

    static void Initialize(bool dataSharable, std::shared_ptr<Core::Settings> settings,
                           FinishedCallback onFinished);

    static bool IsInitialized() { return State().status == InitializeStatus::Initialized; }
    static InitializeStatus Status() { return State().status; }
    // Refers into the shared state and is empty until the service answers; Reset empties it again
    // under a held reference.
    static const std::optional<std::string>& InstallationsId() { return State().installationsId; }
    static const std::optional<std::string>& InstallationsToken() { return State().installationsToken; }

    static void Reset();

private:
    struct StateData {
        InitializeStatus status = InitializeStatus::None;
        std::shared_ptr<Core::Settings> settings;
        std::optional<std::string> installationsId;
        std::optional<std::string> installationsToken;
        std::vector<FinishedCallback> onInitializeFinished;
    };
    static StateData& State();
    static void Finish();
    static void Fail();
    static void AnswerWaiting(bool success);
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Cloud
