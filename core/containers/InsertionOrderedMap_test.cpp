/*
 * Checks that enumeration follows first insertion through overwrites, removals and returning keys,
 * and that a copied or moved map has an index into its own entries. Keys flattens an enumeration
 * into a vector, so that a whole order is compared at once.
 */
#include "core/containers/InsertionOrderedMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Common::InsertionOrderedMap;

template <class Map>
std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(InsertionOrderedMapTest, EnumeratesInTheOrderKeysWereFirstAdded) {
    InsertionOrderedMap<std::string, int> map{{"pear", 1}, {"apple", 2}};
    map["zebra"] = 3;
    map.insert_or_assign("apple", 20);  // an existing key keeps its place
    // The refused insert must also leave the old value alone, which the check for 1 below
    // confirms.
    EXPECT_FALSE(map.insert({"pear", 99}).second);
    map.try_emplace("kiwi", 4);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"pear", "apple", "zebra", "kiwi"}));
    EXPECT_EQ(map.at("apple"), 20);
    EXPECT_EQ(map.at("pear"), 1);

    EXPECT_EQ(map.erase("apple"), 1u);
    EXPECT_EQ(map.erase("apple"), 0u);
    map["apple"] = 5;  // back, and last
    map.erase(map.find("pear"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"zebra", "kiwi", "apple"}));
    EXPECT_FALSE(map.contains("pear"));
    EXPECT_EQ(map.find("pear"), map.end());
    EXPECT_THROW(map.at("pear"), std::out_of_range);
}

TEST(InsertionOrderedMapTest, CopiesAndMovesKeepTheirOwnWorkingIndex) {
    InsertionOrderedMap<std::string, int> original{{"b", 1}, {"a", 2}};
    InsertionOrderedMap<std::string, int> copy = original;
    // If the copy's index still pointed into the original's list, this write and the erase after
    // it would change the original.
    copy["a"] = 3;
    copy.erase("b");
    EXPECT_EQ(original.at("a"), 2);
    EXPECT_EQ(original.at("b"), 1);
    EXPECT_EQ(Keys(copy), (std::vector<std::string>{"a"}));

    InsertionOrderedMap<std::string, int> moved = std::move(original);
    // Adding a key after the move shows that the list and the index arrived together and still
    // agree.
    moved["c"] = 4;
    EXPECT_EQ(moved.at("b"), 1);
    EXPECT_EQ(Keys(moved), (std::vector<std::string>{"b", "a", "c"}));

    copy = moved;
    EXPECT_EQ(copy, moved);
    // Writing 0 through the assigned copy while the source keeps 4 shows that assignment shares no
    // entries.
    copy.at("c") = 0;
    EXPECT_EQ(moved.at("c"), 4);
    EXPECT_NE(copy, moved);
    // Equality is by content, as for any hash map.
    EXPECT_EQ((InsertionOrderedMap<std::string, int>{{"x", 1}, {"y", 2}}),
              (InsertionOrderedMap<std::string, int>{{"y", 2}, {"x", 1}}));
}

}  // namespace
