#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "sdk/core/cloudsave/CloudStorageTypes.h"

namespace Kelmwick::DaduzidozURE::Core::CloudSave {

// What the save store needs of the cloud saved games: initialise, sign in, and read, write,
// delete and re-own one saved game by key. Every operation answers through its callback (on the
// main thread) and is also reported on OnCloudOperation.
class ICloudStorageController {
public:
    virtual ~ICloudStorageController() = default;

    virtual void Initialize(CloudStorageInitCallback callback) = 0;
    virtual void Authenticate(CloudStorageAuthCallback callback) = 0;
    virtual void SaveToCloud(const std::string& key, const std::string& value, bool shouldCheckDeviceId,
                             CloudStorageOperationCallback callback) = 0;
    // The callback gets the text, the id of the device that owns the saved game, and the error.
    virtual void LoadFromCloud(const std::string& key, CloudStorageLoadCallback callback) = 0;
    virtual void DeleteFromCloud(const std::string& key, CloudStorageOperationCallback callback) = 0;
    // Records this device as the owner of the saved game.
    virtual void UpdateMetadata(const std::string& key, CloudStorageOperationCallback callback) = 0;
    virtual void Dispose() = 0;
    // Delivers at once the answers of every operation still on its way: the application quits and
    // must not leave its last cloud save unsent. A controller answering at once owes nothing.
    virtual void CompletePendingOperations() {}

    Engine::Event<bool> OnAuthenticated;
    Engine::Event<const CloudOperationEventArgs&> OnCloudOperation;

    // The text a player may be shown for an error code.
    static std::string GetUserFriendlyErrorMessage(CloudStorageErrorCode code);

    // The controller in use. Until another is installed: a stand-by over DummyCloudSyncStorage (every
    // operation fails with PlatformNotSupported).
    static ICloudStorageController& Current();
    // Null puts the stand-by back.
    static void Install(std::shared_ptr<ICloudStorageController> controller);
};

}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
