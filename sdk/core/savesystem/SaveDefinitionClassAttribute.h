#pragma once

#include <functional>
#include <string>

#include "engine/reflect/EnumMacro.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

// Synced members go to the local store, the synced store and the cloud copy; Local members stay on
// this device.
ENGINE_ENUM(SaveFieldType, int, (Synced, 0), (Local, 1))

// The mark of a save class (attached in its DescribeClass).
struct SaveDefinitionClassAttribute {
    std::string CustomKeyName;  // empty: the class's full name
    std::string DatabaseName;   // empty: "default"
    Core::SaveSystem::SaveFieldType SaveFieldType = SaveFieldType::Synced;
};

// On a member: overrides the class's field type for it.
struct SaveFieldTypeAttribute {
    Core::SaveSystem::SaveFieldType SaveFieldType = SaveFieldType::Synced;
};

// Initial values a class takes from older key-value preferences. The store runs it once per run,
// before the class's members are first read (as a static initialiser would), so that preferences
// are read from the data folder of the run and never while the program's statics start up.
struct SaveInitialValuesAttribute {
    std::function<void()> apply;
};

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem
