/*
 * Marks the hint record for the save store and writes its unlock flag.
 */
#include "gameplay/hints/HintSaveData.h"

#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace GameSystem::RevovaZevuvi::HintSystem {

namespace Store = Kelmwick::DaduzidozURE::Core::SaveSystem;

void HintSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Store::SaveDefinitionClassAttribute{});
}

void HintSaveData::SetUnlocked(bool value) {
    _unlocked = value;
    // The field is picked by its name as text, so renaming _unlocked means changing this string
    // too.
    Store::SaveManager::SaveField<HintSaveData>(false, {"_unlocked"});
}

}  // namespace GameSystem::RevovaZevuvi::HintSystem
