#include "sdk/core/cloudsave/DummyCloudSyncStorage.h"

#include "sdk/core/DummyCallLog.h"

namespace Kelmwick::DaduzidozURE::Core::CloudSave {

CloudStorageError DummyCloudSyncStorage::NotSupported(const std::string& operation) {
    return {CloudStorageErrorCode::PlatformNotSupported,
            "Cloud storage is not supported in this platform (operation: " + operation + ")", "DUMMY"};
}

void DummyCloudSyncStorage::Initialize(CloudStorageInitCallback callback) {
    DummyCallLog::Log("Initialize");
    const auto error = NotSupported("Initialize");
    Initialized(false, error);
    if (callback) callback(false, error);
}

void DummyCloudSyncStorage::Authenticate(CloudStorageAuthCallback callback) {
    DummyCallLog::Log("Authenticate");
    if (callback) callback(false, NotSupported("Authenticate"));
}

void DummyCloudSyncStorage::SaveToCloud(const std::string& key, const std::string&, bool shouldCheckDeviceId,
                                        CloudStorageOperationCallback callback) {
    DummyCallLog::Log("SaveToCloud", key, shouldCheckDeviceId);
    if (callback) callback(false, NotSupported("SaveToCloud"));
}

void DummyCloudSyncStorage::LoadFromCloud(const std::string& key, CloudStorageLoadCallback callback) {
    DummyCallLog::Log("LoadFromCloud", key);
    if (callback) callback("", "", NotSupported("LoadFromCloud"));
}

void DummyCloudSyncStorage::DeleteFromCloud(const std::string& key, CloudStorageOperationCallback callback) {
    DummyCallLog::Log("DeleteFromCloud", key);
    if (callback) callback(false, NotSupported("DeleteFromCloud"));
}

void DummyCloudSyncStorage::UpdateMetaData(const std::string& key, CloudStorageOperationCallback callback) {
    DummyCallLog::Log("UpdateMetaData", key);
    if (callback) callback(false, NotSupported("UpdateMetaData"));
}

void DummyCloudSyncStorage::SetUserIdentifier(const std::string& userIdentifier) {
    DummyCallLog::Log("SetUserIdentifier", userIdentifier);
}

void DummyCloudSyncStorage::Dispose() {
    DummyCallLog::Log("Dispose");
}

}  // namespace Kelmwick::DaduzidozURE::Core::CloudSave
