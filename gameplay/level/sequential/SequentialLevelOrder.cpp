/*
 * Builds the level order and its loop groups in Calculate, which must run before lookups can
 * return ids. An index inside the order is read directly; a later one is turned into a pass and a
 * position, and the groups are shuffled anew for that pass at each lookup, so no pass is stored.
 */
#include "gameplay/level/sequential/SequentialLevelOrder.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/utils/Extensions.h"

namespace GameSystem::LevelSystem::Sequential {

void SequentialLevelOrder::Calculate(std::vector<std::string> order, int32_t excludedCountFromStart,
                                     const std::function<CollectionType(std::string_view levelId)>& collectionOf) {
    if (order.empty()) throw std::invalid_argument("The level order must hold at least one level id");
    levelOrder_ = std::move(order);
    // With 4 ids an excluded count of 260 becomes 3, so one id always stays looped.
    const auto excluded = std::clamp<int64_t>(excludedCountFromStart, 0, static_cast<int64_t>(levelOrder_.size()) - 1);
    loopedLevels_.assign(levelOrder_.begin() + excluded, levelOrder_.end());

    loopedLevelGroups_.clear();
    for (const std::string& id : loopedLevels_) {
        const CollectionType type = collectionOf(id);
        auto group = std::find_if(loopedLevelGroups_.begin(), loopedLevelGroups_.end(),
                                  [type](const LevelGroupInfo& g) { return g.collectionType == type; });
        // Inserting at the end keeps the groups in order of first appearance; the returned
        // iterator replaces the invalidated one.
        if (group == loopedLevelGroups_.end()) group = loopedLevelGroups_.insert(group, LevelGroupInfo{type, {}});
        group->levelIds.push_back(id);
    }
}

std::string SequentialLevelOrder::LevelIdAt(int64_t levelIndex) const {
    if (levelIndex < 0)
        throw std::out_of_range(fmt::format("Level index {0} is outside the level order", levelIndex));
    if (!IsLooped(levelIndex)) return levelOrder_[static_cast<size_t>(levelIndex)];
    return ShuffledLevelIdAt(levelIndex - static_cast<int64_t>(levelOrder_.size()));
}

std::string SequentialLevelOrder::ShuffledLevelIdAt(int64_t loopIndex) const {
    const auto loopLength = static_cast<int64_t>(loopedLevels_.size());
    // Before Calculate the loop is empty, and dividing by its length would be undefined.
    if (loopLength == 0) return {};
    // With 3 looped ids, loop index 7 is pass 2, position 1.
    const int64_t pass = loopIndex / loopLength;
    int64_t position = loopIndex % loopLength;
    // The shuffle works on a copy, so each pass starts from the same group order and depends only
    // on its seed.
    std::vector<LevelGroupInfo> groups = loopedLevelGroups_;
    // Wraps like the 32-bit sum it is, for passes no player reaches.
    Common::Extensions::ShuffleWithSeed(groups, static_cast<int32_t>(LevelShuffleSeed + pass));
    // With groups of 2 and 1 ids, position 2 skips the first group and becomes 0 in the second.
    for (const LevelGroupInfo& group : groups) {
        const auto size = static_cast<int64_t>(group.levelIds.size());
        if (position < size) return group.levelIds[static_cast<size_t>(position)];
        position -= size;
    }
    return {};
}

int64_t SequentialLevelOrder::PositionOf(std::string_view levelId) const {
    const auto it = std::find(levelOrder_.begin(), levelOrder_.end(), levelId);
    return it == levelOrder_.end() ? -1 : it - levelOrder_.begin();
}

}  // namespace GameSystem::LevelSystem::Sequential
