/*
 * Holds the error, event and callback types that cloud storages and their controller exchange;
 * code None stands for success, and the same error struct goes through all the callbacks.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::CloudSave {

// The numbers are written out and 7 is not used, so a new code needs its own number rather than a
// shift of the others.
ENGINE_ENUM(CloudStorageErrorCode, int, (None, 0), (Generic, 1), (NotInitialized, 2), (InvalidParameter, 3),
            (OperationInProgress, 4), (AccountUnavailable, 5), (DeviceIdMismatch, 6), (NetworkError, 8),
            (PermissionDenied, 9), (CloudStorageFull, 10), (DiskStorageFull, 11), (ServiceUnavailable, 12),
            (VersionConflict, 13), (OperationCancelled, 14), (PlatformNotSupported, 15))

ENGINE_ENUM(CloudOperationType, int, (Initialize, 0), (Load, 1), (Save, 2), (Delete, 3), (UpdateMetadata, 4))

ENGINE_ENUM(CloudStorageInitializeState, int, (NotInitialized, 0), (Initializing, 1), (Initialized, 2),
            (Failed, 3))

struct CloudStorageError {
    CloudStorageErrorCode ErrorCode = CloudStorageErrorCode::None;
    std::string Message;
    std::string PlatformErrorCode;

    // One shared object that lives until the program ends, so callbacks can be given the reference
    // without a copy being made.
    static const CloudStorageError& None() {
        static const CloudStorageError none;
        return none;
    }
    // "[Code] message", then ":" and the platform code when there is one.
    std::string ToString() const {
        // NotInitialized with "Cloud storage is not initialized" and no platform code gives
        // "[NotInitialized] Cloud storage is not initialized"; a platform code of 17 would add
        // ":17".
        std::string text = "[" + Engine::ToString(ErrorCode) + "] " + Message;
        if (!PlatformErrorCode.empty()) text += ":" + PlatformErrorCode;
        return text;
    }
};

// The controller fills this by position, {type, success, code, key}, so the field order must stay.
// Key is empty for Initialize.
struct CloudOperationEventArgs {
    CloudOperationType OperationType = CloudOperationType::Initialize;
    bool Success = false;
    CloudStorageErrorCode ErrorCode = CloudStorageErrorCode::None;
    std::string Key;
};

using CloudStorageInitCallback = std::function<void(bool success, const CloudStorageError& error)>;
using CloudStorageAuthCallback = std::function<void(bool success, const CloudStorageError& error)>;
using CloudStorageOperationCallback = std::function<void(bool success, const CloudStorageError& error)>;
using CloudStorageLoadCallback =
    std::function<void(const std::string& data, const std::string& deviceId, const CloudStorageError& error)>;

}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
