#pragma once

#include "sdk/core/cloudsave/ICloudStorageController.h"

namespace Kelmwick::DaduzidozURE::Core::CloudSave {

// Used while no cloud saved games service is installed: every operation fails with
// PlatformNotSupported (platform code "DUMMY"), a load answers the empty text.
class StandByCloudStorageController final : public ICloudStorageController {
public:
    void Initialize(CloudStorageInitCallback callback) override;
    void Authenticate(CloudStorageAuthCallback callback) override;
    void SaveToCloud(const std::string& key, const std::string& value, bool shouldCheckDeviceId,
                     CloudStorageOperationCallback callback) override;
    void LoadFromCloud(const std::string& key, CloudStorageLoadCallback callback) override;
    void DeleteFromCloud(const std::string& key, CloudStorageOperationCallback callback) override;
    void UpdateMetadata(const std::string& key, CloudStorageOperationCallback callback) override;
    void Dispose() override {}

    static CloudStorageError NotSupported(CloudOperationType operation);

private:
    void Report(CloudOperationType operation, const std::string& key);
};

}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
