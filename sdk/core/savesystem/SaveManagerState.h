#pragma once

// The save store's static state, shared by its translation units (not part of its API).

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/storage/ObjectDatabase.h"
#include "sdk/core/savesystem/MemberTexts.h"
#include "sdk/core/savesystem/SaveClassLayout.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

// A class's record in one store, with a typed copy of each member as last stored there (by the
// member's index in the layout's localList; null where the texts are compared instead). The copies
// count only while the record is at the revision they were taken at and no write of it failed.
struct ClassRecord {
    std::shared_ptr<Engine::Storage::ObjectRecord> record;
    uint64_t revision = 0;
    std::vector<std::unique_ptr<Engine::StoredValue>> stored;

    bool CopiesHold() const { return revision == record->Revision() && !record->HasUnsavedChanges(); }
    void Forget(const SaveMember& member) {
        if (stored[member.index]) stored[member.index]->Forget();
    }
    void ForgetAll() {
        for (auto& copy : stored)
            if (copy) copy->Forget();
    }
};

// One of the two stores: the open databases by file name, and each class's database and record.
struct RecordStore {
    const char* name;   // "local" or "synced"
    const char* infix;  // "_" or "Synced_": in file names and record keys
    std::map<std::string, std::unique_ptr<Engine::Storage::ObjectDatabase>> databasesByFile;
    std::map<std::type_index, Engine::Storage::ObjectDatabase*> databaseOfClass;
    std::map<std::type_index, ClassRecord> recordOfClass;

    void CloseAll();
};

struct SaveManagerState {
    SaveManager* instance = nullptr;
    RecordStore local{"local", "_", {}, {}, {}};
    RecordStore synced{"synced", "Synced_", {}, {}, {}};

    bool saveClassListBuilt = false;
    std::vector<std::type_index> saveClassList;
    std::map<std::type_index, SaveClassLayout> layouts;
    std::set<std::type_index> initialValuesApplied;
    MemberTexts writeTexts;  // the texts of the save being written (under the ReadWriteLocker)

    bool isActiveSync = false;
    CloudSave::CloudStorageInitializeState cloudStorageState = CloudSave::CloudStorageInitializeState::NotInitialized;
    CloudSave::CloudStorageErrorCode cloudStorageInitializationErrorCode = CloudSave::CloudStorageErrorCode::None;
    std::map<CloudSave::CloudOperationType, CloudSave::CloudStorageErrorCode> cloudStorageOperationsLastErrorCode;

    int restoreCount = 0;
    std::string usedServerUrl;
    double lastLoadTime = -1.0e9;  // real time of the last cloud load or save request
    bool cloudSavePending = false;  // a cloud save asked for inside the cooldown
    bool isQuitting = false;        // the application quits: no cooldown, nothing left on its way
    bool isCloudChecked = false;
    bool isCloudReadRunning = false;  // the read at creation (or its retry) has not answered yet
    SaveDataDictionary cachedCloudSaveData;
    SaveDataDictionary localSaveDataDict;

    std::shared_ptr<Settings> settings;

    // Synced-store session timing (seconds); remote values once remote loading completes.
    float syncSessionStartCooldown = 60.0f;
    float syncSessionStopWaitTime = 60.0f;
    float syncSessionStartTimer = 0.0f;
    float syncSessionStartTotalCooldown = 60.0f;
    bool isSyncSessionStartRequested = false;
    bool isForceStartSyncSession = false;
};

SaveManagerState& State();

// Lock order: BackendConnectionLocker before ReadWriteLocker. Recursive, as the runtime's monitors are.
std::recursive_mutex& BackendConnectionLocker();
std::recursive_mutex& RestoreLocker();
std::recursive_mutex& ReadWriteLocker();

// The layout of a registered save class; null (after an error line) for any other type.
const SaveClassLayout* LayoutOf(std::type_index type);
bool IsLogEnabled();
// The crash-monitoring and error line of a caught exception.
void LogException(const std::string& message, const std::exception* exception = nullptr);
// The cached cloud value of a Synced member, assigned to it; its text, or none when the cloud copy
// lacks it or it does not parse (logged). Local members never take a cloud value.
std::optional<std::string> ApplyCloudValue(const SaveClassLayout& layout, const SaveMember& member);
// Puts a member's text into the mirror, unless it is a Local member (device-only state).
void PutInMirror(const SaveClassLayout& layout, const SaveMember& member, const std::string& text);

// Cloud steps (SaveManagerCloud.cpp).
void ReadCloudAtCreation();
void RequestCloudSave();
void RunDueCloudSave();
// At quit: the cloud save the cooldown still defers goes now.
void SendDeferredCloudSaveAtQuit();
void SubscribeCloudController();
void UnsubscribeCloudController();
bool AreCloudSwitchesOn();

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem
