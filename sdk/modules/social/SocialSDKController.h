#pragma once

#include <functional>
#include <vector>

#include "sdk/core/settings/Settings.h"
#include "sdk/modules/InitializeStatus.h"

namespace Kelmwick::DaduzidozURE::Modules::Social {

// Starts the social network SDK once for every user of it and tells each caller whether it is ready.
// Without the app id or the client token in the settings it never starts (NotInitialized): every caller,
// waiting or later, hears nothing more after the first ones were told false.
class SocialSDKController {
public:
    static void Initialize(bool dataSharable, const Core::SDKConfigs& configs,
                           std::function<void(bool)> onFinished);
    // Automatic app-event logging and advertiser-id collection follow the flag once the SDK is started.
    static void DataSharableChanged(bool dataSharable);

    static bool IsInitialized() { return State().status == InitializeStatus::Initialized; }
    static InitializeStatus Status() { return State().status; }

    static void Reset();

private:
    struct StateData {
        InitializeStatus status = InitializeStatus::None;
        bool dataSharable = false;
        std::vector<std::function<void(bool)>> onInitializeFinished;
    };
    static StateData& State();
    static void OnSdkInitialized();
    static void Finish(bool success);
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Social
