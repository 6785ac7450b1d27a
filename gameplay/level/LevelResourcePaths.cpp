/*
 * Builds the names and paths by which a level's assets are looked up from its id. The pieces
 * combine: a background's name is passed to LevelSpritePath as the sprite name.
 */
#include "gameplay/level/LevelResourcePaths.h"

#include <fmt/format.h>

namespace GameSystem::LevelSystem::LevelResourcePaths {

std::string LevelDataPath(std::string_view levelId) {
    return fmt::format("{0}/{1}_LevelData", LevelDataFolder, levelId);
}

std::string BackgroundSpriteName(std::string_view levelId) {
    return fmt::format("{0}_Background", levelId);
}

std::string LevelSpritePath(std::string_view levelId, std::string_view spriteName) {
    return fmt::format("{0}/{1}/{2}", LevelArtworkFolder, levelId, spriteName);
}

}  // namespace GameSystem::LevelSystem::LevelResourcePaths
