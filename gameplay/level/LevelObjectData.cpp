#include "gameplay/level/LevelObjectData.h"

#include "engine/resources/Resources.h"
#include "gameplay/level/LevelResourcePaths.h"

namespace GameSystem::LevelSystem {

SelectableItemResource LevelObjectData::LoadResource(std::string_view levelId, bool isAddressable) const {
    if (isAddressable) return {};
    return {Engine::Resources::LoadSprite(LevelResourcePaths::LevelSpritePath(levelId, outlineId_)),
            Engine::Resources::LoadSprite(LevelResourcePaths::LevelSpritePath(levelId, fillId_))};
}

}  // namespace GameSystem::LevelSystem
