/*
 * Checks the order and its loop on two kinds of input: the configured level order with collections
 * read from the level data, and short invented ids whose collection is part of the name. The first
 * pins exact ids at the borders between order and passes; the second makes clamping and grouping
 * easy to follow by eye.
 */
#include "gameplay/level/sequential/SequentialLevelOrder.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/level/LevelResourcePaths.h"
#include "gameplay/level/sequential/SequentialRemoteConfig.h"

namespace GameSystem::LevelSystem::Sequential {

namespace {

using CollectionType = SequentialLevelOrder::CollectionType;

class SequentialLevelOrderTest : public Engine::Testing::EngineTest {
protected:
    static CollectionType GeneratedCollectionOf(std::string_view id) {
        const auto level = Engine::Resources::Load<LevelDataSO>(LevelResourcePaths::LevelDataPath(id));
        return level ? level->collectionType : CollectionType::None;
    }

    // "A1-7" belongs to collection 7.
    static CollectionType CollectionInName(std::string_view id) {
        // The number after the dash is the collection, so an id must have digits there or stoi
        // throws.
        return static_cast<CollectionType>(std::stoi(std::string(id.substr(id.find('-') + 1))));
    }
};

TEST_F(SequentialLevelOrderTest, DefaultOrderThenSeededPassesOfWholeCollections) {
    SequentialLevelOrder order;
    // Three ids are excluded and 257 remain to loop, so the order holds 260 and index 260 is the
    // first looped one.
    order.Calculate(SequentialRemoteConfig::LevelOrderArray(), 3, &GeneratedCollectionOf);
    ASSERT_EQ(order.LoopedLevels().size(), 257u);
    struct Case {
        int64_t index;
        const char* id;
    };
    // Indices 259 and 260 straddle the end of the order; 516 and 517 straddle the first two
    // passes, as 516 - 260 is 256, the last position of pass 0.
    for (const Case& c : {Case{0, "B4-2"}, Case{259, "CDM260-66"}, Case{260, "CM22-8"}, Case{516, "BDM245-63"},
                          Case{517, "D201-55"}}) {
        EXPECT_EQ(order.LevelIdAt(c.index), c.id) << c.index;
        EXPECT_EQ(order.IsLooped(c.index), c.index >= 260) << c.index;
    }
    // A pass plays every looped id once, a collection's ids together and in order.
    std::vector<std::string> pass;
    for (int64_t i = 517; i < 517 + 257; ++i) pass.push_back(order.LevelIdAt(i));
    // Sorting both lists compares their ids regardless of the shuffle.
    std::vector<std::string> sorted = pass, looped = order.LoopedLevels();
    std::sort(sorted.begin(), sorted.end());
    std::sort(looped.begin(), looped.end());
    EXPECT_EQ(sorted, looped);
    EXPECT_EQ(pass[1], "D202-55");
}

TEST_F(SequentialLevelOrderTest, ExcludedCountIsClampedToLeaveOneLoopedId) {
    const std::vector<std::string> ids = {"A1-1", "A2-1", "A3-2", "A4-3"};
    struct Case {
        int32_t excluded;
        std::vector<std::string> looped;
    };
    // Counts of 4 and 260 both clamp to 3, one less than the number of ids, and -5 clamps to 0.
    for (const Case& c : {Case{-5, ids}, Case{0, ids}, Case{2, {"A3-2", "A4-3"}}, Case{4, {"A4-3"}},
                          Case{260, {"A4-3"}}}) {
        SequentialLevelOrder order;
        order.Calculate(ids, c.excluded, &CollectionInName);
        EXPECT_EQ(order.LoopedLevels(), c.looped) << c.excluded;
    }
    SequentialLevelOrder order;
    order.Calculate(ids, 260, &CollectionInName);
    // With a single looped id each pass is one level long, so it repeats at every index past the
    // order.
    for (int64_t i = 4; i < 8; ++i) EXPECT_EQ(order.LevelIdAt(i), "A4-3");
}

TEST_F(SequentialLevelOrderTest, GroupsFollowFirstAppearanceAndNegativeIndexRaises) {
    SequentialLevelOrder order;
    // X1-1 is excluded, so the group of collection 1 holds only A2-1; A3-2 joins A1-2 although
    // A2-1 stands between them.
    order.Calculate({"X1-1", "A1-2", "A2-1", "A3-2", "A4-3"}, 1, &CollectionInName);
    ASSERT_EQ(order.LoopedLevelGroups().size(), 3u);
    EXPECT_EQ(order.LoopedLevelGroups()[0].levelIds, (std::vector<std::string>{"A1-2", "A3-2"}));
    EXPECT_EQ(order.LoopedLevelGroups()[1].levelIds, (std::vector<std::string>{"A2-1"}));
    EXPECT_EQ(order.PositionOf("A2-1"), 2);
    EXPECT_EQ(order.PositionOf("Z9-9"), -1);
    EXPECT_THROW(order.LevelIdAt(-1), std::out_of_range);
    EXPECT_THROW(order.Calculate({}, 3, &CollectionInName), std::invalid_argument);
}

}  // namespace

}  // namespace GameSystem::LevelSystem::Sequential
