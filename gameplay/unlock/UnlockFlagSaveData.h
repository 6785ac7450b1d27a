#pragma once

#include <typeindex>

#include "engine/reflect/StaticClass.h"

namespace GameSystem::UnlockSystem {

// Stores a record's "_unlocked" member at once, on its own.
void StoreUnlockFlag(std::type_index record);
// Marks a record as a save class.
void DescribeUnlockFlagRecord(Engine::StaticClassInfo& info);

// What every feature's saved unlock flag shares: a save class of one private flag stored as "_unlocked",
// read through Unlocked() and written at once by name on every SetUnlocked, so that an unlock survives
// a kill before the next whole-record save. The record names itself and declares the flag (static
// fields cannot live in this template):
//
//   struct FinderSaveData : UnlockSystem::UnlockFlagSaveData<FinderSaveData> {
//       static constexpr std::string_view FullName = "GameSystem.RevovaZevuvi.FinderSystem.FinderSaveData";
//   private:
//       friend UnlockSystem::UnlockFlagSaveData<FinderSaveData>;
//       ENGINE_FIELD(bool, _unlocked, false, Engine::Member::NonPublic().JsonProperty());
//   };
template <class Record>
struct UnlockFlagSaveData : Engine::StaticClass<Record> {
    static void DescribeClass(Engine::StaticClassInfo& info) { DescribeUnlockFlagRecord(info); }

    static bool Unlocked() { return Record::_unlocked; }
    static void SetUnlocked(bool value) {
        Record::_unlocked = value;
        StoreUnlockFlag(typeid(Record));
    }
};

}  // namespace GameSystem::UnlockSystem
