#pragma once

#include <string>
#include <string_view>

namespace GameSystem::LevelSystem::LevelResourcePaths {

// The built-in resource folder of the level data assets.
inline constexpr std::string_view LevelDataFolder = "LevelData";
// The built-in resource folder with one subfolder of artwork per level id.
inline constexpr std::string_view LevelArtworkFolder = "Levels";

// "LevelData/B4-2_LevelData".
std::string LevelDataPath(std::string_view levelId);
// "B4-2_Background".
std::string BackgroundSpriteName(std::string_view levelId);
// A sprite of the level's built-in artwork: "Levels/B4-2/B4-2_Background".
std::string LevelSpritePath(std::string_view levelId, std::string_view spriteName);

}  // namespace GameSystem::LevelSystem::LevelResourcePaths
