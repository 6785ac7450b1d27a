#pragma once

// Save classes of the save store's tests.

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
    ENGINE_FIELD(bool, DeviceOnly, false,
                 Engine::Member::Public().With(SaveFieldTypeAttribute{SaveFieldType::Local}));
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

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem::Testing
