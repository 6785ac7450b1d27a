/*
 * Loads and saves the members of marked classes as JSON text in encrypted per-user database files.
 * PrepareLocalRecord opens a class's file and record, and LoadMembers fills the members from it,
 * falling back on cached cloud values. Saving runs through WriteStep, once for the local store and
 * once for the synced store, and writes just the members that changed. A mirror of the synced
 * members is kept alongside for the cloud copy. Everything hangs off the one SaveManagerState,
 * whose records, copies and mirror are guarded by ReadWriteLocker. A class has to be opened before
 * it can be written, and writes are skipped while a restore is running.
 */
#include "sdk/core/savesystem/SaveManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Resettables.h"
#include "engine/crypto/Hash.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/reflect/StaticRegistry.h"
#include "engine/storage/SqliteConnection.h"
#include "engine/storage/WriteFailures.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/cloudsave/ICloudStorageController.h"
#include "sdk/core/crashmonitoring/CrashMonitoringManager.h"
#include "sdk/core/remoteconfig/SaveSystemRemoteConfig.h"
#include "sdk/core/savesystem/DatabasePref.h"
#include "sdk/core/savesystem/SaveManagerState.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/MainThreadDispatcher.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/UserUtils.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

using Engine::Storage::MemberChange;
using Engine::Storage::ObjectDatabase;
using Engine::Storage::WriteMode;

// The two class maps go first because they refer to databases that databasesByFile owns. After
// this call WriteStep finds no database for a class and skips it until PrepareLocalRecord opens
// one again.
void RecordStore::CloseAll() {
    recordOfClass.clear();
    databaseOfClass.clear();
    databasesByFile.clear();  // each database finishes its pending writes and closes
}

// A function-local static is built on first use, so code that runs while the program's statics
// start up can still reach it.
SaveManagerState& State() {
    static SaveManagerState state;
    return state;
}

// Held around loading all classes and around a server change. Where ReadWriteLocker is needed too,
// this one is taken first, or both are taken together by scoped_lock; the reverse order could
// deadlock.
std::recursive_mutex& BackendConnectionLocker() {
    static std::recursive_mutex lock;
    return lock;
}

// Guards the counting in StartRestore and FinishRestore. It is held while their events run, so a
// handler that comes back on the same thread needs it to be recursive.
std::recursive_mutex& RestoreLocker() {
    static std::recursive_mutex lock;
    return lock;
}

// Guards records, stored copies, the mirror and the shared text buffer. LoadMembers raises
// OnFieldLoaded while holding it, so a handler that calls LocalSaveData locks it a second time on
// the same thread; a plain mutex would hang there.
std::recursive_mutex& ReadWriteLocker() {
    static std::recursive_mutex lock;
    return lock;
}

namespace {

// Puts the system back to its starting state. The stores are closed before the state is replaced,
// and the living manager is carried over because its object outlives the reset. The events are
// static members outside the state, so their subscribers have to be cleared one by one.
void ResetState() {
    std::scoped_lock lock(BackendConnectionLocker(), ReadWriteLocker());
    State().local.CloseAll();
    State().synced.CloseAll();
    auto* instance = State().instance;
    State() = SaveManagerState{};
    State().instance = instance;
    for (auto* event : {&SaveManager::OnAllClassesSaved, &SaveManager::OnAllClassesLoaded,
                        &SaveManager::OnAllClassesDeleted, &SaveManager::OnBeforeSaveWhenLosingFocus,
                        &SaveManager::OnBeforeSaveWhenPause, &SaveManager::OnBeforeSaveWhenQuit,
                        &SaveManager::OnRestoreStarted, &SaveManager::OnRestoreFinished}) {
        event->Clear();
    }
    SaveManager::OnFieldSaved.Clear();
    SaveManager::OnFieldLoaded.Clear();
    SaveManager::OnFieldDeleted.Clear();
    SaveManager::OnClassSaved.Clear();
    SaveManager::OnClassLoaded.Clear();
    SaveManager::OnClassDeleted.Clear();
    SaveManager::OnBeforeSaveClass.Clear();
    SaveManager::OnCloudOperationCompleted.Clear();
}

// The initialiser does the work: it hands ResetState to the engine while the program's statics
// start up.
const bool registered = Engine::Resettables::Register("Kelmwick.DaduzidozURE.Core.SaveSystem.SaveManager", ResetState);

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Without settings the name is empty, and the record keys built from it then end in an underscore.
std::string ServerName() {
    auto settings = SaveManager::CurrentSettings();
    return settings ? settings->SelectedKelmwickBackendServerName : std::string();
}

// Path separators and '~' are left out on purpose: the first could lead to another folder, the
// second marks a name with a digest. Bytes of non-ASCII characters fall outside the ranges whether
// char is signed or not, so each such byte counts as not plain.
bool IsPlainFileNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

// Room left in a 255-byte file name for the companions of a database file ("-journal", "-wal",
// and the damaged copy's ".damaged-<unix ms>-wal").
constexpr size_t kMaxDatabaseFileName = 255 - 32;

// User ids reach file names. An id of plain characters that fits keeps the name it always had. Any
// other id is named by its plain characters, cut to fit, then '~' (never in a plain name) and a
// digest of the whole id: no two ids share a file, and no id can name another path.
std::string DatabaseFileName(const std::string& databaseName, const char* infix, const std::string& userId) {
    // With a 223-byte limit, a 20-byte prefix keeps plain ids of up to 203 bytes as they are. An
    // id such as "a/b" becomes "a_b~" plus its digest, so it cannot meet the plain id "a_b".
    std::string name = databaseName + infix;
    const bool plain = std::all_of(userId.begin(), userId.end(), IsPlainFileNameCharacter);
    if (plain && name.size() + userId.size() <= kMaxDatabaseFileName) return name + userId;
    const std::string digest = Engine::Crypto::Sha1Hex(userId);
    // The min keeps the unsigned subtraction from wrapping when the prefix alone is too long; room
    // is then 0. A SHA-1 digest in hex has 40 characters, so a 20-byte prefix leaves 223 - 61 =
    // 162 characters of the id.
    const size_t room = kMaxDatabaseFileName - std::min(kMaxDatabaseFileName, name.size() + 1 + digest.size());
    for (size_t i = 0; i < userId.size() && i < room; ++i)
        name += IsPlainFileNameCharacter(userId[i]) ? userId[i] : '_';
    return name + "~" + digest;
}

constexpr std::string_view kDatabaseFolderName = "SaveDatabases";

std::filesystem::path DatabaseDirectory() {
    return Engine::Paths::PersistentDataPath() / kDatabaseFolderName;
}

// The user, the class and the server together name a record, so changing server leads to other
// records in the same file. User "u1", class "Wallet" and server "eu" give "u1_Wallet_eu" locally
// and "u1_WalletSynced_eu" in the synced store. Changing this format would leave existing records
// unfound.
std::string RecordKey(const RecordStore& store, const SaveClassLayout& layout) {
    const std::string userId = Utilities::UserUtils::ConstantUserId();
    if (&store == &State().synced) return userId + "_" + layout.classKey + "Synced_" + ServerName();
    return userId + "_" + layout.classKey + "_" + ServerName();
}

void ApplyInitialValues(const Engine::StaticClassInfo& info) {
    // The type is noted before apply runs, so a call that comes back here from inside apply does
    // not start it again. The note outlives OnDestroy, so a later manager does not put the old
    // preferences over newer values.
    if (!State().initialValuesApplied.insert(info.Type()).second) return;
    if (const auto* initial = info.Find<SaveInitialValuesAttribute>(); initial && initial->apply) initial->apply();
}

// The class's local database (opened, and created when missing) and record (created when missing).
// Returns whether the record was just created.
bool PrepareLocalRecord(const SaveClassLayout& layout) {
    auto& store = State().local;
    const std::type_index type = layout.info->Type();
    const std::string fileName = DatabaseFileName(layout.databaseName, store.infix, Utilities::UserUtils::ConstantUserId());
    // Classes with the same database name share one open database. The lookup inserts an empty
    // slot for a new file, which is why both failure paths below erase it before raising.
    auto& database = store.databasesByFile[fileName];
    if (!database) {
        auto settings = SaveManager::CurrentSettings();
        if (!settings) {
            store.databasesByFile.erase(fileName);
            throw std::runtime_error("no SDK settings: the save database key is unknown");
        }
        try {
            database = std::make_unique<ObjectDatabase>(DatabaseDirectory() / fileName, settings->SaveDatabaseKey,
                                                        DatabasePref::Schema());
        } catch (const std::exception& e) {
            store.databasesByFile.erase(fileName);
            // Every save of the class is skipped from here on: a failed save for the run's exit code.
            Engine::Storage::WriteFailures::Record(DatabaseDirectory() / fileName, e.what(), false);
            // Raised again so that the caller leaves the class unloaded; it has no entry in
            // databaseOfClass unless an earlier opening made one.
            throw;
        }
        SDKLog::Info("Database file created : " + fileName, "LoadClass");
    }
    // A borrowed pointer: databasesByFile owns the database and must outlive this entry.
    store.databaseOfClass[type] = database.get();

    std::lock_guard lock(ReadWriteLocker());
    const std::string key = RecordKey(store, layout);
    auto record = database->Find(key);
    bool justCreated = false;
    if (!record) {
        record = database->Create(key, Utilities::UserUtils::ConstantUserId());
        SDKLog::Info("Record not found and created. Key : " + key, "LoadClass");
        justCreated = true;
    }
    ClassRecord entry{record, record->Revision(), {}};
    // One slot per member in localList order, because SaveMember::index is the position in that
    // list. The key-ordered lists and the named views carry the same index, so they reach the same
    // slot.
    for (const auto& member : layout.localList) entry.stored.push_back(member.member->NewStoredValue());
    store.recordOfClass[type] = std::move(entry);
    return justCreated;
}

// Loads the members from the class's local record; the cloud value stands in for a member the
// record lacks (all of them when the record was just created) or cannot parse.
void LoadMembers(const SaveClassLayout& layout, const std::vector<SaveMember>& members, bool justCreated,
                 bool raiseFieldEvents) {
    const std::type_index type = layout.info->Type();
    // Keeps a save on another thread from reading the members' copies and the mirror while they
    // are being filled.
    std::lock_guard lock(ReadWriteLocker());
    auto entry = State().local.recordOfClass.find(type);
    ClassRecord* loaded = entry == State().local.recordOfClass.end() ? nullptr : &entry->second;
    for (const auto& member : members) {
        std::optional<std::string> found;
        if (!justCreated && loaded) {
            if (auto stored = loaded->record->Get(member.key)) {
                // The text counts as found only after it has parsed. When parsing raises, found
                // stays empty and the cloud value below gets its turn.
                try {
                    member.member->FromJsonText(*stored);
                    found = stored;
                    // A value stored in another spelling ("12.0" for 12) is written again at the next save.
                    auto& copy = loaded->stored[member.index];
                    // The copy is taken only if the member would write exactly the stored text.
                    // Otherwise it stays untaken and the next save compares texts.
                    if (copy && member.member->HasJsonText(*stored)) copy->Take();
                } catch (const std::exception& e) {
                    SDKLog::Error(fmt::format("Could not parse {0}.{1} : {2}", layout.classKey, member.key, e.what()),
                                  "Load");
                }
            }
        }
        // With neither a readable stored value nor a cloud value, the member keeps what it already
        // holds and the mirror is left alone.
        if (!found) found = ApplyCloudValue(layout, member);
        if (found) PutInMirror(layout, member, *found);
        if (raiseFieldEvents) SaveManager::OnFieldLoaded.Invoke(type, member.key);
    }
}

// Takes a non-const reference because a filter view can be walked only when it is not const.
template <class Members>
std::string MemberNamesText(Members& members) {
    std::string text;
    for (const auto& m : members) text += fmt::format("{0} - ", m.member->Name());
    return text;
}

// The write step for one store and member list (a layout's list, or a view of one).
template <class Members>
void WriteStep(RecordStore& store, const SaveClassLayout& layout, Members&& members, bool isAsync) {
    // The forwarding reference lets one body take both a layout's vector and the temporary view
    // that SaveField makes.
    const std::type_index type = layout.info->Type();
    try {
        if (State().restoreCount >= 1) {
            Engine::Log::Warning(fmt::format("Tried to save {0} while restoring. Skipping.", layout.info->FullName()));
            return;
        }
        auto database = store.databaseOfClass.find(type);
        // A store that is not open is an ordinary case, not an error: this is how synced writes
        // drop out quietly. A database without a record, checked next, is logged as an error.
        if (database == store.databaseOfClass.end() || !database->second) return;
        auto found = store.recordOfClass.find(type);
        if (found == store.recordOfClass.end() || !found->second.record) {
            Engine::Log::Error(std::string("Attempted to write to ") + store.name + " file " +
                               fmt::format("but failed because file is null. Class : {0}", layout.info->FullName()));
            return;
        }
        ClassRecord& entry = found->second;
        const auto record = entry.record;
        const bool isLocal = &store == &State().local;

        std::lock_guard lock(ReadWriteLocker());
        // Checked again under the lock, since a restore may have started or the record been
        // invalidated while this thread waited.
        if (SaveManager::IsRestoring() || !record->IsValid()) {
            Engine::Log::Warning(fmt::format("Couldn't save. IsRestoring : {0} - ", BoolText(SaveManager::IsRestoring())) +
                                 fmt::format("IsValid : {0} Members : {1}", BoolText(record->IsValid()),
                                             MemberNamesText(members)));
            return;
        }
        // A member's copy, once taken, is what the record and the mirror hold: a member equal to it
        // is skipped without making its text, one that differs is a change. After another write of
        // the record, or a failed one, the texts are compared again.
        if (!entry.CopiesHold()) entry.ForgetAll();
        // One buffer serves every class and both stores, so it may be used only while
        // ReadWriteLocker is held.
        auto& texts = State().writeTexts;
        texts.Clear();
        try {
            // The members come in key order, so the mirror and the record are each walked once.
            std::map<std::string, std::string>* mirror = nullptr;
            std::map<std::string, std::string>::iterator mirrorNext;
            for (const auto& member : members) {
                Engine::StoredValue* copy = entry.stored[member.index].get();
                const bool known = copy && copy->IsTaken();
                // An unchanged member costs just this comparison: no text is made, and neither the
                // mirror nor the record is touched.
                if (known && copy->IsCurrent()) continue;
                const std::string_view text = texts.Add(member);
                // The whole class goes to the mirror, so the cloud copy holds all of it.
                if (member.IsSynced()) {
                    // The mirror entry is created on the first synced member that needs it, so a
                    // class with only Local members gets no empty entry here.
                    if (!mirror) {
                        mirror = &State().localSaveDataDict[layout.classKey];
                        mirrorNext = mirror->begin();
                    }
                    // The position returned is where the search for the next key starts, which
                    // works only because members arrive in key order. It must also run before
                    // DropLast below, which ends the life of the text view.
                    mirrorNext = Engine::Storage::AssignInKeyOrder(*mirror, mirrorNext, member.key, text);
                }
                // Happens when there was no valid copy but the value is the same, for example on
                // the first save after a load that did not take the copy. The text is dropped, the
                // copy is taken, and the next save skips the member early.
                if (!known && record->Holds(member.key, text)) texts.DropLast();
                // Taken before the write: a write that fails marks the record, and the copies no longer count.
                if (copy) copy->Take();
            }
            // When no member changed, the database is not called at all.
            if (!texts.Empty()) {
                database->second->Write(record, texts.Changes(),
                                        isAsync ? WriteMode::Asynchronous : WriteMode::Synchronous);
                // Only a write to the synced store asks for a sync session.
                if (!isLocal) State().isSyncSessionStartRequested = true;
            }
        } catch (...) {
            // Copies taken for members that were never written would hide them from the next save.
            entry.ForgetAll();
            throw;
        }
        // Notes the revision this pass leaves behind, so that its own write is not later mistaken
        // for one made elsewhere.
        entry.revision = record->Revision();
    } catch (const std::exception& e) {
        // Failures end here and do not reach the caller, so a failing local store does not stop
        // SaveClass from trying the synced one.
        LogException(fmt::format("Could not save {0} to the {1} store", layout.info->FullName(), store.name), &e);
    }
}

// Removes the members from the local record and the mirror. The live members keep their values, so
// a later save stores them again.
void RemoveMembers(const SaveClassLayout& layout, const std::vector<SaveMember>& members) {
    const std::type_index type = layout.info->Type();
    std::lock_guard lock(ReadWriteLocker());
    auto& store = State().local;
    auto record = store.recordOfClass.find(type);
    auto database = store.databaseOfClass.find(type);
    std::vector<MemberChange> changes;
    // A change without a value stands for removing the key.
    for (const auto& member : members) changes.emplace_back(member.key, std::nullopt);
    try {
        if (record != store.recordOfClass.end() && database != store.databaseOfClass.end() &&
            record->second.record->IsValid()) {
            database->second->Write(record->second.record, changes, WriteMode::Synchronous);
        }
    } catch (const std::exception& e) {
        LogException("Could not delete from " + layout.info->FullName(), &e);
    }
    // Their mirror entries go too: saved again, they are written again whatever their copies say.
    if (record != store.recordOfClass.end())
        for (const auto& member : members) record->second.Forget(member);
    auto mirror = State().localSaveDataDict.find(layout.classKey);
    if (mirror == State().localSaveDataDict.end()) return;
    for (const auto& member : members) mirror->second.erase(member.key);
    // A class with nothing left is dropped whole rather than kept in the mirror as an empty map.
    if (mirror->second.empty()) State().localSaveDataDict.erase(mirror);
}

}  // namespace

// Gives null for a class without the save mark, which callers take as a reason to do nothing. The
// pointer leads into the cached layouts, so it must not be kept past OnDestroy or a reset, which
// clear them.
const SaveClassLayout* LayoutOf(std::type_index type) {
    auto& layouts = State().layouts;
    if (auto found = layouts.find(type); found != layouts.end()) return &found->second;
    const auto* info = Engine::StaticRegistry::Find(type);
    if (!info || !info->Has<SaveDefinitionClassAttribute>()) {
        SDKLog::Error(fmt::format("{0} is not a save class.", info ? info->FullName() : std::string(type.name())),
                      "SaveManager");
        return nullptr;
    }
    // Runs before the layout is handed out, because every load starts with LayoutOf: stored values
    // then overwrite the initial ones and not the other way round.
    ApplyInitialValues(*info);
    return &layouts.emplace(type, SaveClassLayout::Of(*info)).first->second;
}

void SaveManager::EnsureInitialValues(std::type_index type) {
    if (const auto* info = Engine::StaticRegistry::Find(type)) ApplyInitialValues(*info);
}

bool IsLogEnabled() { return State().instance && State().instance->isEnableLogs; }

// The exception may be null: the cast then gives null as well, and only the message is logged.
void LogException(const std::string& message, const std::exception* exception) {
    // A full disk is said once by the database, however many saves it fails.
    if (dynamic_cast<const Engine::Storage::OutOfSpaceError*>(exception) != nullptr) return;
    std::string text = message;
    if (exception) text += std::string(" - Exception: ") + exception->what();
    if (auto* crashMonitoring = Core::DaduzidozURE::CrashMonitoring())
        crashMonitoring->LogCustomException(std::runtime_error(text));
    SDKLog::Error(text, "LogException");
}

std::optional<std::string> ApplyCloudValue(const SaveClassLayout& layout, const SaveMember& member) {
    // Local members stay on this device, so they take nothing from the cloud.
    if (!member.IsSynced()) return std::nullopt;
    const auto& cloud = State().cachedCloudSaveData;
    auto cls = cloud.find(layout.classKey);
    if (cls == cloud.end()) return std::nullopt;
    auto value = cls->second.find(member.key);
    if (value == cls->second.end()) return std::nullopt;
    try {
        // The member is set before anything else changes. If the text does not parse, the copies
        // stay as they are and the caller gets no value.
        member.member->FromJsonText(value->second);
        // The mirror takes the cloud's text, which the next save must put right when it differs.
        for (auto* store : {&State().local, &State().synced}) {
            if (auto entry = store->recordOfClass.find(layout.info->Type()); entry != store->recordOfClass.end())
                entry->second.Forget(member);
        }
        return value->second;
    } catch (const std::exception& e) {
        LogException("Cannot load cloud save data for " + layout.classKey + "." + member.key, &e);
        return std::nullopt;
    }
}

void PutInMirror(const SaveClassLayout& layout, const SaveMember& member, const std::string& text) {
    // The mirror feeds the cloud copy, so Local members must never enter it.
    if (!member.IsSynced()) return;
    State().localSaveDataDict[layout.classKey][member.key] = text;
}

// ---- lifecycle ----

SaveManager::~SaveManager() {
    // A duplicate that Awake turned away also ends here, and must not unseat the manager in
    // charge.
    if (State().instance == this) State().instance = nullptr;
}

void SaveManager::Awake() {
    auto& state = State();
    // The first manager wins. A later one destroys itself before touching any state.
    if (state.instance && state.instance != this) {
        Engine::Destroy(this);
        return;
    }
    state.instance = this;
    auto settings = CurrentSettings();
    // Comes before the classes are loaded, because LoadMembers looks in the cached cloud data for
    // members the record lacks.
    if (settings && settings->IsActiveCloudSaveForAllSave && SaveSystemRemoteConfig::IsActiveCloudSaveForAllSave) {
        ReadCloudAtCreation();
    }
    if (settings) SDKLog::SetLogLevel(settings->LogLevel);
    state.isActiveSync = settings && !settings->SDKConfigs.SyncedStoreAppId.empty();
    if (!state.isActiveSync) {
        Engine::Log::Warning("Synced storage app id is empty. Synced storage is disabled.");
    }
    // Remembered so that a first connection to this same server does not close and reload
    // everything in OnBackendConnected.
    state.usedServerUrl = settings ? settings->SelectedKelmwickBackendServerUrl : std::string();
    {
        std::lock_guard lock(BackendConnectionLocker());
        LoadAllClasses();
    }
    SubscribeCloudController();
}

void SaveManager::Update() {
    if (State().instance != this) return;
    RunDueCloudSave();
}

void SaveManager::OnApplicationPause(bool paused) {
    if (State().instance != this || !paused || !Engine::HasFlag(autoSaveMode, AutoSaveMode::Pause)) return;
    OnBeforeSaveWhenPause.Invoke();
    // Written synchronously, so the write is not left pending when the platform suspends the
    // program.
    SaveAllClasses(false);
}

void SaveManager::OnApplicationFocus(bool focused) {
    if (State().instance != this || focused) return;
    // Set on every loss of focus, even when the auto save mode leaves out saving at that moment.
    State().isForceStartSyncSession = true;
    if (!Engine::HasFlag(autoSaveMode, AutoSaveMode::Focus)) return;
    OnBeforeSaveWhenLosingFocus.Invoke();
    SaveAllClasses(false);
}

void SaveManager::OnApplicationQuit() {
    if (State().instance != this) return;
    State().isQuitting = true;
    SendDeferredCloudSaveAtQuit();
}

void SaveManager::OnDestroy() {
    auto& state = State();
    if (state.instance != this) return;
    // Unsubscribed before the stores and dictionaries are emptied, so the controller's events no
    // longer reach a manager that is being taken apart.
    UnsubscribeCloudController();
    {
        std::scoped_lock lock(BackendConnectionLocker(), ReadWriteLocker());
        state.local.CloseAll();
        state.synced.CloseAll();
        state.cachedCloudSaveData.clear();
        state.localSaveDataDict.clear();
        state.layouts.clear();
    }
    CloudSave::ICloudStorageController::Current().Dispose();
    state.instance = nullptr;
}

// ---- loading ----

void SaveManager::LoadAllClasses() {
    auto& state = State();
    // The list is built once and kept through OnDestroy. Until it is built, SaveAllClasses finds
    // it empty and only warns.
    if (!state.saveClassListBuilt) {
        for (auto* info : Engine::StaticRegistry::ClassesWith<SaveDefinitionClassAttribute>()) {
            state.saveClassList.push_back(info->Type());
        }
        state.saveClassListBuilt = true;
    }
    // LoadClass catches a database that cannot be opened, so one broken file does not keep the
    // other classes from loading.
    for (auto type : state.saveClassList) LoadClass(type);
    OnAllClassesLoaded.Invoke();
}

void SaveManager::LoadClass(std::type_index type) {
    const auto* layout = LayoutOf(type);
    if (!layout) return;
    bool justCreated = false;
    try {
        justCreated = PrepareLocalRecord(*layout);
    } catch (const std::exception& e) {
        LogException("Could not open the local database of " + layout->info->FullName(), &e);
        return;
    }
    // Field events are off here: a whole class is announced by OnClassLoaded alone, which is not
    // raised if its database could not be opened.
    LoadMembers(*layout, layout->localList, justCreated, false);
    if (IsLogEnabled()) SDKLog::Info(fmt::format("Loaded save class : {0}", layout->info->FullName()), "LoadClass");
    OnClassLoaded.Invoke(type, justCreated);
}

void SaveManager::LoadField(std::type_index type, const std::vector<std::string>& memberNames) {
    const auto* layout = LayoutOf(type);
    if (!layout) return;
    bool justCreated = false;
    try {
        // The database is opened only if the class has no record yet. If that creates the record,
        // the named members are taken from the cloud value where there is one.
        if (!State().local.recordOfClass.count(type)) justCreated = PrepareLocalRecord(*layout);
    } catch (const std::exception& e) {
        LogException("Could not open the local database of " + layout->info->FullName(), &e);
        return;
    }
    LoadMembers(*layout, SaveClassLayout::Named(layout->localList, memberNames), justCreated, true);
}

// ---- saving ----

void SaveManager::SaveClass(std::type_index type, bool fromAllSave, bool isAsync) {
    const auto* layout = LayoutOf(type);
    if (!layout) return;
    // Raised before any member is read, so changes a handler makes to the class are part of this
    // save.
    OnBeforeSaveClass.Invoke(type);
    WriteStep(State().local, *layout, layout->localByKey, isAsync);
    WriteStep(State().synced, *layout, layout->syncedByKey, isAsync);
    if (IsLogEnabled()) SDKLog::Info(fmt::format("Saved save class : {0}", layout->info->FullName()), "SaveClass");
    // SaveAllClasses passes true and asks once at its end, so saving 20 classes makes one request
    // instead of 20.
    if (!fromAllSave) RequestCloudSave();
    OnClassSaved.Invoke(type, fromAllSave);
}

void SaveManager::SaveField(std::type_index type, bool isAsync, const std::vector<std::string>& memberNames) {
    const auto* layout = LayoutOf(type);
    if (!layout) return;
    // The names are matched against the key-ordered lists because WriteStep relies on that order.
    // Unlike SaveClass, this raises no OnBeforeSaveClass and requests no cloud save, though
    // changed synced members still reach the mirror.
    WriteStep(State().local, *layout, SaveClassLayout::NamedView(layout->localByKey, memberNames), isAsync);
    WriteStep(State().synced, *layout, SaveClassLayout::NamedView(layout->syncedByKey, memberNames), isAsync);
    if (IsLogEnabled()) {
        SDKLog::Info(fmt::format("Saved field at {0}. Field names : {1}", layout->info->FullName(),
                                 fmt::join(memberNames, ", ")),
                     "SaveField");
    }
    for (const auto& name : memberNames) OnFieldSaved.Invoke(type, name);
}

void SaveManager::SaveClassMainThread(std::type_index type) {
    // The members are read when the queued call runs on the main thread, so the save holds their
    // values at that time, not at the time of this call.
    Utilities::MainThreadDispatcher::Instance().Enqueue([type] { SaveClass(type, false, false); });
}

void SaveManager::SaveAllClasses(bool isAsync) { SaveAllClasses(isAsync, {}); }

void SaveManager::SaveAllClasses(bool isAsync, const std::vector<std::type_index>& excluded) {
    const auto& list = State().saveClassList;
    if (list.empty()) {
        SDKLog::Warning("Could not find any class with SaveDefinitionClass attribute.", "SaveAllClasses");
        return;
    }
    for (auto type : list) {
        // An excluded class is neither written nor announced; the cloud request and the final
        // event still follow.
        if (std::find(excluded.begin(), excluded.end(), type) != excluded.end()) continue;
        SaveClass(type, true, isAsync);
    }
    RequestCloudSave();
    OnAllClassesSaved.Invoke();
}

// ---- deleting ----

void SaveManager::DeleteClass(std::type_index type) {
    const auto* layout = LayoutOf(type);
    if (!layout) return;
    // localList holds the Synced members as well as the Local ones, so the whole class is covered.
    RemoveMembers(*layout, layout->localList);
    OnClassDeleted.Invoke(type);
}

void SaveManager::DeleteField(std::type_index type, const std::vector<std::string>& memberNames) {
    const auto* layout = LayoutOf(type);
    if (!layout) return;
    const auto members = SaveClassLayout::Named(layout->localList, memberNames);
    RemoveMembers(*layout, members);
    // Raised only for names that matched a member, and with the stored key, which may differ from
    // the member's name.
    for (const auto& member : members) OnFieldDeleted.Invoke(type, member.key);
}

void SaveManager::DeleteAllClasses() {
    for (auto type : State().saveClassList) DeleteClass(type);
    OnAllClassesDeleted.Invoke();
}

// ---- legacy conversion ----

void SaveManager::LoadDatabaseForLegacyConversion(std::type_index type) {
    const auto* layout = LayoutOf(type);
    if (!layout) return;
    try {
        // Opens the record without loading members, so values already placed in them by a
        // conversion are not overwritten.
        PrepareLocalRecord(*layout);
    } catch (const std::exception& e) {
        LogException("Could not open the local database of " + layout->info->FullName(), &e);
    }
}

void SaveManager::SaveClassForLegacyConversion(std::type_index type) {
    const auto* layout = LayoutOf(type);
    if (!layout) return;
    // Needs the database to be open already, otherwise WriteStep returns without writing. It
    // writes the local store only, raises no class events and requests no cloud save.
    WriteStep(State().local, *layout, layout->localByKey, false);
}

// ---- restore ----

void SaveManager::StartRestore() {
    std::lock_guard lock(RestoreLocker());
    // Restores nest, and only the outermost start is announced. The count goes up after the event,
    // so handlers of OnRestoreStarted can still save; from then on WriteStep skips every write.
    if (State().restoreCount == 0) {
        Utilities::UserUtils::CheckUserId();
        Engine::Log::Warning("Restoring has started!");
        OnRestoreStarted.Invoke();
    }
    ++State().restoreCount;
}

void SaveManager::FinishRestore() {
    std::lock_guard lock(RestoreLocker());
    // A finish without a matching start is ignored, which keeps the count from dropping below
    // zero.
    if (State().restoreCount == 0) return;
    // After two starts the first finish leaves 1 and writes stay blocked. The second reaches 0
    // before the event is raised, so its handlers can save again.
    if (--State().restoreCount == 0) {
        Engine::Log::Info("Restoring has finished!");
        OnRestoreFinished.Invoke();
    }
}

// ---- state ----

size_t SaveManager::MaxPersistentDataPathLength() {
    // The longest data folder path that still leaves room for a separator, the folder name,
    // another separator and the longest file name: 1 + 13 + 1 + 223 = 238 characters less than the
    // database's own limit.
    return Engine::Storage::SqliteConnection::MaxPathLength() - 1 - kDatabaseFolderName.size() - 1 -
           kMaxDatabaseFileName;
}

SaveManager* SaveManager::Instance() { return State().instance; }
bool SaveManager::IsRestoring() { return State().restoreCount > 0; }
bool SaveManager::IsActiveSync() { return State().isActiveSync; }
CloudSave::CloudStorageInitializeState SaveManager::CloudStorageState() { return State().cloudStorageState; }
CloudSave::CloudStorageErrorCode SaveManager::CloudStorageInitializationErrorCode() {
    return State().cloudStorageInitializationErrorCode;
}
std::map<CloudSave::CloudOperationType, CloudSave::CloudStorageErrorCode>
SaveManager::CloudStorageOperationsLastErrorCode() {
    return State().cloudStorageOperationsLastErrorCode;
}

// Returns a copy made under the lock, so the caller can walk it while saves go on changing the
// mirror.
SaveDataDictionary SaveManager::LocalSaveData() {
    std::lock_guard lock(ReadWriteLocker());
    return State().localSaveDataDict;
}

SaveDataDictionary SaveManager::CachedCloudSaveData() {
    std::lock_guard lock(ReadWriteLocker());
    return State().cachedCloudSaveData;
}

bool SaveManager::IsCloudChecked() { return State().isCloudChecked; }

void SaveManager::SetSettings(std::shared_ptr<Settings> settings) { State().settings = std::move(settings); }

std::shared_ptr<Settings> SaveManager::CurrentSettings() {
    auto& state = State();
    // Loaded on first need. Passing null to SetSettings therefore leads to a fresh load at the
    // next call.
    if (!state.settings) state.settings = Settings::LoadFromResources();
    return state.settings;
}

// ---- synced store ----

void SaveManager::OnBackendConnected(const std::string& serverUrl) {
    auto& state = State();
    if (!state.isActiveSync) return;
    std::lock_guard lock(BackendConnectionLocker());
    // A reconnection to the same server changes nothing. For another one, the stores are closed
    // and every class is loaded again under the record keys of the server now selected in the
    // settings.
    if (serverUrl != state.usedServerUrl) {
        state.usedServerUrl = serverUrl;
        // The restore spans the closing and loading, so a save triggered by a load event is
        // skipped instead of writing half-loaded classes.
        StartRestore();
        state.local.CloseAll();
        state.synced.CloseAll();
        LoadAllClasses();
        // Must come before SaveAllClasses, whose writes would all be skipped while the count is
        // above zero.
        FinishRestore();
        SaveAllClasses(false);
    }
    // The synced databases need a synchronisation service, which this system does not have: the
    // synced store stays closed and synced writes are skipped.
}

void SaveManager::OnRemoteConfigLoadingCompleted() {
    auto& state = State();
    state.syncSessionStartCooldown = SaveSystemRemoteConfig::SyncSessionStartCooldown;
    state.syncSessionStopWaitTime = SaveSystemRemoteConfig::SyncSessionStopWaitTime;
    // The total is the configured cooldown plus a random extra of up to 30: a cooldown of 60 gives
    // a value between 60 and 90.
    state.syncSessionStartTotalCooldown =
        Engine::Random::Range(state.syncSessionStartCooldown, state.syncSessionStartCooldown + 30.0f);
}

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem
