/*
 * Splits a level's optional comma-separated hide text into entries, keeping an absent list
 * distinct from an empty one.
 */
#include "gameplay/map/MapExport.h"

#include "gameplay/level/sequential/SequentialRemoteConfig.h"

namespace GameSystem::RevovaZevuvi::MapSystem {

std::optional<std::vector<std::string>> MapExport::HideIndexes() const {
    if (!hideIndexes) return std::nullopt;
    return LevelSystem::Sequential::SequentialRemoteConfig::SplitCommaList(*hideIndexes);
}

}  // namespace GameSystem::RevovaZevuvi::MapSystem
