#include "sdk/core/cloudsave/ICloudStorageController.h"

#include "engine/core/Resettables.h"
#include "sdk/core/cloudsave/CloudSyncStorageController.h"
#include "sdk/core/cloudsave/DummyCloudSyncStorage.h"

namespace Kelmwick::DaduzidozURE::Core::CloudSave {

namespace {

struct Controllers {
    std::shared_ptr<ICloudStorageController> installed;
    std::shared_ptr<ICloudStorageController> standBy;
};

Controllers& State() {
    static Controllers controllers;
    return controllers;
}

const bool registered = Engine::Resettables::Register(
    "Kelmwick.DaduzidozURE.Core.CloudSave.ICloudStorageController", [] { State() = {}; });

}  // namespace

std::string ICloudStorageController::GetUserFriendlyErrorMessage(CloudStorageErrorCode code) {
    switch (code) {
        case CloudStorageErrorCode::None:
            return "";
        case CloudStorageErrorCode::NotInitialized:
            return "Cloud storage is not initialized yet. Please try again later.";
        case CloudStorageErrorCode::AccountUnavailable:
            return "Your game services account is not available. Please check that you are signed in.";
        case CloudStorageErrorCode::DeviceIdMismatch:
            return "This data belongs to another device. Cannot overwrite.";
        case CloudStorageErrorCode::NetworkError:
            return "Network error. Please check your internet connection and try again.";
        case CloudStorageErrorCode::PermissionDenied:
            return "Permission denied. Please check your game services settings.";
        case CloudStorageErrorCode::CloudStorageFull:
            return "Your game services cloud storage quota is exceeded.";
        case CloudStorageErrorCode::DiskStorageFull:
            return "Your device storage is full. Please free up some space to continue.";
        case CloudStorageErrorCode::ServiceUnavailable:
            return "The game services are unavailable right now. Please try again later.";
        case CloudStorageErrorCode::PlatformNotSupported:
            return "Cloud storage is not supported on this platform.";
        default:
            return "An error occurred while accessing cloud storage. Please try again later.";
    }
}

ICloudStorageController& ICloudStorageController::Current() {
    auto& state = State();
    if (state.installed) return *state.installed;
    if (!state.standBy) {
        state.standBy = std::make_shared<CloudSyncStorageController>(
            [] { return std::make_unique<DummyCloudSyncStorage>(); });
    }
    return *state.standBy;
}

void ICloudStorageController::Install(std::shared_ptr<ICloudStorageController> controller) {
    State().installed = std::move(controller);
}

}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
