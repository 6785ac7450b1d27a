#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "sdk/core/cloudsave/ACloudSyncStorage.h"
#include "sdk/core/cloudsave/ICloudStorageController.h"

namespace Kelmwick::DaduzidozURE::Core {
class Settings;
}

namespace Kelmwick::DaduzidozURE::Core::CloudSave {

// The front of the cloud saved games: one storage (the cloud-save module's when it is linked, else
// DummyCloudSyncStorage), made on first use with the SDK user id. Requests made while the storage
// initialises wait and run in order once it is ready; before an initialisation, or after a failed
// one, they fail with NotInitialized. Every operation's result is raised on OnCloudOperation before
// the caller's callback. SdkScene installs one as ICloudStorageController::Current().
class CloudSyncStorageController final : public ICloudStorageController {
public:
    using StorageFactory = std::function<std::unique_ptr<ACloudSyncStorage>()>;

    // The storage is the first linked module class deriving from ACloudSyncStorage, made with these
    // settings; DummyCloudSyncStorage when there is none.
    explicit CloudSyncStorageController(std::shared_ptr<Settings> settings);
    // The storage comes from the factory (the stand-by controller, tests).
    explicit CloudSyncStorageController(StorageFactory factory);
    ~CloudSyncStorageController() override;

    void Initialize(CloudStorageInitCallback callback) override;
    void Authenticate(CloudStorageAuthCallback callback) override;
    void SaveToCloud(const std::string& key, const std::string& value, bool shouldCheckDeviceId,
                     CloudStorageOperationCallback callback) override;
    void LoadFromCloud(const std::string& key, CloudStorageLoadCallback callback) override;
    void DeleteFromCloud(const std::string& key, CloudStorageOperationCallback callback) override;
    void UpdateMetadata(const std::string& key, CloudStorageOperationCallback callback) override;
    // Disposes the storage; the next request makes a new one.
    void Dispose() override;
    void CompletePendingOperations() override;

    bool IsInitialized() const { return isInitialized_; }
    bool IsInitializing() const { return isInitializing_; }
    bool IsAuthenticated() const { return isAuthenticated_; }
    size_t PendingActionCount() const { return pendingActions_.size(); }
    // The storage in use (made when missing).
    ACloudSyncStorage& Storage();

    // AccountUnavailable or PermissionDenied.
    static bool IsAccountError(CloudStorageErrorCode code);
    static bool IsNetworkError(CloudStorageErrorCode code);
    static bool IsDiskStorageFullError(CloudStorageErrorCode code);
    static bool IsCloudStorageFullError(CloudStorageErrorCode code);
    static bool IsPlatformNotSupportedError(CloudStorageErrorCode code);

private:
    enum class Gate { Pass, Queued, Refused };
    // Whether a request goes to the storage now; queued while initialising (`retry` runs it later),
    // refused (logged and reported) when not initialised.
    Gate Admit(CloudOperationType type, const std::string& key, const char* operation,
               std::function<void()> retry);
    void OnStorageInitialized(bool success, const CloudStorageError& error);
    void Report(CloudOperationType type, bool success, CloudStorageErrorCode code, const std::string& key);
    // True when the operation may run; a refused one answers its callback with NotInitialized.
    static bool Passed(Gate gate, const CloudStorageOperationCallback& callback);
    // The callback wrapped so that the result is reported first.
    CloudStorageOperationCallback Reporting(CloudOperationType type, const std::string& key,
                                            CloudStorageOperationCallback callback);

    std::shared_ptr<Settings> settings_;
    StorageFactory factory_;
    std::unique_ptr<ACloudSyncStorage> storage_;
    bool isInitialized_ = false;
    bool isInitializing_ = false;
    bool isAuthenticated_ = false;
    std::deque<std::function<void()>> pendingActions_;
};

}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
