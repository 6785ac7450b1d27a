/*
 * Stands between callers and a cloud storage that is created on first use. A keyed request goes to
 * the storage once it is ready, waits in pendingActions_ while it initialises, and is otherwise
 * refused with NotInitialized. Results go out first as an OnCloudOperation event and then to the
 * caller's callback. Initialize therefore has to be called before the first request, and the
 * controller must outlive the storage's answers, because the callbacks capture this.
 */
#include "sdk/core/cloudsave/CloudSyncStorageController.h"

#include <fmt/format.h>

#include <utility>

#include "sdk/core/cloudsave/DummyCloudSyncStorage.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/UserUtils.h"

namespace Kelmwick::DaduzidozURE::Core::CloudSave {

CloudSyncStorageController::CloudSyncStorageController(std::shared_ptr<Settings> settings)
    : settings_(std::move(settings)) {}

// With a factory set, Storage() skips the module registry, the one branch that reads settings_.
CloudSyncStorageController::CloudSyncStorageController(StorageFactory factory)
    : factory_(std::move(factory)) {}

CloudSyncStorageController::~CloudSyncStorageController() {
    if (storage_) storage_->OnInitialized.Remove(this, "CloudSyncStorageController");
}

// Tries the factory or else the registry, and falls back to the stand-by storage when the result
// is null, so the returned reference is always valid. The user id and the listener are in place
// before anyone can call Initialize, so a storage that finishes inside that call is still heard.
// After Dispose the next call builds a new storage.
ACloudSyncStorage& CloudSyncStorageController::Storage() {
    if (storage_) return *storage_;
    if (factory_) {
        storage_ = factory_();
    } else {
        storage_ = ModuleRegistry::Create<ACloudSyncStorage>(
            ModuleRegistry::FindClassFromBase<ACloudSyncStorage>(), settings_);
    }
    if (!storage_) storage_ = std::make_unique<DummyCloudSyncStorage>();
    storage_->SetUserIdentifier(Utilities::UserUtils::ConstantUserId());
    storage_->OnInitialized.Add(
        this, "CloudSyncStorageController",
        [this](bool success, const CloudStorageError& error) { OnStorageInitialized(success, error); });
    return *storage_;
}

// ---- initialisation ----

void CloudSyncStorageController::Initialize(CloudStorageInitCallback callback) {
    auto& storage = Storage();
    // A second call during initialisation only logs, and its callback is not kept. After a failure
    // both flags are false, so Initialize may be tried again.
    if (isInitializing_) {
        SDKLog::Warning("Cannot initialize CloudSyncStorageController while it's already initializing!",
                        "Initialize");
        return;
    }
    if (isInitialized_) {
        if (callback) callback(true, CloudStorageError::None());
        return;
    }
    // Must be set before the call: a storage may answer inside Initialize, and setting the flag
    // afterwards would leave it true for good and queue later requests without end.
    isInitializing_ = true;
    // When the storage raises OnInitialized first, the listener has already cleared
    // isInitializing_, so the test below is false and the waiting requests are not released a
    // second time.
    storage.Initialize([this, callback = std::move(callback)](bool success, const CloudStorageError& error) {
        // A storage that answers without raising OnInitialized must not leave the requests waiting.
        if (isInitializing_) OnStorageInitialized(success, error);
        if (callback) callback(success, error);
    });
}

void CloudSyncStorageController::OnStorageInitialized(bool success, const CloudStorageError& error) {
    // Both flags change before the queue runs, because each waiting request passes through Admit
    // again and would be queued anew if isInitializing_ were still true.
    isInitializing_ = false;
    isInitialized_ = success;
    if (!success) {
        const std::string line =
            fmt::format("Cloud initialization error: {0} [{1}]", GetUserFriendlyErrorMessage(error.ErrorCode),
                        Engine::ToString(error.ErrorCode));
        // A device without cloud saved games is no fault: the saves stay on the device.
        if (IsPlatformNotSupportedError(error.ErrorCode))
            SDKLog::Info(line, "OnInitialized");
        else
            SDKLog::Error(line, "OnInitialized");
    }
    // Ready: the waiting requests go to the storage. Failed: they answer NotInitialized.
    std::deque<std::function<void()>> pending;
    // Running from a local list lets an action's callback start a new Initialize and queue more
    // requests without disturbing this loop. The requests run in the order they came.
    pending.swap(pendingActions_);
    for (auto& action : pending) action();
    // Sent after the queue has run, so on failure listeners see the refusals of the waiting
    // requests before the Initialize event.
    Report(CloudOperationType::Initialize, success, error.ErrorCode, "");
}

void CloudSyncStorageController::Authenticate(CloudStorageAuthCallback callback) {
    // Does not pass through Admit: the call goes to the storage whatever the initialisation state,
    // and is neither queued nor refused.
    Storage().Authenticate(
        [this, callback = std::move(callback)](bool success, const CloudStorageError& error) {
            // Stored before the event, so a listener that asks the controller sees the new state.
            isAuthenticated_ = success;
            OnAuthenticated.Invoke(success);
            if (callback) callback(success, error);
        });
}

// ---- operations ----

CloudSyncStorageController::Gate CloudSyncStorageController::Admit(CloudOperationType type,
                                                                   const std::string& key,
                                                                   const char* operation,
                                                                   std::function<void()> retry) {
    // Called for its effect: it creates the storage, so the callers may dereference storage_ after
    // Pass.
    Storage();
    if (isInitializing_) {
        // The retry is the whole public call, so the gate is decided afresh later: Pass if
        // initialisation succeeded, Refused if it failed.
        pendingActions_.push_back(std::move(retry));
        return Gate::Queued;
    }
    if (isInitialized_) return Gate::Pass;
    SDKLog::Error("CloudSyncStorageController is not initialized!", operation);
    // Only the event is sent here. The caller answers its own callback, since the load callback
    // has a different signature from the others.
    Report(type, false, CloudStorageErrorCode::NotInitialized, key);
    return Gate::Refused;
}

void CloudSyncStorageController::SaveToCloud(const std::string& key, const std::string& value,
                                             bool shouldCheckDeviceId,
                                             CloudStorageOperationCallback callback) {
    // The retry copies its arguments because it may run long after this call returns. The callback
    // in particular must be copied, not moved, as the Pass path below still hands it to Reporting.
    const Gate gate = Admit(CloudOperationType::Save, key, "SaveToCloud",
                            [this, key, value, shouldCheckDeviceId, callback] {
                                SaveToCloud(key, value, shouldCheckDeviceId, callback);
                            });
    if (!Passed(gate, callback)) return;
    storage_->SaveToCloud(key, value, shouldCheckDeviceId,
                          Reporting(CloudOperationType::Save, key, std::move(callback)));
}

void CloudSyncStorageController::LoadFromCloud(const std::string& key, CloudStorageLoadCallback callback) {
    const Gate gate = Admit(CloudOperationType::Load, key, "LoadFromCloud",
                            [this, key, callback] { LoadFromCloud(key, callback); });
    if (gate != Gate::Pass) {
        // A queued load stays silent here; its retry gives the one answer later.
        if (gate == Gate::Refused && callback)
            callback("", "", ACloudSyncStorage::CreateNotInitializedError());
        return;
    }
    storage_->LoadFromCloud(
        key, [this, key, callback = std::move(callback)](const std::string& data, const std::string& deviceId,
                                                         const CloudStorageError& error) {
            // An empty saved game answers code None ("No data found"): a success without data.
            const bool success = error.ErrorCode == CloudStorageErrorCode::None;
            Report(CloudOperationType::Load, success, error.ErrorCode, key);
            if (callback) callback(data, deviceId, error);
        });
}

void CloudSyncStorageController::DeleteFromCloud(const std::string& key,
                                                 CloudStorageOperationCallback callback) {
    const Gate gate = Admit(CloudOperationType::Delete, key, "DeleteFromCloud",
                            [this, key, callback] { DeleteFromCloud(key, callback); });
    if (!Passed(gate, callback)) return;
    storage_->DeleteFromCloud(key, Reporting(CloudOperationType::Delete, key, std::move(callback)));
}

void CloudSyncStorageController::UpdateMetadata(const std::string& key,
                                                CloudStorageOperationCallback callback) {
    const Gate gate = Admit(CloudOperationType::UpdateMetadata, key, "UpdateMetadata",
                            [this, key, callback] { UpdateMetadata(key, callback); });
    if (!Passed(gate, callback)) return;
    storage_->UpdateMetaData(key, Reporting(CloudOperationType::UpdateMetadata, key, std::move(callback)));
}

// Answers the callback only for Refused. Queued also returns false, but without an answer, because
// the retry will bring it.
bool CloudSyncStorageController::Passed(Gate gate, const CloudStorageOperationCallback& callback) {
    if (gate == Gate::Refused && callback) callback(false, ACloudSyncStorage::CreateNotInitializedError());
    return gate == Gate::Pass;
}

CloudStorageOperationCallback CloudSyncStorageController::Reporting(CloudOperationType type,
                                                                    const std::string& key,
                                                                    CloudStorageOperationCallback callback) {
    // Wraps the caller's callback so that the event goes out even when no callback was given. The
    // key is held by copy, as the answer may come after the caller's string is gone.
    return [this, type, key, callback = std::move(callback)](bool success, const CloudStorageError& error) {
        Report(type, success, error.ErrorCode, key);
        if (callback) callback(success, error);
    };
}

void CloudSyncStorageController::Report(CloudOperationType type, bool success, CloudStorageErrorCode code,
                                        const std::string& key) {
    OnCloudOperation.Invoke({type, success, code, key});
}

// ---- end ----

void CloudSyncStorageController::Dispose() {
    // Does nothing when no storage exists, so it can be called twice. The listener goes first, so
    // that an event raised while the storage shuts down cannot change the flags. Waiting requests
    // are dropped without an answer, and the cleared state lets a later Initialize start from the
    // beginning.
    if (!storage_) return;
    storage_->OnInitialized.Remove(this, "CloudSyncStorageController");
    storage_->Dispose();
    storage_.reset();
    isInitialized_ = false;
    isInitializing_ = false;
    isAuthenticated_ = false;
    pendingActions_.clear();
}

void CloudSyncStorageController::CompletePendingOperations() {
    // Tests storage_ instead of calling Storage(), so that quitting does not create a storage. If
    // the answer delivered is that of Initialize, the queued requests are released as well.
    if (storage_) storage_->CompletePendingOperations();
}

// ---- error kinds ----

bool CloudSyncStorageController::IsAccountError(CloudStorageErrorCode code) {
    // Covers two codes: a missing account and a refused permission. NotInitialized is not counted
    // as an account error.
    return code == CloudStorageErrorCode::AccountUnavailable ||
           code == CloudStorageErrorCode::PermissionDenied;
}
bool CloudSyncStorageController::IsNetworkError(CloudStorageErrorCode code) {
    return code == CloudStorageErrorCode::NetworkError;
}
// Means the device's own disk; lack of room in the cloud has a separate code and its own test
// below.
bool CloudSyncStorageController::IsDiskStorageFullError(CloudStorageErrorCode code) {
    return code == CloudStorageErrorCode::DiskStorageFull;
}
bool CloudSyncStorageController::IsCloudStorageFullError(CloudStorageErrorCode code) {
    return code == CloudStorageErrorCode::CloudStorageFull;
}
// OnStorageInitialized uses this to log such a failure as information instead of an error.
bool CloudSyncStorageController::IsPlatformNotSupportedError(CloudStorageErrorCode code) {
    return code == CloudStorageErrorCode::PlatformNotSupported;
}

}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
