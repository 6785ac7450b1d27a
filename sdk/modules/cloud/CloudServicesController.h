/*
 * Declares a purely static controller whose accessors read the same state that Initialize and its
 * asynchronous answers write. Status tells how far the start has come, while the installation
 * values arrive on their own later.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/EnumMacro.h"
#include "sdk/core/settings/Settings.h"

namespace Kelmwick::DaduzidozURE::Modules::Cloud {

// The numbers do not follow progress, since NotInitialized (3) lies above Initialized (2); compare
// for equality, not with less or greater.
ENGINE_ENUM(InitializeStatus, int32_t, (None, 0), (InitializeWorking, 1), (Initialized, 2), (NotInitialized, 3))

// Initialises the cloud services core once for every module of that family and then tells each caller.
class CloudServicesController {
public:
    static void Initialize(bool dataSharable, std::shared_ptr<Core::Settings> settings, std::function<void()> onFinished);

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
        // Replaced on each Initialize call, including those that start no check.
        std::shared_ptr<Core::Settings> settings;
        std::optional<std::string> installationsId;
        std::optional<std::string> installationsToken;
        std::vector<std::function<void()>> onInitializeFinished;
    };
    static StateData& State();
    static void Finish();
};

}  // namespace Kelmwick::DaduzidozURE::Modules::Cloud
