#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/services/GameServices.h"
#include "sdk/core/cloudsave/ACloudSyncStorage.h"
#include "sdk/modules/AliveGuard.h"

namespace Kelmwick::DaduzidozURE::Core {
class Settings;
}

namespace Kelmwick::DaduzidozURE::Modules::CloudSyncStorage {

// The cloud-save module: saved games of the store platform's game services, one per key, each with
// a CloudMetadata description naming the device that wrote it. It is ready once the player is
// signed in. Every operation opens the saved game first (from the network; a conflict keeps the
// server's version); a save reads first, so that with the device check on it never overwrites a
// saved game another device owns. A description that does not parse counts as no owner.
class AndroidCloudSyncStorage final : public Core::CloudSave::ACloudSyncStorage {
public:
    static constexpr const char* FullTypeName =
        "Kelmwick.DaduzidozURE.Modules.CloudSyncStorage.AndroidCloudSyncStorage";
    static constexpr const char* PackageBundle = "com.kelmwick.daduzidozure.cloudsyncstoragemodule";
    static constexpr const char* kLogPrefix = "[GameServices]";

    // Records this device and follows the sign-ins only when the settings turn the cloud save on.
    explicit AndroidCloudSyncStorage(std::shared_ptr<Core::Settings> settings);
    ~AndroidCloudSyncStorage() override;

    // Makes the module available to CloudSyncStorageController.
    static void RegisterModule();

    void Initialize(Core::CloudSave::CloudStorageInitCallback callback) override;
    void Authenticate(Core::CloudSave::CloudStorageAuthCallback callback) override;
    void SaveToCloud(const std::string& key, const std::string& value, bool shouldCheckDeviceId,
                     Core::CloudSave::CloudStorageOperationCallback callback) override;
    void LoadFromCloud(const std::string& key, Core::CloudSave::CloudStorageLoadCallback callback) override;
    void DeleteFromCloud(const std::string& key,
                         Core::CloudSave::CloudStorageOperationCallback callback) override;
    void UpdateMetaData(const std::string& key,
                        Core::CloudSave::CloudStorageOperationCallback callback) override;
    void SetUserIdentifier(const std::string& userIdentifier) override { userIdentifier_ = userIdentifier; }
    void Dispose() override;
    void CompletePendingOperations() override;

    bool IsInitialized() const { return savedGames_ != nullptr; }
    const std::string& DeviceId() const { return deviceId_; }
    const std::string& DeviceName() const { return deviceName_; }
    const std::string& UserIdentifier() const { return userIdentifier_; }

    // The error of a saved-game request status: none for success; bad input InvalidParameter,
    // authentication AccountUnavailable, internal ServiceUnavailable, time-out NetworkError, anything
    // else Generic. Message "<message>: <status name>", platform code the status number.
    static Core::CloudSave::CloudStorageError ErrorOf(Engine::SavedGameRequestStatus status,
                                                      const std::string& message);

private:
    // What a read found: the text, the device named as the saved game's owner (empty: none) and the error.
    struct ReadResult {
        std::string data;
        std::string ownerDeviceId;
        Core::CloudSave::CloudStorageError error;
    };
    using OpenThen =
        std::function<void(const Engine::SavedGameMetadata*, const Core::CloudSave::CloudStorageError&)>;
    using ReadThen = std::function<void(const Engine::SavedGameMetadata&, const ReadResult&)>;

    void OnAuthenticationCompleted(Engine::GameServicesSignInStatus status);
    void TakeClient();
    void Open(const std::string& key, OpenThen then);
    // Opens, then reads; `readFailure` words a failed read.
    void OpenAndRead(const std::string& key, const std::string& readFailure,
                     std::function<void(const Core::CloudSave::CloudStorageError&)> onOpenFailure,
                     ReadThen then);
    // Commits the data with this device as the owner; `failure` words a failed commit, `successLine` is
    // logged.
    // The error of a failed sign-in, with the last sign-in status as the platform code.
    Core::CloudSave::CloudStorageError SignInFailedError() const;
    void CommitAsThisDevice(const Engine::SavedGameMetadata& game, const std::string& data,
                            const std::string& failure, const std::string& successLine, const char* tag,
                            Core::CloudSave::CloudStorageOperationCallback callback);

    bool initializeInProgress_ = false;
    Engine::GameServicesSignInStatus lastSignInStatus_ = Engine::GameServicesSignInStatus::NotAvailable;
    Engine::GameServices* savedGames_ = nullptr;
    std::string deviceId_;
    std::string deviceName_;
    std::string userIdentifier_;
    AliveGuard guard_;
};

}  // namespace Kelmwick::DaduzidozURE::Modules::CloudSyncStorage
