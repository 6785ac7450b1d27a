/*
 * Supplies static save classes that vary what the store has to cope with: member visibility, JSON
 * marks, storage type, key and a converter that throws. Each class names itself through FullName
 * and attaches its save attribute in DescribeClass, while the field macros give name, default and
 * member flags.
 */
#pragma once

// Save classes of the save store's tests.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem::Testing {

struct ProgressSave : Engine::StaticClass<ProgressSave> {
    static constexpr std::string_view FullName = "Tests.SaveStore.ProgressSave";
    static void DescribeClass(Engine::StaticClassInfo& info) { info.Attach(SaveDefinitionClassAttribute{}); }

    ENGINE_FIELD(int, Level, 1);
    ENGINE_FIELD(std::string, Name, "player");
    ENGINE_FIELD(std::vector<int>, Stars, std::vector<int>{});
    // Carries a Local type of its own while the class attribute sets none, so one class mixes both
    // kinds of field.
    ENGINE_FIELD(bool, DeviceOnly, false,
                 Engine::Member::Public().With(SaveFieldTypeAttribute{SaveFieldType::Local}));
    // Differs from PlainProperty only in the JsonProperty mark; hidden and renamed form the same
    // pair for non-public members, the latter under another JSON name.
    ENGINE_FIELD(int, JsonProp, 0, Engine::Member::Property().JsonProperty());
    ENGINE_FIELD(int, PlainProperty, 0, Engine::Member::Property());
    ENGINE_FIELD(int, Ignored, 0, Engine::Member::Public().JsonIgnore());
    ENGINE_FIELD(int, hidden, 0, Engine::Member::NonPublic());
    ENGINE_FIELD(int, renamed, 0, Engine::Member::NonPublic().JsonProperty("Renamed"));
};

// Device-local by default, under a key of its own.
struct KeyedSave : Engine::StaticClass<KeyedSave> {
    static constexpr std::string_view FullName = "Tests.SaveStore.KeyedSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveDefinitionClassAttribute{"CustomKey", "", SaveFieldType::Local});
    }

    ENGINE_FIELD(std::string, Consent, "unknown");
};

// Its converter refuses negative balances, as a custom converter may refuse a value.
struct NonNegativeBalance {
    static Engine::Json ToJson(int value) {
        // Only writing is checked: -1 throws here and 0 passes, while FromJson takes a negative
        // number as it stands.
        if (value < 0) throw std::invalid_argument("a balance cannot be negative");
        return value;
    }
    static int FromJson(const Engine::Json& json) { return json.get<int>(); }
};

// Puts a plain field beside one whose conversion can throw, so a test can tell the two apart after
// a failed write.
struct CheckedSave : Engine::StaticClass<CheckedSave> {
    static constexpr std::string_view FullName = "Kelmwick.DaduzidozURE.Core.SaveSystem.Testing.CheckedSave";
    static void DescribeClass(Engine::StaticClassInfo& info) { info.Attach(SaveDefinitionClassAttribute{}); }

    ENGINE_FIELD(int, Apples, 0);
    ENGINE_CONVERTED_FIELD(int, NonNegativeBalance, Balance, 0);
};

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem::Testing
