#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/level/CollectionType.h"

namespace GameSystem::LevelSystem::Sequential {

// The play order of the sequential levels: the order itself, then an endless loop over its later ids
// in passes, each pass a seeded shuffle of whole collection groups (the same on every device).
class SequentialLevelOrder {
public:
    using CollectionType = RevovaZevuvi::CollectionSystem::CollectionType;

    struct LevelGroupInfo {
        CollectionType collectionType = CollectionType::None;
        std::vector<std::string> levelIds;
    };

    static constexpr int32_t LevelShuffleSeed = 2024;

    // order must hold at least one id; the excluded count is clamped to [0, ids - 1].
    void Calculate(std::vector<std::string> order, int32_t excludedCountFromStart,
                   const std::function<CollectionType(std::string_view levelId)>& collectionOf);

    // The id at a 0-based level index; empty beyond the loop's ids. A negative index raises
    // std::out_of_range.
    std::string LevelIdAt(int64_t levelIndex) const;
    bool IsLooped(int64_t levelIndex) const { return levelIndex >= static_cast<int64_t>(levelOrder_.size()); }
    // The id's first position in the order, or -1.
    int64_t PositionOf(std::string_view levelId) const;

    const std::vector<std::string>& LevelOrder() const { return levelOrder_; }
    const std::vector<std::string>& LoopedLevels() const { return loopedLevels_; }
    const std::vector<LevelGroupInfo>& LoopedLevelGroups() const { return loopedLevelGroups_; }

private:
    std::string ShuffledLevelIdAt(int64_t loopIndex) const;

    std::vector<std::string> levelOrder_;
    std::vector<std::string> loopedLevels_;
    std::vector<LevelGroupInfo> loopedLevelGroups_;
};

}  // namespace GameSystem::LevelSystem::Sequential
