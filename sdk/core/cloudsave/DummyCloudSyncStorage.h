#pragma once

#include "sdk/core/cloudsave/ACloudSyncStorage.h"

namespace Kelmwick::DaduzidozURE::Core::CloudSave {

// The storage of a build without the cloud-save module: every operation fails with
// PlatformNotSupported (platform code "DUMMY"); a load answers the empty text.
class DummyCloudSyncStorage final : public ACloudSyncStorage {
public:
    static constexpr const char* FullTypeName = "Kelmwick.DaduzidozURE.Core.CloudSave.DummyCloudSyncStorage";

    void Initialize(CloudStorageInitCallback callback) override;
    void Authenticate(CloudStorageAuthCallback callback) override;
    void SaveToCloud(const std::string& key, const std::string& value, bool shouldCheckDeviceId,
                     CloudStorageOperationCallback callback) override;
    void LoadFromCloud(const std::string& key, CloudStorageLoadCallback callback) override;
    void DeleteFromCloud(const std::string& key, CloudStorageOperationCallback callback) override;
    void UpdateMetaData(const std::string& key, CloudStorageOperationCallback callback) override;
    void SetUserIdentifier(const std::string& userIdentifier) override;
    void Dispose() override;

    // "Cloud storage is not supported in this platform (operation: <name>)", platform code "DUMMY".
    static CloudStorageError NotSupported(const std::string& operation);
};

}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
