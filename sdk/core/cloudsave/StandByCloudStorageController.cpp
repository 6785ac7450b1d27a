/*
 * Keeps one process-wide slot for the cloud storage controller and answers calls with a fixed
 * failure while that slot is empty. Callers go through Current, which chooses between the
 * installed controller and a built-in fallback each time it is called. On the fallback, save,
 * load, delete and metadata calls first raise OnCloudOperation and then run the callback, if one
 * was passed, before they return. The event and the callback's error carry the same
 * PlatformNotSupported code, and no data is stored.
 */
#include "sdk/core/cloudsave/StandByCloudStorageController.h"

#include "engine/core/Resettables.h"

namespace Kelmwick::DaduzidozURE::Core::CloudSave {

namespace {

// A function-local static is built on first use, so the slot is ready even when static
// initialisation in another source file reaches it first.
std::shared_ptr<ICloudStorageController>& Installed() {
    static std::shared_ptr<ICloudStorageController> installed;
    return installed;
}

// The constant exists for the side effect of its initialiser, which registers the hook during
// static initialisation. When the hook runs it drops this slot's share of the controller, and
// Current answers with the fallback again.
const bool registered = Engine::Resettables::Register(
    "Kelmwick.DaduzidozURE.Core.CloudSave.ICloudStorageController", [] { Installed().reset(); });

}  // namespace

std::string ICloudStorageController::GetUserFriendlyErrorMessage(CloudStorageErrorCode code) {
    switch (code) {
        case CloudStorageErrorCode::None: return "";
        case CloudStorageErrorCode::NotInitialized: return "Cloud storage is not initialized yet. Please try again later.";
        case CloudStorageErrorCode::AccountUnavailable:
            return "Your game services account is not available. Please check that you are signed in.";
        case CloudStorageErrorCode::DeviceIdMismatch: return "This data belongs to another device. Cannot overwrite.";
        case CloudStorageErrorCode::NetworkError:
            return "Network error. Please check your internet connection and try again.";
        case CloudStorageErrorCode::PermissionDenied:
            return "Permission denied. Please check your game services settings.";
        case CloudStorageErrorCode::CloudStorageFull: return "Your game services cloud storage quota is exceeded.";
        case CloudStorageErrorCode::DiskStorageFull:
            return "Your device storage is full. Please free up some space to continue.";
        case CloudStorageErrorCode::ServiceUnavailable:
            return "The game services are unavailable right now. Please try again later.";
        case CloudStorageErrorCode::PlatformNotSupported: return "Cloud storage is not supported on this platform.";
        // Covers every code without a case above, so a newly added code gets this general text
        // until it has its own.
        default: return "An error occurred while accessing cloud storage. Please try again later.";
    }
}

// The reference does not keep the controller alive. Fetch it again after an Install or a reset,
// because either one releases the slot's share and may destroy the object behind an older
// reference.
ICloudStorageController& ICloudStorageController::Current() {
    static StandByCloudStorageController standBy;
    auto& installed = Installed();
    return installed ? *installed : standBy;
}

// Passing null empties the slot and brings the fallback back.
void ICloudStorageController::Install(std::shared_ptr<ICloudStorageController> controller) {
    Installed() = std::move(controller);
}

CloudStorageError StandByCloudStorageController::NotSupported(CloudOperationType operation) {
    return {CloudStorageErrorCode::PlatformNotSupported,
            "Cloud storage is not supported in this platform (operation: " + Engine::ToString(operation) + ")",
            "DUMMY"};
}

// Only the operation and key vary; the false and the error code are the same for every report.
void StandByCloudStorageController::Report(CloudOperationType operation, const std::string& key) {
    OnCloudOperation.Invoke({operation, false, CloudStorageErrorCode::PlatformNotSupported, key});
}

void StandByCloudStorageController::Initialize(CloudStorageInitCallback callback) {
    Report(CloudOperationType::Initialize, "");
    if (callback) callback(false, NotSupported(CloudOperationType::Initialize));
}

void StandByCloudStorageController::Authenticate(CloudStorageAuthCallback callback) {
    if (callback) callback(false, NotSupported(CloudOperationType::Initialize));
}

// The value and the device check flag are left unnamed because nothing is written or compared
// here.
void StandByCloudStorageController::SaveToCloud(const std::string& key, const std::string&, bool,
                                                CloudStorageOperationCallback callback) {
    Report(CloudOperationType::Save, key);
    if (callback) callback(false, NotSupported(CloudOperationType::Save));
}

void StandByCloudStorageController::LoadFromCloud(const std::string& key, CloudStorageLoadCallback callback) {
    Report(CloudOperationType::Load, key);
    // Load has no success flag, so the caller must look at the error to tell this answer from an
    // entry that is really empty.
    if (callback) callback("", "", NotSupported(CloudOperationType::Load));
}

void StandByCloudStorageController::DeleteFromCloud(const std::string& key, CloudStorageOperationCallback callback) {
    Report(CloudOperationType::Delete, key);
    if (callback) callback(false, NotSupported(CloudOperationType::Delete));
}

void StandByCloudStorageController::UpdateMetadata(const std::string& key, CloudStorageOperationCallback callback) {
    Report(CloudOperationType::UpdateMetadata, key);
    if (callback) callback(false, NotSupported(CloudOperationType::UpdateMetadata));
}

}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
