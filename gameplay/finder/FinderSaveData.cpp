/*
 * Marks the finder record for the save store and writes its flag through.
 */
#include "gameplay/finder/FinderSaveData.h"

#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace GameSystem::RevovaZevuvi::FinderSystem {

namespace Store = Kelmwick::DaduzidozURE::Core::SaveSystem;

void FinderSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Store::SaveDefinitionClassAttribute{});
}

void FinderSaveData::SetUnlocked(bool value) {
    _unlocked = value;
    // Only the field's name is passed, so the new value must already be in place.
    Store::SaveManager::SaveField<FinderSaveData>(false, {"_unlocked"});
}

}  // namespace GameSystem::RevovaZevuvi::FinderSystem
