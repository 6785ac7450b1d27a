/*
 * Gives save records with an unlock flag their common handling: one function saves just the
 * `_unlocked` field, the other attaches the save definition attribute.
 */
#include "gameplay/unlock/UnlockFlagSaveData.h"

#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace GameSystem::UnlockSystem {

namespace Store = Kelmwick::DaduzidozURE::Core::SaveSystem;

void StoreUnlockFlag(std::type_index record) {
    Store::SaveManager::SaveField(record, false, {"_unlocked"});
}

void DescribeUnlockFlagRecord(Engine::StaticClassInfo& info) {
    info.Attach(Store::SaveDefinitionClassAttribute{});
}

}  // namespace GameSystem::UnlockSystem
