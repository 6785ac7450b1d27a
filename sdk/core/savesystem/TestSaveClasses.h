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

    static inline Engine::StaticField<int> Level{Descriptor(), "Level", 1};
    static inline Engine::StaticField<std::string> Name{Descriptor(), "Name", "player"};
    static inline Engine::StaticField<std::vector<int>> Stars{Descriptor(), "Stars", std::vector<int>{}};
    static inline Engine::StaticField<bool> DeviceOnly{
        Descriptor(), "DeviceOnly", false, Engine::Member::Public().With(SaveFieldTypeAttribute{SaveFieldType::Local})};
    static inline Engine::StaticField<int> JsonProp{Descriptor(), "JsonProp", 0,
                                                    Engine::Member::Property().JsonProperty()};
    static inline Engine::StaticField<int> PlainProperty{Descriptor(), "PlainProperty", 0, Engine::Member::Property()};
    static inline Engine::StaticField<int> Ignored{Descriptor(), "Ignored", 0, Engine::Member::Public().JsonIgnore()};
    static inline Engine::StaticField<int> hidden{Descriptor(), "hidden", 0, Engine::Member::NonPublic()};
    static inline Engine::StaticField<int> renamed{Descriptor(), "renamed", 0,
                                                   Engine::Member::NonPublic().JsonProperty("Renamed")};
};

// Device-local by default, under a key of its own.
struct KeyedSave : Engine::StaticClass<KeyedSave> {
    static constexpr std::string_view FullName = "Tests.SaveStore.KeyedSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveDefinitionClassAttribute{"CustomKey", "", SaveFieldType::Local});
    }

    static inline Engine::StaticField<std::string> Consent{Descriptor(), "Consent", "unknown"};
};

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem::Testing
