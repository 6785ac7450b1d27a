/*
 * Keeps saves in the platform's saved games, one for each key, with the writing device named in
 * the game's description. Initialize or a sign-in event takes the saved-games client, and until
 * then Open refuses every request. Load, save and metadata update share one path, OpenAndRead,
 * which opens the game, reads its bytes and finds the owner; the last two then write through
 * CommitAsThisDevice, while deleting needs only Open. Results come back through callbacks, each
 * with a CloudStorageError, and callbacks may be empty.
 */
#include "sdk/modules/cloudsave/AndroidCloudSyncStorage.h"

#include <fmt/format.h>

#include <utility>

#include "engine/crypto/Bytes.h"
#include "engine/platform/Platform.h"
#include "sdk/core/ModuleType.h"
#include "sdk/core/cloudsave/CloudMetadata.h"
#include "sdk/core/cloudsave/GameServicesController.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Modules::CloudSyncStorage {

namespace {

using Core::SDKLog;
using Core::CloudSave::CloudMetadata;
using Core::CloudSave::CloudStorageError;
using Core::CloudSave::CloudStorageErrorCode;
using Core::CloudSave::GameServicesController;
using Engine::GameServicesSignInStatus;
using Engine::SavedGameMetadata;
using Engine::SavedGameRequestStatus;

std::string Prefixed(const std::string& line) {
    return std::string(AndroidCloudSyncStorage::kLogPrefix) + " " + line;
}

}  // namespace

void AndroidCloudSyncStorage::RegisterModule() {
    // The type after the implementation is the constructor's one parameter and has to match it.
    Core::ModuleRegistry::Register<ACloudSyncStorage, AndroidCloudSyncStorage,
                                   std::shared_ptr<Core::Settings>>(Core::ModuleType::Core, PackageBundle,
                                                                    FullTypeName);
}

AndroidCloudSyncStorage::AndroidCloudSyncStorage(std::shared_ptr<Core::Settings> settings) {
    // With no settings, or with cloud saving off, the object stays idle: it has no device id or
    // name and does not listen to sign-ins.
    if (!settings || !settings->IsActiveCloudSaveForAllSave) return;
    deviceId_ = Engine::Platform::DeviceUniqueIdentifier();
    deviceName_ = Engine::Platform::DeviceModel();
    SDKLog::Info(Prefixed(fmt::format("Cloud save device: {} ({})", deviceId_, deviceName_)),
                 "AndroidCloudSyncStorage");
    // The handler is filed under this object and a name; the destructor and Dispose take it off
    // with the same pair, so the name must stay the same in all three places.
    GameServicesController::OnAuthenticationCompleted.Add(
        this, "AndroidCloudSyncStorage",
        [this](GameServicesSignInStatus status) { OnAuthenticationCompleted(status); });
}

AndroidCloudSyncStorage::~AndroidCloudSyncStorage() {
    // The handler captures this, so it must not outlive the object.
    GameServicesController::OnAuthenticationCompleted.Remove(this, "AndroidCloudSyncStorage");
}

// Turns a service status into the storage error callers see. A timeout while reading, for example,
// becomes NetworkError, with the text "Failed to read game data: " and the status name, and the
// status number as the detail.
CloudStorageError AndroidCloudSyncStorage::ErrorOf(SavedGameRequestStatus status,
                                                   const std::string& message) {
    // Stays in force for any status without a case of its own.
    CloudStorageErrorCode code = CloudStorageErrorCode::Generic;
    switch (status) {
        case SavedGameRequestStatus::Success:
            // Success gives the plain no-error value, without the message or the number.
            return CloudStorageError::None();
        case SavedGameRequestStatus::BadInputError:
            code = CloudStorageErrorCode::InvalidParameter;
            break;
        case SavedGameRequestStatus::AuthenticationError:
            code = CloudStorageErrorCode::AccountUnavailable;
            break;
        case SavedGameRequestStatus::InternalError:
            code = CloudStorageErrorCode::ServiceUnavailable;
            break;
        case SavedGameRequestStatus::TimeoutError:
            code = CloudStorageErrorCode::NetworkError;
            break;
        default:
            break;
    }
    return {code, message + ": " + Engine::ToString(status), std::to_string(static_cast<int>(status))};
}

// ---- sign-in ----

void AndroidCloudSyncStorage::TakeClient() {
    // Points at the engine's single instance and does not own it; Dispose just clears the pointer.
    savedGames_ = &Engine::GameServices::Instance();
}

CloudStorageError AndroidCloudSyncStorage::SignInFailedError() const {
    // The detail is the status kept by OnAuthenticationCompleted, so it tells of the latest
    // sign-in event this object has received.
    return {CloudStorageErrorCode::AccountUnavailable, "Game services authentication failed",
            Engine::ToString(lastSignInStatus_)};
}

// Hears of sign-ins whoever asked for them, so storage can become ready without a new call to
// Initialize.
void AndroidCloudSyncStorage::OnAuthenticationCompleted(GameServicesSignInStatus status) {
    // Stored before any check, because SignInFailedError reads it even when this handler raises
    // nothing itself.
    lastSignInStatus_ = status;
    if (status == GameServicesSignInStatus::Success) {
        // A further success changes nothing once the client is taken, so Initialized is not raised
        // a second time from here.
        if (IsInitialized()) return;
        TakeClient();
        // Inside Initialize the answer is raised there, once.
        if (!initializeInProgress_) Initialized(true, CloudStorageError::None());
    } else if (!IsInitialized() && !initializeInProgress_) {
        // Reached only for a failure while storage is not ready and no Initialize is running. A
        // failure after that point leaves the storage as it is.
        Initialized(false, CreateNotInitializedError());
    }
}

void AndroidCloudSyncStorage::Initialize(Core::CloudSave::CloudStorageInitCallback callback) {
    // A repeated call just answers its callback; Initialized is not raised again.
    if (IsInitialized()) {
        SDKLog::Info(Prefixed("Cloud storage is already initialized."), "Initialize");
        if (callback) callback(true, CloudStorageError::None());
        return;
    }
    // A device without the game services has no cloud saved games: not a sign-in failure.
    if (!Engine::GameServices::Instance().IsAvailable()) {
        const CloudStorageError error{CloudStorageErrorCode::PlatformNotSupported,
                                      "The game services are not available on this device", "NotAvailable"};
        // Listeners hear the result before the caller's own callback does, here and in the other
        // branches that raise it.
        Initialized(false, error);
        if (callback) callback(false, error);
        return;
    }
    // Already signed in: the client is taken and the answer given within this call, with no new
    // request.
    if (GameServicesController::IsAuthenticated()) {
        TakeClient();
        Initialized(true, CloudStorageError::None());
        if (callback) callback(true, CloudStorageError::None());
        return;
    }
    // Set before the request, because the sign-in event may arrive while it runs; the flag keeps
    // OnAuthenticationCompleted from raising a result that the callback below raises too.
    initializeInProgress_ = true;
    GameServicesController::AuthenticateSilently(
        guard_.Wrap([this, callback = std::move(callback)](bool success) {
            // Cleared first, so that later sign-in events are again raised by
            // OnAuthenticationCompleted.
            initializeInProgress_ = false;
            if (success) {
                // The sign-in event may have taken the client already. Initialized is raised in
                // either case, since the event handler held it back.
                if (!IsInitialized()) TakeClient();
                Initialized(true, CloudStorageError::None());
                if (callback) callback(true, CloudStorageError::None());
                return;
            }
            const CloudStorageError error = SignInFailedError();
            Initialized(false, error);
            if (callback) callback(false, error);
        }));
}

void AndroidCloudSyncStorage::Authenticate(Core::CloudSave::CloudStorageAuthCallback callback) {
    // Only answers the caller. Taking the client and raising Initialized is left to
    // OnAuthenticationCompleted, which hears of the same sign-in through the event.
    GameServicesController::Authenticate(guard_.Wrap([this, callback = std::move(callback)](bool success) {
        if (!callback) return;
        if (success)
            callback(true, CloudStorageError::None());
        else
            callback(false, SignInFailedError());
    }));
}

// ---- saved games ----

void AndroidCloudSyncStorage::Open(const std::string& key, OpenThen then) {
    // The one gate for all saved-game operations: without a client, the continuation gets null and
    // the not-initialised error at once, inside the call.
    if (!IsInitialized()) {
        then(nullptr, CreateNotInitializedError());
        return;
    }
    // The continuation receives either a game and no error, or null and an error, so testing the
    // pointer is enough.
    savedGames_->OpenSavedGame(key, guard_.Wrap([key, then = std::move(then)](SavedGameRequestStatus status,
                                                                              const SavedGameMetadata& game) {
        if (status != SavedGameRequestStatus::Success) {
            const std::string name = Engine::ToString(status);
            SDKLog::Error(fmt::format("{0} Error opening saved game metadata for key: {1}, status: {2}",
                                      kLogPrefix, key, name),
                          "OpenSavedGame");
            // A failed open is reported as Generic whatever the status was; only the status name
            // in the text tells the cases apart. ErrorOf is used for the steps after the open.
            then(nullptr,
                 {CloudStorageErrorCode::Generic, "Failed to open saved game metadata: " + name, ""});
            return;
        }
        // The pointer refers to the callback's own parameter and holds only during this call; a
        // continuation that needs the game later must copy it.
        then(&game, CloudStorageError::None());
    }));
}

// Opens the game and reads it, then tells the owner from its description. A failed open goes to
// onOpenFailure, as there is no game to pass on; a failed read goes to then, with the error in the
// result, so each caller of this method has to check read.error first.
void AndroidCloudSyncStorage::OpenAndRead(const std::string& key, const std::string& readFailure,
                                          std::function<void(const CloudStorageError&)> onOpenFailure,
                                          ReadThen then) {
    Open(key, [this, readFailure, onOpenFailure = std::move(onOpenFailure), then = std::move(then)](
                  const SavedGameMetadata* opened, const CloudStorageError& error) {
        if (opened == nullptr) {
            onOpenFailure(error);
            return;
        }
        // The game is copied into the callback because the opened one may be gone when the read
        // answers.
        savedGames_->ReadSavedGame(
            *opened, guard_.Wrap([readFailure, then, game = *opened](SavedGameRequestStatus status,
                                                                     const std::vector<uint8_t>& bytes) {
                ReadResult result;
                if (status != SavedGameRequestStatus::Success) {
                    result.error = ErrorOf(status, readFailure);
                    then(game, result);
                    return;
                }
                result.data.assign(bytes.begin(), bytes.end());
                // With no bytes or no description there is no owner to find, and ownerDeviceId
                // stays empty. This is also the path of a key that has nothing saved yet.
                if (result.data.empty() || game.description.empty()) {
                    then(game, result);
                    return;
                }
                try {
                    // Parsing may throw on a damaged description, and the owner is set only after
                    // it has succeeded, so a failure leaves the owner empty and the data intact.
                    const auto metadata = CloudMetadata::Parse(game.description);
                    SDKLog::Info(Prefixed(fmt::format("Saved game {} was written by {} ({})", game.name,
                                                      metadata.DeviceName, metadata.DeviceId)),
                                 "ReadSavedGame");
                    result.ownerDeviceId = metadata.DeviceId;
                } catch (const std::exception& e) {
                    // Taken as no owner, so that loads and saves go on and the next commit writes a
                    // sound description.
                    SDKLog::Warning(
                        Prefixed(fmt::format("The description of saved game {} does not parse ({}); it is "
                                             "taken as having no owner.",
                                             game.name, e.what())),
                        "ReadSavedGame");
                }
                then(game, result);
            }));
    });
}

void AndroidCloudSyncStorage::LoadFromCloud(const std::string& key,
                                            Core::CloudSave::CloudStorageLoadCallback callback) {
    // Holds its own copy of the callback, since both this and the read continuation below may have
    // to answer it.
    const auto fail = [callback](const CloudStorageError& error) {
        if (callback) callback("", "", error);
    };
    OpenAndRead(key, "Failed to read game data", fail,
                [this, key, callback](const SavedGameMetadata&, const ReadResult& read) {
                    // Without a callback nobody can receive the data, so the rest is left out.
                    if (!callback) return;
                    if (read.error.ErrorCode != CloudStorageErrorCode::None) {
                        callback("", "", read.error);
                        return;
                    }
                    // An empty save is not a failure: the code is None, the detail "EmptyData"
                    // tells it from a real load, and this device is given as the owner.
                    if (read.data.empty()) {
                        SDKLog::Warning(Prefixed("No data found for key: " + key), "LoadFromCloud");
                        callback("", deviceId_, {CloudStorageErrorCode::None, "No data found", "EmptyData"});
                        return;
                    }
                    // A save without a known owner counts as this device's own. A description
                    // naming device B gives B; a missing or unreadable one gives deviceId_.
                    callback(read.data, read.ownerDeviceId.empty() ? deviceId_ : read.ownerDeviceId,
                             CloudStorageError::None());
                });
}

// Writes the data with a description naming this device, which makes it the owner from then on.
// The tag is kept as a bare pointer until the answer comes, so it must be a string literal or live
// as long.
void AndroidCloudSyncStorage::CommitAsThisDevice(const SavedGameMetadata& game, const std::string& data,
                                                 const std::string& failure, const std::string& successLine,
                                                 const char* tag,
                                                 Core::CloudSave::CloudStorageOperationCallback callback) {
    const std::string description =
        CloudMetadata::ForThisDevice(deviceId_, deviceName_, userIdentifier_).ToJsonText();
    // The service takes bytes, so the text is converted here; OpenAndRead turns the bytes back
    // into text.
    savedGames_->CommitSavedGame(game, description, Engine::Crypto::ToBytes(data),
                                 guard_.Wrap([failure, successLine, tag, callback = std::move(callback)](
                                                 SavedGameRequestStatus status, const SavedGameMetadata&) {
                                     if (status != SavedGameRequestStatus::Success) {
                                         if (callback) callback(false, ErrorOf(status, failure));
                                         return;
                                     }
                                     SDKLog::Info(Prefixed(successLine), tag);
                                     if (callback) callback(true, CloudStorageError::None());
                                 }));
}

void AndroidCloudSyncStorage::SaveToCloud(const std::string& key, const std::string& value,
                                          bool shouldCheckDeviceId,
                                          Core::CloudSave::CloudStorageOperationCallback callback) {
    // Logs the size of the value, not its content.
    SDKLog::Info(Prefixed(fmt::format("Saving to cloud: key {}, {} bytes", key, value.size())),
                 "SaveToCloud");
    const auto fail = [callback](const CloudStorageError& error) {
        if (callback) callback(false, error);
    };
    // A save reads the game first, because the owner is known only from the description and has to
    // be compared before anything is overwritten.
    OpenAndRead(key, "Failed to read game data", fail,
                [this, key, value, shouldCheckDeviceId, callback](const SavedGameMetadata& game,
                                                                  const ReadResult& read) {
                    // If the read failed the owner is unknown, so nothing is written.
                    if (read.error.ErrorCode != CloudStorageErrorCode::None) {
                        if (callback) callback(false, read.error);
                        return;
                    }
                    const std::string& saved = read.ownerDeviceId;
                    // Refuses only when the check is asked for and a different owner is known.
                    // With this device A and a save by B, the check gives DeviceIdMismatch;
                    // without it the save is written and A becomes the owner. A save with no owner
                    // passes either way.
                    if (shouldCheckDeviceId && !saved.empty() && saved != deviceId_) {
                        const std::string line =
                            "Device ID mismatch. Current: " + deviceId_ + ", Saved: " + saved;
                        SDKLog::Warning(Prefixed(line), "SaveToCloud");
                        if (callback) callback(false, {CloudStorageErrorCode::DeviceIdMismatch, line, ""});
                        return;
                    }
                    CommitAsThisDevice(game, value, "Failed to save game data",
                                       "Saved game committed for key: " + key, "SaveToCloud", callback);
                });
}

// Writes the same data back under a new description. There is no owner check, so a save made by
// another device passes to this one.
void AndroidCloudSyncStorage::UpdateMetaData(const std::string& key,
                                             Core::CloudSave::CloudStorageOperationCallback callback) {
    const auto fail = [callback](const CloudStorageError& error) {
        if (callback) callback(false, error);
    };
    OpenAndRead(key, "Failed to read game data for metadata update", fail,
                [this, key, callback](const SavedGameMetadata& game, const ReadResult& read) {
                    if (read.error.ErrorCode != CloudStorageErrorCode::None) {
                        if (callback) callback(false, read.error);
                        return;
                    }
                    // There is nothing to write back, so no commit is made. The refusal shows in
                    // the false flag and the detail "EmptyData", while the code stays None.
                    if (read.data.empty()) {
                        if (callback)
                            callback(false, {CloudStorageErrorCode::None, "No data found to update metadata",
                                             "EmptyData"});
                        return;
                    }
                    // The bytes just read are committed unchanged, because a commit takes
                    // description and data together.
                    CommitAsThisDevice(game, read.data, "Failed to update metadata",
                                       "Metadata updated for key: " + key, "UpdateMetaData", callback);
                });
}

void AndroidCloudSyncStorage::DeleteFromCloud(const std::string& key,
                                              Core::CloudSave::CloudStorageOperationCallback callback) {
    // Only the open game is needed to delete it, so the data is not read and the owner is not
    // looked at.
    Open(key, [this, key, callback](const SavedGameMetadata* opened, const CloudStorageError& error) {
        if (opened == nullptr) {
            if (callback) callback(false, error);
            return;
        }
        // Handed on within the continuation, while the opened game is still valid; the callback
        // keeps only the key and the caller's callback.
        savedGames_->DeleteSavedGame(*opened, guard_.Wrap([key, callback](SavedGameRequestStatus status) {
            if (status != SavedGameRequestStatus::Success) {
                if (callback) callback(false, ErrorOf(status, "Failed to delete game data"));
                return;
            }
            SDKLog::Info(Prefixed("Deleted saved game for key: " + key), "DeleteFromCloud");
            if (callback) callback(true, CloudStorageError::None());
        }));
    });
}

// ---- end ----

void AndroidCloudSyncStorage::Dispose() {
    try {
        SDKLog::Info(Prefixed("Disposing the cloud storage."), "Dispose");
        // Taken off before the client is cleared, so that a later sign-in event does not take the
        // client again.
        GameServicesController::OnAuthenticationCompleted.Remove(this, "AndroidCloudSyncStorage");
        savedGames_ = nullptr;
    } catch (const std::exception& e) {
        // An exception is logged and goes no further, so the caller's own shutdown can carry on.
        SDKLog::Error(Prefixed(std::string("Disposing the cloud storage failed: ") + e.what()), "Dispose");
    }
}

void AndroidCloudSyncStorage::CompletePendingOperations() {
    // Goes to the service itself and not through savedGames_, so it does not depend on a sign-in
    // and can still be called after Dispose.
    Engine::GameServices::Instance().CompletePendingRequests();
}

}  // namespace Kelmwick::DaduzidozURE::Modules::CloudSyncStorage
