// The cloud steps of the save store: the read at creation, the restore, and the cloud save requests.

#include <fmt/format.h>

#include "engine/io/Preferences.h"
#include "engine/json/Json.h"
#include "engine/json/JsonParse.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/StaticRegistry.h"
#include "engine/time/Time.h"
#include "sdk/core/cloudsave/ICloudStorageController.h"
#include "sdk/core/remoteconfig/SaveSystemRemoteConfig.h"
#include "sdk/core/savesystem/SaveManagerState.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

using namespace CloudSave;

namespace {

// Runs the cloud side of the save store as a chain of callbacks over the shared State(). A read
// initializes the controller, fetches the one cloud copy and parses it into the cache. If the copy
// is new to this installation or came from another device, its metadata is updated first, and only
// then are its values restored into the statics and the mirror. Uploads go the other way: a
// request sends the mirror as text, or waits as pending until the cooldown counted from
// lastLoadTime has passed. While the first-read flag is set, a request reads before anything is
// uploaded.
ICloudStorageController& Controller() { return ICloudStorageController::Current(); }

// Real time, whatever the time scale.
double Now() { return Engine::Time::RealtimeAsDouble(); }

// A missing preference counts as 1, so a fresh installation is on its first read until
// ClearFirstReadFlag stores 0.
bool IsFirstReadOfInstallation() { return Engine::Preferences::GetInt(SaveManager::kFirstFetchPreference, 1) == 1; }

void ClearFirstReadFlag() {
    Engine::Preferences::SetInt(SaveManager::kFirstFetchPreference, 0);
    Engine::Preferences::Save();
}

bool IsOtherDevice(const std::string& deviceId) { return deviceId != Engine::Platform::DeviceUniqueIdentifier(); }

// The device offers no cloud storage: said once when the read at creation finds it out, and no cloud
// call follows in this run.
bool IsCloudUnsupported() {
    return State().cloudStorageInitializationErrorCode == CloudStorageErrorCode::PlatformNotSupported;
}

// The cloud copy's text: an object of class keys, each an object of member keys to JSON texts.
std::string MirrorText() {
    // The caller holds ReadWriteLocker while the mirror is walked. Member values go in as strings
    // holding JSON, not as nested JSON: a member x with the text 5 in class A gives
    // {"A":{"x":"5"}}, which ParseIntoCache reads back as the same text.
    Engine::Json json = Engine::Json::object();
    for (const auto& [classKey, members] : State().localSaveDataDict) {
        Engine::Json cls = Engine::Json::object();
        for (const auto& [key, text] : members) cls[key] = text;
        json[classKey] = std::move(cls);
    }
    return Engine::ToJsonText(json);
}

// Parses the cloud copy into the cache; a malformed copy is logged and leaves the cache as it was.
bool ParseIntoCache(const std::string& data) {
    // Filled apart from the cache and moved in only at the end, so an exception halfway through
    // cannot leave a mix of old and new classes.
    SaveDataDictionary parsed;
    try {
        const auto json = Engine::ParseJson(data);
        if (!json.is_object()) throw std::invalid_argument("the cloud save data is not a JSON object");
        for (const auto& [classKey, members] : json.items()) {
            if (!members.is_object()) throw std::invalid_argument("class " + classKey + " is not a JSON object");
            auto& cls = parsed[classKey];
            for (const auto& [key, text] : members.items()) cls[key] = text.get<std::string>();
        }
    } catch (const std::exception& e) {
        LogException("Cannot parse cloud save data", &e);
        return false;
    }
    std::lock_guard lock(ReadWriteLocker());
    State().cachedCloudSaveData = std::move(parsed);
    return true;
}

void Restore() {
    SaveManager::StartRestore();
    for (auto type : State().saveClassList) {
        const auto* layout = LayoutOf(type);
        if (!layout) continue;
        // Only synced members cross devices; Local ones (consent, the temporary user id) stay.
        for (const auto& member : layout->syncedList) {
            // Locked for one member at a time, so the static and its mirror entry change together.
            // A member without a usable cloud value keeps both as they were.
            std::lock_guard lock(ReadWriteLocker());
            if (auto text = ApplyCloudValue(*layout, member)) PutInMirror(*layout, member, *text);
        }
    }
    SaveManager::FinishRestore();
}

void OnMetadataUpdated(bool success, const CloudStorageError& error) {
    if (!success) {
        SDKLog::Warning(ICloudStorageController::GetUserFriendlyErrorMessage(error.ErrorCode), "OnMetadataUpdated");
        return;
    }
    SDKLog::Info("Update metadata success", "OnMetadataUpdated");
    ClearFirstReadFlag();
    Restore();
}

void OnCloudRead(const std::string& data, const std::string& deviceId, const CloudStorageError& error) {
    // Cleared before the error check: after a failed read isCloudChecked is still false, and
    // RetryReadWhenUnchecked may start another.
    State().isCloudReadRunning = false;
    if (error.ErrorCode != CloudStorageErrorCode::None) {
        Engine::Log::Warning("Cannot load cloud save data!");
        Engine::Log::Warning(ICloudStorageController::GetUserFriendlyErrorMessage(error.ErrorCode));
        return;
    }
    State().isCloudChecked = true;
    // An empty cloud leaves the first-read flag set, so the next save request goes through
    // ReadAgain, which clears it.
    if (data.empty()) return;
    if (!ParseIntoCache(data)) return;
    // A copy this same device wrote is cached but not restored, so local values stay in force.
    if (IsFirstReadOfInstallation() || IsOtherDevice(deviceId)) {
        Controller().UpdateMetadata(SaveManager::kCloudSaveKey, OnMetadataUpdated);
    }
}

void ReadCloud() {
    State().lastLoadTime = Now();
    State().cloudStorageState = CloudStorageInitializeState::Initializing;
    State().isCloudReadRunning = true;
    Controller().Initialize([](bool success, const CloudStorageError& error) {
        auto& state = State();
        // Stored before the failure branch because IsCloudUnsupported reads it there, and later to
        // block retries and save requests.
        state.cloudStorageInitializationErrorCode = error.ErrorCode;
        if (!success) {
            state.cloudStorageState = CloudStorageInitializeState::Failed;
            state.isCloudReadRunning = false;
            if (IsCloudUnsupported())
                Engine::Log::Info("Cloud save is not offered on this platform: the saves stay on the device");
            else
                Engine::Log::Warning("Cannot initialize cloud save data! Message : " + error.Message);
            return;
        }
        state.cloudStorageState = CloudStorageInitializeState::Initialized;
        // isCloudReadRunning stays true across this second step; OnCloudRead ends it.
        Controller().LoadFromCloud(SaveManager::kCloudSaveKey, OnCloudRead);
    });
}

void ReadAgain() {
    State().lastLoadTime = Now();
    Controller().LoadFromCloud(
        SaveManager::kCloudSaveKey, [](const std::string& data, const std::string& deviceId, const CloudStorageError& error) {
            if (error.ErrorCode != CloudStorageErrorCode::None) {
                SDKLog::Error(ICloudStorageController::GetUserFriendlyErrorMessage(error.ErrorCode),
                              "LoadAllDataFromCloud");
                return;
            }
            State().isCloudChecked = true;
            if (data.empty()) {
                ClearFirstReadFlag();
                return;
            }
            // Worked out before the flag is cleared. On a first read of a copy from this same
            // device, clearing first would make both tests false and the copy would not be
            // restored.
            const bool takeOver = IsFirstReadOfInstallation() || IsOtherDevice(deviceId);
            ClearFirstReadFlag();
            if (takeOver && ParseIntoCache(data)) {
                Controller().UpdateMetadata(SaveManager::kCloudSaveKey, OnMetadataUpdated);
            }
        });
}

void OnCloudOperation(const CloudOperationEventArgs& args) {
    // Recorded on success too, and before the event, so handlers find the map already up to date.
    State().cloudStorageOperationsLastErrorCode[args.OperationType] = args.ErrorCode;
    SDKLog::Info(fmt::format("Cloud operation {0} {1}{2}{3}", Engine::ToString(args.OperationType),
                             args.Success ? "succeeded" : "failed", args.Key.empty() ? "" : " for key: " + args.Key,
                             args.Success ? "" : fmt::format(" with error: {0}", Engine::ToString(args.ErrorCode))),
                 "CloudSyncStorageController_OnCloudOperation");
    SaveManager::OnCloudOperationCompleted.Invoke(args.OperationType, args.Success, args.ErrorCode, args.Key);
}

void RetryReadWhenUnchecked() {
    const auto& state = State();
    // A read under way answers by itself: a second one would take the cloud copy over twice.
    if (state.isCloudReadRunning) return;
    if (AreCloudSwitchesOn() && !state.isCloudChecked && !IsCloudUnsupported()) ReadCloud();
}

void OnAuthenticated(bool) { RetryReadWhenUnchecked(); }

// Only the address matters, as the listener's identity: Add and Remove must pass the same one.
const int kCloudListenerKey = 0;

}  // namespace

bool AreCloudSwitchesOn() {
    auto settings = SaveManager::CurrentSettings();
    // Both the settings and the remote config must allow it; without settings the cloud counts as
    // off.
    return settings && settings->IsActiveCloudSaveForAllSave && SaveSystemRemoteConfig::IsActiveCloudSaveForAllSave;
}

void ReadCloudAtCreation() { ReadCloud(); }

void RequestCloudSave() {
    auto& state = State();
    if (!AreCloudSwitchesOn() || IsCloudUnsupported()) return;
    const double cooldown = SaveSystemRemoteConfig::CloudSaveRequestCooldown;
    // With a cooldown of 60 and a read at 100, a request at 130 is deferred and RunDueCloudSave
    // sends it from 160 on. The initial lastLoadTime lies so far back that it defers nothing.
    if (!state.isQuitting && Now() - state.lastLoadTime < cooldown) {
        // Deferred to the cooldown's end rather than dropped, so the newest state still reaches the cloud.
        state.cloudSavePending = true;
        return;
    }
    state.cloudSavePending = false;
    if (IsFirstReadOfInstallation()) {
        ReadAgain();
        if (!state.isQuitting) return;
        // A run that quits before its first read of the cloud: the read answers now, then the save
        // follows unless the read failed.
        Controller().CompletePendingOperations();
        // ReadAgain clears the flag on any successful answer, so a flag still set means the read
        // failed and the unread cloud copy must not be overwritten.
        if (IsFirstReadOfInstallation()) return;
    }
    std::string text;
    {
        std::lock_guard lock(ReadWriteLocker());
        // An empty mirror would replace the cloud copy with an empty object.
        if (state.localSaveDataDict.empty()) return;
        text = MirrorText();
    }
    state.lastLoadTime = Now();
    Controller().SaveToCloud(SaveManager::kCloudSaveKey, text, true, [](bool success, const CloudStorageError& error) {
        if (success) {
            SDKLog::Info("Saved all cached fields to cloud.", "SaveAllDataToCloud");
            return;
        }
        SDKLog::Warning(fmt::format("Could not save to cloud. Error code : {0}", Engine::ToString(error.ErrorCode)),
                        "SaveAllDataToCloud");
        // After a failed save the cloud is read again, which takes over a copy written by another
        // device and restarts the cooldown.
        ReadAgain();
    });
    // Nothing runs after the quit to deliver the answers: the save completes now.
    if (state.isQuitting) Controller().CompletePendingOperations();
}

void SendDeferredCloudSaveAtQuit() {
    // isQuitting must already be set, or the cooldown would defer the save again.
    if (State().cloudSavePending) RequestCloudSave();
}

void RunDueCloudSave() {
    auto& state = State();
    if (!state.cloudSavePending) return;
    const double cooldown = SaveSystemRemoteConfig::CloudSaveRequestCooldown;
    // The exact complement of the test in RequestCloudSave, so a due save is not put off once
    // more.
    if (Now() - state.lastLoadTime >= cooldown) RequestCloudSave();
}

void SubscribeCloudController() {
    auto& controller = Controller();
    controller.OnAuthenticated.Add(&kCloudListenerKey, "SaveManager", OnAuthenticated);
    controller.OnCloudOperation.Add(&kCloudListenerKey, "SaveManager", OnCloudOperation);
}

void UnsubscribeCloudController() {
    auto& controller = Controller();
    controller.OnAuthenticated.Remove(&kCloudListenerKey, "SaveManager");
    controller.OnCloudOperation.Remove(&kCloudListenerKey, "SaveManager");
}

void SaveManager::OnNetworkReachabilityChanged() { RetryReadWhenUnchecked(); }

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem
