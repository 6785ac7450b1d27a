/*
 * Marks the endless save record as a save definition by attaching the attribute to its static
 * class info.
 */
#include "gameplay/level/endless/EndlessLevelSaveData.h"

#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"

namespace GameSystem::LevelSystem::Endless {

void EndlessLevelSaveData::DescribeClass(Engine::StaticClassInfo& info) {
    info.Attach(Kelmwick::DaduzidozURE::Core::SaveSystem::SaveDefinitionClassAttribute{});
}

}  // namespace GameSystem::LevelSystem::Endless
