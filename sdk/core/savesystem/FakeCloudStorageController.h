/*
 * Operations finish before they return: they change the public fields, raise OnCloudOperation
 * through Report where they report, and then run the callback. Tests set the fields beforehand to
 * stage a case and read the counters afterwards. The key is only passed on to the event and
 * selects nothing, so saves and loads under different keys meet the same data. No operation checks
 * that Initialize ran first.
 */
#pragma once

// A cloud saved-games controller for tests: one in-memory saved game with its owner device, answering
// at once.

#include <string>

#include "engine/platform/Platform.h"
#include "sdk/core/cloudsave/ICloudStorageController.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem::Testing {

class FakeCloudStorageController final : public CloudSave::ICloudStorageController {
public:
    std::string data;
    // Empty means that no device has claimed the saved game. Setting another device's id here
    // makes a checked save fail with DeviceIdMismatch.
    std::string ownerDeviceId;
    // Read by Initialize alone; the other operations succeed or fail without regard to it.
    bool initializeSucceeds = true;
    int initializeCount = 0;
    int loadCount = 0;
    int saveCount = 0;
    int metadataCount = 0;

    void Initialize(CloudSave::CloudStorageInitCallback callback) override {
        ++initializeCount;
        const CloudSave::CloudStorageError error =
            initializeSucceeds ? CloudSave::CloudStorageError{}
                               : CloudSave::CloudStorageError{CloudSave::CloudStorageErrorCode::AccountUnavailable,
                                                              "sign-in failed", "Canceled"};
        // Event listeners hear the outcome before the caller's callback does.
        Report(CloudSave::CloudOperationType::Initialize, initializeSucceeds, error.ErrorCode, "");
        callback(initializeSucceeds, error);
    }
    void Authenticate(CloudSave::CloudStorageAuthCallback callback) override { callback(true, {}); }
    void SaveToCloud(const std::string& key, const std::string& value, bool shouldCheckDeviceId,
                     CloudSave::CloudStorageOperationCallback callback) override {
        // Counted before the owner check, so refused saves are included.
        ++saveCount;
        // With owner "A" on device "B", a checked save is refused and data stays as it was. With
        // the check off, or no owner yet, the save goes through and this device becomes the owner.
        if (shouldCheckDeviceId && !ownerDeviceId.empty() && ownerDeviceId != ThisDevice()) {
            Report(CloudSave::CloudOperationType::Save, false, CloudSave::CloudStorageErrorCode::DeviceIdMismatch, key);
            callback(false, {CloudSave::CloudStorageErrorCode::DeviceIdMismatch, "Device ID mismatch", ""});
            return;
        }
        data = value;
        ownerDeviceId = ThisDevice();
        Report(CloudSave::CloudOperationType::Save, true, CloudSave::CloudStorageErrorCode::None, key);
        callback(true, {});
    }
    void LoadFromCloud(const std::string& key, CloudSave::CloudStorageLoadCallback callback) override {
        ++loadCount;
        Report(CloudSave::CloudOperationType::Load, true, CloudSave::CloudStorageErrorCode::None, key);
        // An unclaimed game is reported as this device's own, so a loader comparing ids sees no
        // foreign owner.
        callback(data, ownerDeviceId.empty() ? ThisDevice() : ownerDeviceId, {});
    }
    void DeleteFromCloud(const std::string& key, CloudSave::CloudStorageOperationCallback callback) override {
        // The owner is kept, so a checked save from another device is still refused after a
        // delete.
        data.clear();
        Report(CloudSave::CloudOperationType::Delete, true, CloudSave::CloudStorageErrorCode::None, key);
        callback(true, {});
    }
    void UpdateMetadata(const std::string& key, CloudSave::CloudStorageOperationCallback callback) override {
        ++metadataCount;
        // Takes over ownership and leaves data alone, after which a checked save from this device
        // passes.
        ownerDeviceId = ThisDevice();
        Report(CloudSave::CloudOperationType::UpdateMetadata, true, CloudSave::CloudStorageErrorCode::None, key);
        callback(true, {});
    }
    void Dispose() override {}

    static std::string ThisDevice() { return Engine::Platform::DeviceUniqueIdentifier(); }

private:
    void Report(CloudSave::CloudOperationType type, bool success, CloudSave::CloudStorageErrorCode code,
                const std::string& key) {
        OnCloudOperation.Invoke({type, success, code, key});
    }
};

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem::Testing
