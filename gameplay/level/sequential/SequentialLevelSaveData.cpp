/*
 * Marks the play-time class as a save definition and resets its time in memory and in the save.
 */
#include "gameplay/level/sequential/SequentialLevelSaveData.h"

#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"
#include "sdk/core/savesystem/SaveManager.h"

namespace GameSystem::LevelSystem::Sequential {

namespace SaveSystem = Kelmwick::DaduzidozURE::Core::SaveSystem;

void SequentialLevelSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(SaveSystem::SaveDefinitionClassAttribute{});
}

void SequentialLevelSaveData::ResetSessionData() {
    LevelTime = 0;
    // The field is zeroed first, so that this save stores the 0.
    SaveSystem::SaveManager::SaveField<SequentialLevelSaveData>(false, {"LevelTime"});
}

}  // namespace GameSystem::LevelSystem::Sequential
