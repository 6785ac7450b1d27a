#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/reflect/EnumMacro.h"
#include "sdk/core/cloudsave/CloudStorageTypes.h"

namespace Kelmwick::DaduzidozURE::Core {
class Settings;
}

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

ENGINE_FLAGS(AutoSaveMode, int, (None, 0), (Pause, 1), (Focus, 2))

// Member key -> the member's value as JSON text, for each class key.
using SaveDataDictionary = std::map<std::string, std::map<std::string, std::string>>;

// The player's saved state: every save class (a static class carrying SaveDefinitionClassAttribute)
// is kept as one record of an encrypted local object database, loaded when the store is created,
// written on request and on pause or focus loss, and mirrored to one cloud saved game ("SaveData").
// Local members (SaveFieldType::Local) stay on this device: they are never mirrored nor restored.
//
// A component with a static API; one instance exists. Called on the main thread; asynchronous
// database writes complete on a worker thread.
class SaveManager final : public Engine::Component {
public:
    // Loads before the game's components that read saved state.
    static constexpr int ExecutionOrder = -300;

    ~SaveManager() override;

    // Editor-set fields.
    bool isEnableLogs = false;
    AutoSaveMode autoSaveMode = AutoSaveMode::Pause | AutoSaveMode::Focus;

    // ---- saving and loading ----
    template <class T>
    static void SaveClass(bool isAsync = false) {
        SaveClass(typeid(T), false, isAsync);
    }
    static void SaveClass(std::type_index type, bool fromAllSave, bool isAsync);

    template <class T>
    static void SaveField(bool isAsync, const std::vector<std::string>& memberNames) {
        SaveField(typeid(T), isAsync, memberNames);
    }
    static void SaveField(std::type_index type, bool isAsync, const std::vector<std::string>& memberNames);

    template <class T>
    static void LoadClass() {
        LoadClass(typeid(T));
    }
    static void LoadClass(std::type_index type);
    template <class T>
    static void LoadField(const std::vector<std::string>& memberNames) {
        LoadField(typeid(T), memberNames);
    }
    static void LoadField(std::type_index type, const std::vector<std::string>& memberNames);

    // Queues SaveClass<T> on the main-thread dispatcher.
    template <class T>
    static void SaveClassMainThread() {
        SaveClassMainThread(typeid(T));
    }
    static void SaveClassMainThread(std::type_index type);

    static void DeleteClass(std::type_index type);
    static void DeleteField(std::type_index type, const std::vector<std::string>& memberNames);
    static void DeleteAllClasses();

    static void SaveAllClasses(bool isAsync);
    static void SaveAllClasses(bool isAsync, const std::vector<std::type_index>& excluded);
    static void LoadAllClasses();

    // The one-time conversion of legacy saves: open the class's database and record, then write the
    // statics the conversion has set.
    static void LoadDatabaseForLegacyConversion(std::type_index type);
    static void SaveClassForLegacyConversion(std::type_index type);

    // Gives the class the initial values it takes from older preferences, once per run and before
    // its members are first read. Loading and saving do it themselves; readers that may come first
    // (device facts, the clock) call it.
    template <class T>
    static void EnsureInitialValues() {
        EnsureInitialValues(typeid(T));
    }
    static void EnsureInitialValues(std::type_index type);

    // ---- state ----
    // The longest persistent data folder path (absolute) under which every save database, whatever
    // its user id, can be opened.
    static size_t MaxPersistentDataPathLength();
    static SaveManager* Instance();
    static bool IsRestoring();
    static bool IsActiveSync();
    static CloudSave::CloudStorageInitializeState CloudStorageState();
    static CloudSave::CloudStorageErrorCode CloudStorageInitializationErrorCode();
    static std::map<CloudSave::CloudOperationType, CloudSave::CloudStorageErrorCode> CloudStorageOperationsLastErrorCode();
    // The mirror of everything saved or loaded in this run: what goes to the cloud.
    static SaveDataDictionary LocalSaveData();
    static SaveDataDictionary CachedCloudSaveData();
    // True once a cloud read succeeded in this run.
    static bool IsCloudChecked();

    // The settings the store reads (database key, cloud switch, synced-store app id, server name).
    // The SDK passes its settings asset; when none was passed, the asset is loaded on first use.
    static void SetSettings(std::shared_ptr<Settings> settings);
    static std::shared_ptr<Settings> CurrentSettings();

    // Handlers the SDK facade and the backend service call.
    static void OnNetworkReachabilityChanged();
    static void OnBackendConnected(const std::string& serverUrl);
    static void OnRemoteConfigLoadingCompleted();

    // Start and finish a restore (cloud values overwriting statics); saves are skipped meanwhile.
    static void StartRestore();
    static void FinishRestore();

    // ---- events ----
    static inline Engine::Event<std::type_index, const std::string&> OnFieldSaved;
    static inline Engine::Event<std::type_index, const std::string&> OnFieldLoaded;
    static inline Engine::Event<std::type_index, const std::string&> OnFieldDeleted;
    static inline Engine::Event<std::type_index, bool> OnClassSaved;  // fromAllSave
    static inline Engine::Event<std::type_index, bool> OnClassLoaded;  // the record was just created
    static inline Engine::Event<std::type_index> OnClassDeleted;
    static inline Engine::Event<> OnAllClassesSaved;
    static inline Engine::Event<> OnAllClassesLoaded;
    static inline Engine::Event<> OnAllClassesDeleted;
    static inline Engine::Event<std::type_index> OnBeforeSaveClass;
    static inline Engine::Event<> OnBeforeSaveWhenLosingFocus;
    static inline Engine::Event<> OnBeforeSaveWhenPause;
    static inline Engine::Event<> OnBeforeSaveWhenQuit;
    static inline Engine::Event<> OnRestoreStarted;
    static inline Engine::Event<> OnRestoreFinished;
    static inline Engine::Event<CloudSave::CloudOperationType, bool, CloudSave::CloudStorageErrorCode, const std::string&>
        OnCloudOperationCompleted;

    // The cloud saved game's name.
    static constexpr const char* kCloudSaveKey = "SaveData";
    static constexpr const char* kFirstFetchPreference = "SaveManager_IsFirstFetchFromCloud";

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    // From the quit on, cloud saves skip the cooldown and complete before the process ends.
    void OnApplicationQuit() override;
    void OnDestroy() override;
};

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem
