#pragma once

#include <string>

#include "engine/events/Event.h"
#include "sdk/core/cloudsave/CloudStorageTypes.h"

namespace Kelmwick::DaduzidozURE::Core::CloudSave {

// A cloud saved-games storage of one platform. CloudSyncStorageController drives it: initialise
// (which signs in), then read, write, delete and re-own saved games by key. Every operation answers
// through its callback on the main thread.
class ACloudSyncStorage {
public:
    virtual ~ACloudSyncStorage() = default;

    virtual void Initialize(CloudStorageInitCallback callback) = 0;
    virtual void Authenticate(CloudStorageAuthCallback callback) = 0;
    virtual void SaveToCloud(const std::string& key, const std::string& value, bool shouldCheckDeviceId,
                             CloudStorageOperationCallback callback) = 0;
    // The callback gets the text, the id of the device that owns the saved game, and the error.
    virtual void LoadFromCloud(const std::string& key, CloudStorageLoadCallback callback) = 0;
    virtual void DeleteFromCloud(const std::string& key, CloudStorageOperationCallback callback) = 0;
    // Records this device as the owner of the saved game.
    virtual void UpdateMetaData(const std::string& key, CloudStorageOperationCallback callback) = 0;
    virtual void SetUserIdentifier(const std::string& userIdentifier) = 0;
    virtual void Dispose() = 0;
    // Delivers at once the answers of every operation still on its way (the application quits).
    // Storages that answer at once owe nothing.
    virtual void CompletePendingOperations() {}

    // Raised when the storage becomes ready or fails to (success, error).
    Engine::Event<bool, const CloudStorageError&> OnInitialized;

    // Code NotInitialized, "Cloud storage is not initialized".
    static CloudStorageError CreateNotInitializedError() {
        return {CloudStorageErrorCode::NotInitialized, "Cloud storage is not initialized", ""};
    }

protected:
    void Initialized(bool success, const CloudStorageError& error) { OnInitialized.Invoke(success, error); }
};

}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
