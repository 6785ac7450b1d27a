/*
 * Moves service texts into static configuration fields and tells listeners through events what
 * arrived. The constructor collects the fields; SetValues then writes all of them, while the
 * key-based calls write one. Both ways end in Apply, which alone writes a field or reports a
 * refusal. A derived platform supplies the service value for a key and starts its fetch from the
 * ready hook. SetValues does nothing once IsLoadingCompleted is set, and the A/B and store data
 * are read from fields, so those must be written first.
 */
#include "sdk/core/remoteconfig/RemoteConfigPlatformBase.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <set>
#include <utility>

#include "engine/json/JsonParse.h"
#include "engine/log/Log.h"
#include "engine/reflect/StaticRegistry.h"
#include "engine/time/Time.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/panels/AdminPanel.h"
#include "sdk/core/remoteconfig/ABRemoteConfigs.h"
#include "sdk/core/remoteconfig/ABTestData.h"
#include "sdk/core/remoteconfig/RemoteConfigDefinitionClassAttribute.h"
#include "sdk/core/remoteconfig/RemoteConfigValueConverter.h"
#include "sdk/core/remoteconfig/RemoteValueRule.h"
#include "sdk/core/remoteconfig/StoreRemoteConfigs.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::RemoteConfig {

namespace {

// A value as the error line shows it: a huge text only by its start and length.
std::string Excerpt(std::string_view text) {
    // A text of 60 is shown whole; one of 200 is shown as its first 60 followed by "... (200
    // characters)".
    constexpr std::size_t kShown = 60;
    if (text.size() <= kShown) return std::string(text);
    return fmt::format("{}... ({} characters)", text.substr(0, kShown), text.size());
}

}  // namespace

RemoteConfigPlatformBase::RemoteConfigPlatformBase(Engine::Component* monoHandler,
                                                   std::shared_ptr<Core::Settings> settings)
    : PlatformBase(monoHandler, std::move(settings)) {
    // Taken before the fields are collected, so the reported fetch time includes that work.
    appOpenTime_ = Engine::Time::RealtimeAsDouble();
    CollectFields();
}

// Fills two lists in the same order: allFields_ with every public member, and
// PublicStaticFieldInfos with the first member of each name.
void RemoteConfigPlatformBase::CollectFields() {
    // The SDK's own classes are touched here so that they are listed whatever the link pulled in.
    Engine::EnsureRegistered<ABRemoteConfigs, StoreRemoteConfigs>();
    std::set<std::string, std::less<>> names;
    for (auto* info : Engine::StaticRegistry::ClassesWith<RemoteConfigDefinitionClassAttribute>()) {
        for (auto* member : info->Members()) {
            if (!member->IsPublic()) continue;
            allFields_.push_back(member);
            // The insert succeeds only for a name not seen before, which is what makes the first
            // class win.
            if (names.insert(member->Name()).second) PublicStaticFieldInfos.push_back(member);
        }
    }
}

// Returns null for an unknown or non-public name, so callers must check. A duplicate resolves to
// the field that SetValues writes.
Engine::StaticMember* RemoteConfigPlatformBase::FindField(std::string_view name) const {
    for (auto* field : PublicStaticFieldInfos)
        if (field->Name() == name) return field;
    return nullptr;
}

void RemoteConfigPlatformBase::SetUserProperties(bool, int64_t, const std::string&) {}

void RemoteConfigPlatformBase::SetIsReadyToFetch(std::string_view conversionDataKey) {
    SDKLog::Info(fmt::format("Updated IsReadyToFetch to {}", "True"), "SetIsReadyToFetch");
    // The flag tells "never called" from "called with an empty key"; without it a first call with
    // an empty key would be taken as unchanged.
    if (hasReadyKey_ && readyKey_ == conversionDataKey) {
        SDKLog::Debug("The conversion data did not change; no new fetch.", "SetIsReadyToFetch");
        return;
    }
    // The key is stored before the hook runs, so a call that comes back here with the same key
    // during the hook returns early.
    hasReadyKey_ = true;
    readyKey_ = std::string(conversionDataKey);
    IsReadyToFetch = true;
    OnIsReadyToFetchedSet();
}

std::map<std::string, std::string> RemoteConfigPlatformBase::GetDefaultValuesDictionary() const {
    std::map<std::string, std::string> defaults;
    for (const auto* field : allFields_) {
        // The first field wins here too, so the default sent for a key belongs to the field that
        // later receives its value.
        if (defaults.contains(field->Name())) {
            SDKLog::Error("Remote config has duplicate field named -> " + field->Name(), "GetDefaultValuesDictionary");
            continue;
        }
        defaults.emplace(field->Name(), RemoteConfigValueConverter::DefaultText(*field));
    }
    return defaults;
}

void RemoteConfigPlatformBase::SetValues() {
    SDKLog::Info("Setting remote config values triggered.", "SetValues");
    if (IsLoadingCompleted) {
        SDKLog::Info("Canceling set values due to already completed loading screen.", "SetValues");
        return;
    }
    for (auto* field : PublicStaticFieldInfos) SetValue(*field);
    // Runs after the loop because it reads the A/B fields that the loop has just written.
    UpdateUserAbConfigs();
}

// A conversion that throws and one that returns nothing both leave `converted` empty, and Apply
// turns either into the same refusal.
void RemoteConfigPlatformBase::SetValue(Engine::StaticMember& field) {
    const Engine::RemoteConfigValue value = GetServiceValue(field.Name());
    std::optional<Engine::Json> converted;
    try {
        converted = RemoteConfigValueConverter::Convert(field.Type(), value);
    } catch (const std::exception&) {
        // Refused below with the value and what the key accepts.
    }
    Apply(field, converted, value.StringValue(), "SetValue");
}

bool RemoteConfigPlatformBase::Apply(Engine::StaticMember& field,
                                     const std::optional<Engine::Json>& converted, std::string_view shown,
                                     std::string_view tag) {
    if (converted && RemoteValueRule::Admits(field, *converted)) {
        try {
            field.FromJson(*converted);
            // Forgets the earlier refusal, so "many", then "3", then "many" again logs two errors
            // instead of one.
            refusedTexts_.erase(field.Name());
            return true;
        } catch (const std::exception&) {
            // An admitted value always converts; should one not, it is refused like any other.
        }
    }
    // The same value read again (the activation a run starts with, then the fetch) is said once.
    const auto [refused, fresh] = refusedTexts_.try_emplace(field.Name(), shown);
    // A key without an entry is stored by try_emplace and logged. A known key is silent for the
    // same text and logged again for a different one.
    if (!fresh && refused->second == shown) return false;
    refused->second = std::string(shown);
    SDKLog::Error(fmt::format("Remote config key \"{}\": the value \"{}\" is not {}; keeping \"{}\"",
                              field.Name(), Excerpt(shown), RemoteValueRule::Describe(field),
                              Excerpt(RemoteConfigValueConverter::DefaultText(field))),
                  std::string(tag));
    return false;
}

void RemoteConfigPlatformBase::TrySetValueFromRemote(const std::string& key) {
    if (key.empty()) {
        SDKLog::Error("Key can not be null or empty", "TrySetValueFromRemote");
        return;
    }
    Engine::StaticMember* field = FindField(key);
    if (field == nullptr) {
        SDKLog::Error("Given key couldn't be found. Key: " + key, "TrySetValueFromRemote");
        return;
    }
    SetValue(*field);
}

void RemoteConfigPlatformBase::TrySetValue(const std::string& key, const Engine::Json& value) {
    if (key.empty()) {
        SDKLog::Error("Key can not be null or empty", "TrySetValue");
        return;
    }
    Engine::StaticMember* field = FindField(key);
    if (field == nullptr) {
        SDKLog::Error("Given key couldn't be found. Key: " + key, "TrySetValue");
        return;
    }
    // The value is already JSON, so it skips Convert. Building it in place makes even a JSON null
    // count as present, which leaves the decision to the rule check. A string is shown without its
    // JSON quotes.
    Apply(*field, std::optional<Engine::Json>(std::in_place, value),
          value.is_string() ? value.get<std::string>() : Engine::ToJsonText(value), "TrySetValue");
}

bool RemoteConfigPlatformBase::TryGetValue(const std::string& key, const Engine::Json& defaultValue,
                                           Engine::Json& value) {
    // Set first, so the output is defined on every failing return.
    value = defaultValue;
    if (key.empty()) {
        SDKLog::Error("Key can not be null or empty", "TryGetValue");
        return false;
    }
    const Engine::StaticMember* field = FindField(key);
    if (field == nullptr) {
        SDKLog::Error("Given key couldn't be found. Key: " + key, "TryGetValue");
        return false;
    }
    value = field->ToJson();
    return true;
}

// Builds the list aside and swaps it in at the end, so a repeated run replaces the old tests
// instead of adding to them.
void RemoteConfigPlatformBase::UpdateUserAbConfigs() {
    std::vector<UserABConfigData> list;
    // Slots are read in numeric order and may have gaps; a missing, empty or invalid slot is
    // skipped without ending the loop.
    for (int i = 1; i <= 10; ++i) {
        const std::string key = fmt::format("ABTestConfig{}", i);
        const Engine::StaticMember* field = ABRemoteConfigs::Descriptor().FindMember(key);
        if (field == nullptr) continue;
        const Engine::Json json = field->ToJson();
        const std::string text = json.is_string() ? json.get<std::string>() : std::string();
        if (text.empty()) continue;
        auto test = ABTestData::TryParse(text);
        if (!test) {
            Engine::Log::Error("Given ABTestConfig json is not valid. Please check your configuration! -> " + key + "-" +
                               text);
            continue;
        }
        list.push_back({PlatformID(), test->is_for_new_user, test->test_id, test->test_name, test->test_variant,
                        std::string(), false});
        // The panel may be absent; the test is in the list either way.
        if (auto* panel = Core::DaduzidozURE::AdminPanel()) {
            panel->AddAdminPanelItemWithLineItem("AB Test Name: " + test->test_name,
                                                 fmt::format("Test Id: {0} - Variant: {1}", test->test_id, test->test_variant));
        }
    }
    UserAbConfigDataList = std::move(list);
    // Raised even when no test was found, so listeners also learn that the list is now empty.
    UserABDataUpdated();
}

void RemoteConfigPlatformBase::UpdateStoreInfo() {
    const std::string& text = StoreRemoteConfigs::StoreInfoConfig.Get();
    // An empty text means that no remote layout is set, which is no error and raises no event.
    if (text.empty()) return;
    Engine::Json layout;
    try {
        layout = Engine::ParseJson(text);
        // Valid JSON such as "[]" is refused too; throwing here sends it through the same error
        // line as a parse failure.
        if (!layout.is_object()) throw std::invalid_argument("the store layout is not a JSON object");
    } catch (const std::exception& e) {
        SDKLog::Error(fmt::format("Invalid StoreInfoConfig. Exception: {}", e.what()), "UpdateStoreInfo");
        return;
    }
    SDKLog::Info(fmt::format("Updated StoreInfo. Source: {}", Engine::ToString(StoreInfoSource::RemoteConfig)),
                 "UpdateStoreInfo");
    // The layout is a local passed by reference, so a handler that needs it after the call must
    // copy it.
    OnStoreInfoUpdated.Invoke(layout, std::string(), StoreInfoSource::RemoteConfig);
}

void RemoteConfigPlatformBase::InitializeFinished() {
    // Set before the base call, so that whatever that call triggers already finds the start time.
    fetchStartTime_ = Engine::Time::RealtimeAsDouble();
    PlatformBase::InitializeFinished();
}

void RemoteConfigPlatformBase::RemoteFetched() {
    // Set before the event, so handlers that read the flag find it true.
    IsRemoteFetched = true;
    totalFetchTime_ = Engine::Time::RealtimeAsDouble() - appOpenTime_;
    // The first argument is true while loading is still open. The time runs from creation: created
    // at 2.0 and fetched at 5.5 gives 3.5.
    OnRemoteFetched.Invoke(!IsLoadingCompleted, static_cast<float>(totalFetchTime_));
}

void RemoteConfigPlatformBase::UserABDataUpdated() { OnUserABDataUpdated.Invoke(); }

}  // namespace Kelmwick::DaduzidozURE::Core::RemoteConfig
