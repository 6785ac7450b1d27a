/*
 * Looks up an object's two sprites in one source, chosen by the caller's flag: the level's
 * buffered content or its artwork folder.
 */
#include "gameplay/level/LevelObjectData.h"

#include "engine/resources/Resources.h"
#include "gameplay/addressables/AddressablesManager.h"
#include "gameplay/level/LevelResourcePaths.h"

namespace GameSystem::LevelSystem {

SelectableItemResource LevelObjectData::LoadResource(std::string_view levelId, bool isAddressable) const {
    if (isAddressable) {
        const auto content = Addressable::AddressablesManager::FindBufferedContent(std::string(levelId));
        if (!content) return {};
        return {content->GetOutlineSprite(outlineId_), content->GetFillSprite(fillId_)};
    }
    // The two loads are independent, so a missing fill leaves the outline in place, and the other
    // way round.
    return {Engine::Resources::LoadSprite(LevelResourcePaths::LevelSpritePath(levelId, outlineId_)),
            Engine::Resources::LoadSprite(LevelResourcePaths::LevelSpritePath(levelId, fillId_))};
}

}  // namespace GameSystem::LevelSystem
