/*
 * Finds or creates the player's id and backend password, which are stored encrypted in the
 * preferences, with two device storages as a further source. UserId chooses between a saved
 * temporary id and the constant one, and resolved values are cached in one UserState until a
 * reset. The pass phrases come from SecurityUtils, so the right secrets must be set before the
 * first id or password is read. The rest answers questions about the device and runs the location
 * lookup, whose answer passes from the HTTP worker to the main thread, into the save and on to the
 * waiting callbacks.
 */
#include "sdk/core/utilities/UserUtils.h"

#include <memory>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/crypto/Guid.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/io/DeviceKeyValueStorage.h"
#include "engine/io/FolderSyncBatch.h"
#include "engine/io/Preferences.h"
#include "engine/json/Json.h"
#include "engine/json/JsonParse.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/MainThreadDispatcher.h"
#include "sdk/core/utilities/SDKLog.h"
#include "sdk/core/utilities/SecurityUtils.h"
#include "sdk/core/utilities/UserUtilsSave.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {

namespace {

// The two legacy entries differ in form: the id under this key is already encrypted and is copied
// as it is, while the legacy password is plain text and is encrypted when moved.
constexpr const char* kLegacyUserIdKey = "UserId";
constexpr const char* kLegacyPasswordKey = "UserPassword";
constexpr const char* kEncryptedUserIdKey = "DaduzidozURE_EncryptedUserID";
constexpr const char* kEncryptedPasswordKey = "KelmBackend_UserPassword";
// Spelled like the legacy preference keys, but these name entries in the device storages, so
// deleting a legacy preference does not touch them.
constexpr const char* kStorageUserIdKey = "UserId";
constexpr const char* kStoragePasswordKey = "UserPassword";
constexpr double kLocationTimeoutSeconds = 3.0;
constexpr size_t kPasswordLength = 24;
constexpr std::string_view kPasswordAlphabet = "0123456789abcdefghijklmnopqrstuvwxABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Decides what RequestLocationInfo does: Running makes a caller wait, Done answers from the save,
// and NotStarted and Failed both start a request.
enum class LookupState { NotStarted, Running, Done, Failed };

using LocationCallback = std::function<void(bool, std::optional<std::string>)>;

struct UserState {
    // No value means not resolved yet in this run; the first call of ConstantUserId or
    // UserPassword fills its field.
    std::optional<std::string> constantUserId;
    std::optional<std::string> userPassword;
    std::string advertisingId;
    bool limitAdTracking = false;
    std::optional<bool> notificationStatus;
    LookupState lookupState = LookupState::NotStarted;
    std::vector<LocationCallback> locationCallbacks;
    uint64_t lookupGeneration = 0;  // answers of a lookup started before a reset are dropped
};

UserState& State() {
    static UserState state;
    return state;
}

// Kept out of UserState, so ResetState does not destroy the client while a request is under way.
Engine::HttpClient& Http() {
    static Engine::HttpClient client;
    return client;
}

// The counter has to survive the reset, since a fresh state would start at 0 again. For example, a
// lookup started at generation 0 is followed by a reset to 1; its late answer still carries 0, and
// FinishLookup ignores it. Callbacks waiting at the reset are dropped without being called.
void ResetState() {
    const uint64_t generation = State().lookupGeneration + 1;
    State() = UserState{};
    State().lookupGeneration = generation;
}

const bool registered = Engine::Resettables::Register("Kelmwick.DaduzidozURE.Core.Utilities.UserUtils", [] {
    ResetState();
    UserUtils::OnUserIdChangedTempToConstant.Clear();
    UserUtils::OnLocationInfoRequested.Clear();
});

// Fetched on each use instead of being kept, so secrets set later apply to the next call.
const std::string& UserIdPassPhrase() { return SecurityUtils::Secrets().userIdPassPhrase; }
const std::string& PasswordPassPhrase() { return SecurityUtils::Secrets().userPasswordPassPhrase; }

void SaveUserUtils() { SaveSystem::SaveManager::SaveClass<UserUtilsSave>(); }

void EnsureLoaded() { SaveSystem::SaveManager::EnsureInitialValues<UserUtilsSave>(); }

// A failed read and a missing value both come back as empty text; only the failure is logged.
std::string ReadStorage(Engine::DeviceKeyValueStorage& storage, const char* key) {
    auto value = storage.GetString(key);
    if (!value) {
        SDKLog::Error("Could not read " + std::string(key) + " from storage: " + value.Error(), "GetUserIdFromStorage");
        return "";
    }
    return value.Value().value_or("");
}

void LogStorageWriteFailure(const char* key, const std::string& error) {
    SDKLog::Error("Could not write " + std::string(key) + " to storage: " + error, "SetUserIdToStorage");
}

bool WriteStorage(Engine::DeviceKeyValueStorage& storage, const char* key, const std::string& value) {
    auto written = storage.SetString(key, value);
    // Synchronize runs only after a successful SetString, so the logged error is that of the first
    // step that failed.
    if (written) written = storage.Synchronize();
    if (!written) LogStorageWriteFailure(key, written.Error());
    return written.IsOk();
}

// Whether at least one storage now holds the value durably. Both are written before their folder is
// synced, once for the two.
bool WriteStorages(const char* key, const std::string& value) {
    Engine::FolderSyncBatch batch;
    bool stored = false;
    for (const auto& storage : {Engine::DeviceKeyValueStorage::BackedUp(), Engine::DeviceKeyValueStorage::Keychain()}) {
        // The write stands to the left of the || on purpose: the other way round, a success in the
        // first storage would skip the second.
        stored = WriteStorage(*storage, key, value) || stored;
    }
    // When the folder sync fails, neither value counts as durable, even if both writes succeeded.
    if (const Engine::IoStatus synced = batch.Close(); !synced) {
        LogStorageWriteFailure(key, synced.Error());
        return false;
    }
    return stored;
}

// The value of either storage; one found in only one of them is copied to the other.
std::string ReadStorages(const char* key) {
    auto backedUp = Engine::DeviceKeyValueStorage::BackedUp();
    auto keychain = Engine::DeviceKeyValueStorage::Keychain();
    const std::string fromBackedUp = ReadStorage(*backedUp, key);
    const std::string fromKeychain = ReadStorage(*keychain, key);
    if (!fromBackedUp.empty() && fromKeychain.empty()) {
        WriteStorage(*keychain, key, fromBackedUp);
    } else if (fromBackedUp.empty() && !fromKeychain.empty()) {
        WriteStorage(*backedUp, key, fromKeychain);
    }
    // When the two storages hold different values, the backed-up one wins and neither is changed.
    return fromBackedUp.empty() ? fromKeychain : fromBackedUp;
}

std::string CreateConstantUserId() {
    EnsureLoaded();
    const std::string& temp = UserUtilsSave::TempUserId.Get();
    // A temporary id already handed out becomes the constant one, so the player keeps it; UserId
    // then finds the two equal and marks the id as checked.
    const std::string id = temp.empty() ? Engine::Crypto::Guid::NewGuid() : temp;
    const std::string encrypted = SecurityUtils::Encrypt(id, UserIdPassPhrase());
    Engine::Preferences::SetString(kEncryptedUserIdKey, encrypted);
    // Preferences that lack the id take it from the storages, so while one of them holds it the
    // preferences can wait for their next save (the quit's at the latest): one write fewer at start.
    if (!WriteStorages(kStorageUserIdKey, encrypted)) Engine::Preferences::Save();
    return id;
}

void FinishLookup(uint64_t generation, LookupState state, bool gdprApplies, std::optional<std::string> country) {
    auto& user = State();
    if (generation != user.lookupGeneration) return;
    user.lookupState = state;
    // The state is set and the list emptied before any callback runs, because a callback may call
    // RequestLocationInfo again, which appends to the list and, after a failure, starts a new
    // lookup. Looping over the member itself would then use invalid iterators.
    auto callbacks = std::move(user.locationCallbacks);
    user.locationCallbacks.clear();
    for (auto& callback : callbacks) {
        if (callback) callback(gdprApplies, country);
    }
    // Raised after the callbacks and for failures too, which report false and no country.
    UserUtils::OnLocationInfoRequested.Invoke(gdprApplies, country);
}

void OnLocationAnswer(uint64_t generation, const Engine::HttpResponse& response) {
    // A server error's page is no answer, whatever its body says.
    if (!response.Succeeded()) {
        SDKLog::Error("Location lookup failed: " + response.error, "StartRequestLocationInfo");
        FinishLookup(generation, LookupState::Failed, false, std::nullopt);
        return;
    }
    if (response.body.empty()) {
        FinishLookup(generation, LookupState::Failed, false, std::nullopt);
        return;
    }
    KWResponse answer;
    try {
        const auto json = Engine::ParseJson(response.body);
        if (!json.is_object()) throw std::invalid_argument("the answer is not a JSON object");
        // An absent field keeps the default of KWResponse, and a null country counts as absent. A
        // value of the wrong type throws, which fails the whole lookup.
        if (json.contains("gdpr_applies")) answer.gdpr_applies = json.at("gdpr_applies").get<bool>();
        if (json.contains("country_code") && !json.at("country_code").is_null()) {
            answer.country_code = json.at("country_code").get<std::string>();
        }
    } catch (const std::exception& e) {
        // An answer that cannot be read is a failed lookup: the next request asks again.
        SDKLog::Error(std::string("Could not read the location answer: ") + e.what(), "StartRequestLocationInfo");
        FinishLookup(generation, LookupState::Failed, false, std::nullopt);
        return;
    }
    EnsureLoaded();
    UserUtilsSave::GdprApplies = answer.gdpr_applies;
    UserUtilsSave::CountryCode = answer.country_code;
    // The save is filled before the state becomes Done, since from then on RequestLocationInfo
    // answers from these fields.
    SaveUserUtils();
    FinishLookup(generation, LookupState::Done, answer.gdpr_applies, answer.country_code);
}

void StartLocationLookup() {
    auto& user = State();
    user.lookupState = LookupState::Running;
    // Captured now and carried with the answer, so that FinishLookup can tell whether a reset came
    // in between.
    const uint64_t generation = user.lookupGeneration;
    auto settings = SaveSystem::SaveManager::CurrentSettings();
    const std::string url = settings ? settings->SDKConfigs.GDPRLocationUrl : std::string();
    if (url.empty()) {
        SDKLog::Warning("The settings hold no GDPR location address.", "StartRequestLocationInfo");
        // This ends the lookup within the call, so the callback can run before RequestLocationInfo
        // returns.
        FinishLookup(generation, LookupState::Failed, false, std::nullopt);
        return;
    }
    MainThreadDispatcher::Instance();  // exists before the answer arrives from the worker thread
    Http().SendAsync(Engine::HttpRequest::Get(url, kLocationTimeoutSeconds),
                     [generation](const Engine::HttpResponse& response) {
                         // The response is copied into the posted task, which runs after the
                         // worker's callback may have returned.
                         MainThreadDispatcher::Post([generation, response] { OnLocationAnswer(generation, response); });
                     });
}

}  // namespace

// Answers with the temporary id until the id is checked, then with the constant one. On a device
// that stores no id, the first call creates and saves a temporary id; the second makes
// ConstantUserId adopt it, finds both equal and sets the flag; the third answers with the constant
// id, which is the same text. If an older constant id exists, the two differ and the temporary one
// stays in use until CheckUserId.
std::string UserUtils::UserId() {
    EnsureLoaded();
    if (UserUtilsSave::IsCheckedUserId) return ConstantUserId();
    if (UserUtilsSave::TempUserId.Get().empty()) {
        UserUtilsSave::TempUserId = Engine::Crypto::Guid::NewGuid();
        SaveUserUtils();
        return UserUtilsSave::TempUserId;
    }
    if (UserUtilsSave::TempUserId.Get() == ConstantUserId()) {
        UserUtilsSave::IsCheckedUserId = true;
        SaveUserUtils();
    }
    return UserUtilsSave::TempUserId;
}

// Looks in the cache, the legacy preference, the encrypted preference and the storages, in that
// order, and creates an id only if all are empty. Every outcome is cached, including the unstored
// id used after a failed decryption, so the answer stays the same until the cache is reset.
std::string UserUtils::ConstantUserId() {
    auto& user = State();
    if (user.constantUserId) return *user.constantUserId;

    std::string encrypted;
    bool fromPreference = false;
    const std::string legacy = Engine::Preferences::GetString(kLegacyUserIdKey);
    if (!legacy.empty()) {
        encrypted = legacy;
        Engine::Preferences::SetString(kEncryptedUserIdKey, legacy);
        SaveUserUtils();
        WriteStorages(kStorageUserIdKey, legacy);
        // Deleted only after the new preference and the storages were written; the single Save
        // below then covers both the new key and the removal.
        Engine::Preferences::DeleteKey(kLegacyUserIdKey);
        Engine::Preferences::Save();
    } else {
        encrypted = EncryptedUserId();
        fromPreference = !encrypted.empty();
    }
    if (encrypted.empty()) {
        encrypted = ReadStorages(kStorageUserIdKey);
        if (encrypted.empty()) {
            user.constantUserId = CreateConstantUserId();
            return *user.constantUserId;
        }
        // No Save is needed here: a storage still holds the id, so if this change is lost the next
        // run finds it there again.
        Engine::Preferences::SetString(kEncryptedUserIdKey, encrypted);
    }
    auto id = SecurityUtils::Decrypt(encrypted, UserIdPassPhrase());
    if (!id || id->empty()) {
        // Never overwritten: a later run with the right pass phrase still finds the player's id and saves.
        SDKLog::Error("The stored user id cannot be decrypted; it is left as it is and this run uses a new id "
                      "that is not stored.",
                      "ConstantUserId");
        user.constantUserId = Engine::Crypto::Guid::NewGuid();
        return *user.constantUserId;
    }
    // Refreshes the storages from the preference, but only once the text has proved readable. The
    // other sources need no such step: a legacy id was written above, and ReadStorages fills
    // whichever storage was empty.
    if (fromPreference) WriteStorages(kStorageUserIdKey, encrypted);
    user.constantUserId = *id;
    return *id;
}

void UserUtils::CheckUserId() {
    EnsureLoaded();
    if (UserUtilsSave::IsCheckedUserId) return;
    // Set and saved before the event, so a listener that calls UserId already gets the constant
    // id. The flag also limits the event to the first call. UserId sets the same flag without
    // raising it, because there the two ids are equal and nothing changes for listeners.
    UserUtilsSave::IsCheckedUserId = true;
    SaveUserUtils();
    OnUserIdChangedTempToConstant.Invoke();
}

bool UserUtils::IsOldUserUsingTempUserId() {
    EnsureLoaded();
    // Tells only that the flag is not set, which also holds for a new player until UserId has
    // found both ids equal.
    return !UserUtilsSave::IsCheckedUserId;
}

// Tries the cache, the plain legacy preference, the encrypted preference and the storages before
// creating a password.
std::string UserUtils::UserPassword() {
    auto& user = State();
    if (user.userPassword) return *user.userPassword;
    const std::string legacy = Engine::Preferences::GetString(kLegacyPasswordKey);
    if (!legacy.empty()) {
        Engine::Preferences::SetString(kEncryptedPasswordKey, SecurityUtils::Encrypt(legacy, PasswordPassPhrase()));
        Engine::Preferences::DeleteKey(kLegacyPasswordKey);
        Engine::Preferences::Save();
        user.userPassword = legacy;
        return legacy;
    }
    bool unreadable = false;
    // Both sources are read before the loop starts, the preference being tried first; if it cannot
    // be decrypted, the storages' text still gets its chance.
    for (const std::string& encrypted : {EncryptedUserPassword(), ReadStorages(kStoragePasswordKey)}) {
        // Empty text means nothing is stored and does not set unreadable, so a first run may store
        // its new password.
        if (encrypted.empty()) continue;
        if (auto password = SecurityUtils::Decrypt(encrypted, PasswordPassPhrase()); password && !password->empty()) {
            user.userPassword = *password;
            return *password;
        }
        SDKLog::Error("A stored backend password cannot be decrypted; it is left as it is.", "UserPassword");
        unreadable = true;
    }
    const std::string created = Engine::Crypto::SecureRandom::RandomString(kPasswordLength, kPasswordAlphabet);
    // Stored only where nothing is stored yet, so a later run with the right pass phrase reads the old one.
    if (!unreadable) {
        Engine::Preferences::SetString(kEncryptedPasswordKey, SecurityUtils::Encrypt(created, PasswordPassPhrase()));
        Engine::Preferences::Save();
    }
    // Cached even when it was not stored, so the whole run uses one password.
    user.userPassword = created;
    return created;
}

// Replaces the pair in the preferences, both storages and the cache, so ConstantUserId and
// UserPassword answer with the new values at once, without decrypting.
void UserUtils::SetUserIdAndPassword(const std::string& userId, const std::string& password) {
    const std::string encryptedId = SecurityUtils::Encrypt(userId, UserIdPassPhrase());
    const std::string encryptedPassword = SecurityUtils::Encrypt(password, PasswordPassPhrase());
    Engine::Preferences::SetString(kEncryptedUserIdKey, encryptedId);
    Engine::Preferences::SetString(kEncryptedPasswordKey, encryptedPassword);
    WriteStorages(kStorageUserIdKey, encryptedId);
    WriteStorages(kStoragePasswordKey, encryptedPassword);
    Engine::Preferences::Save();
    State().constantUserId = userId;
    State().userPassword = password;
}

void UserUtils::ResetUserIdAndPassword() {
    for (const auto& storage : {Engine::DeviceKeyValueStorage::Keychain(), Engine::DeviceKeyValueStorage::BackedUp()}) {
        for (const char* key : {kStorageUserIdKey, kStoragePasswordKey}) {
            // A failure is logged and the loop goes on, so trouble with one key or storage does
            // not keep the others from being cleared.
            if (auto s = storage->DeleteKey(key); !s) SDKLog::Error(s.Error(), "ResetUserIdAndPassword");
        }
        if (auto s = storage->Synchronize(); !s) SDKLog::Error(s.Error(), "ResetUserIdAndPassword");
    }
    // Removes every preference of the game, not just the id and password. This includes the legacy
    // keys, from which the old values would otherwise be taken up again.
    Engine::Preferences::DeleteAll();
    Engine::Preferences::Save();
    // Without this the cached pair would go on being returned; now the next call resolves it anew.
    State().constantUserId.reset();
    State().userPassword.reset();
}

std::string UserUtils::GetLocaleLanguage() { return Engine::Platform::LocaleLanguage(); }

std::string UserUtils::GetLocaleCountry() { return Engine::Platform::LocaleCountry(); }

// The flag passed on is the limit, the opposite of tracking enabled. With no answer, or with
// tracking off, the callback gets the empty GUID and true. The state is updated first, so
// AdvertisingId and LimitAdTracking already agree inside the callback.
void UserUtils::GetAdvertisingId(const std::function<void(const std::string&, bool)>& callback) {
    Engine::Platform::RequestAdvertisingId([callback](std::optional<Engine::AdvertisingIdAnswer> answer) {
        std::string id(Engine::Crypto::Guid::kEmpty);
        bool trackingEnabled = false;
        if (!answer) {
            SDKLog::Error("[IdfaHelper.RequestAdvertisingId] appInfo NULL trying to get advertising id and tracking",
                          "IdfaHelperAndroid");
        } else if (answer->trackingEnabled) {
            id = answer->id;
            trackingEnabled = true;
        }
        State().advertisingId = id;
        State().limitAdTracking = !trackingEnabled;
        if (callback) callback(id, State().limitAdTracking);
    });
}

std::string UserUtils::AdvertisingId() { return State().advertisingId; }

bool UserUtils::LimitAdTracking() { return State().limitAdTracking; }

IDFAStatus UserUtils::GetIDFAStatus() { return IDFAStatus::NotDetermined; }

std::string UserUtils::GetVendorId() { return ""; }

// Calls back before it returns, and keeps the answer for NotificationStatus, which holds no value
// until this has run.
void UserUtils::GetNotificationStatus(const std::function<void(bool)>& callback) {
    const bool allowed = Engine::Platform::AreNotificationsEnabled();
    State().notificationStatus = allowed;
    if (callback) callback(allowed);
}

std::optional<bool> UserUtils::NotificationStatus() { return State().notificationStatus; }

void UserUtils::RequestLocationInfo(const std::function<void(bool, std::optional<std::string>)>& callback) {
    auto& user = State();
    switch (user.lookupState) {
        case LookupState::Done:
            EnsureLoaded();
            if (callback) callback(UserUtilsSave::GdprApplies, UserUtilsSave::CountryCode.Get());
            return;
        case LookupState::Running:
            user.locationCallbacks.push_back(callback);
            return;
        case LookupState::NotStarted:
        case LookupState::Failed:
            // Queued before the start, because a lookup without an address finishes inside
            // StartLocationLookup and would miss a callback added afterwards.
            user.locationCallbacks.push_back(callback);
            StartLocationLookup();
            return;
    }
}

// The text as stored, still encrypted; ConstantUserId takes an empty result to mean that the
// preferences hold no id.
std::string UserUtils::EncryptedUserId() { return Engine::Preferences::GetString(kEncryptedUserIdKey); }

std::string UserUtils::EncryptedUserPassword() { return Engine::Preferences::GetString(kEncryptedPasswordKey); }

// Clears only what is held in memory. Stored ids and passwords stay, and so do the event
// listeners, which the registered reset clears as well.
void UserUtils::CleanUp() { ResetState(); }

}  // namespace Kelmwick::DaduzidozURE::Core::Utilities
