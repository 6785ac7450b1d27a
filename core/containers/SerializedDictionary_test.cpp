/*
 * Checks the trip between the map and its two parallel JSON lists: pairing by index, repeated
 * keys, uneven lists, a null key and order. Load parses text and converts it through the
 * serializer chosen for tagged dictionaries, so loading runs ReadJson and then the rebuild.
 */
#include "core/containers/SerializedDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"

namespace {

using Common::SerializedDictionary;

// A closed table as the game declares them.
class NameTable : public SerializedDictionary<std::string, std::string> {};

template <class D>
D Load(const char* text) {
    return Engine::Json::parse(text).get<D>();
}

TEST(SerializedDictionaryTest, RebuildKeepsTheLastValueOfARepeatedKey) {
    // Indexes 0 and 2 both hold key 1, so "c" replaces "a" and two entries remain.
    const auto map =
        Load<SerializedDictionary<int, std::string>>(R"({"keyData":[1,2,1],"valueData":["a","b","c"]})");
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(1), "c");
    EXPECT_EQ(map.at(2), "b");
}

TEST(SerializedDictionaryTest, EntriesBeyondTheShorterListAreIgnored) {
    EXPECT_EQ((Load<SerializedDictionary<int, int>>(R"({"keyData":[1,2,3],"valueData":[10,20]})").size()),
              2u);
    EXPECT_EQ((Load<SerializedDictionary<int, int>>(R"({"keyData":[1],"valueData":[10,20]})").size()), 1u);
    // With neither list present both stay empty, and the rebuild gives an empty map without an
    // error.
    EXPECT_TRUE((Load<SerializedDictionary<int, int>>("{}").empty()));
}

TEST(SerializedDictionaryTest, LoadingReplacesWhatCodeAddedBefore) {
    SerializedDictionary<int, int> map{{7, 70}};
    // get_to reads into the existing map, unlike get, which makes a new one; this is what shows
    // that key 7 is cleared.
    Engine::Json::parse(R"({"keyData":[1],"valueData":[10]})").get_to(map);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at(1), 10);
}

TEST(SerializedDictionaryTest, WritesParallelListsThatReadBackAsTheSameMap) {
    NameTable table;
    table["hint"] = "Hint";
    table["gold"] = "Gold";
    // NameTable inherits the dictionary's tag, so the same serializer is chosen for the derived
    // class.
    const Engine::Json json = table;
    ASSERT_EQ(json["keyData"].size(), 2u);
    ASSERT_EQ(json["valueData"].size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(table.at(json["keyData"][i].get<std::string>()), json["valueData"][i].get<std::string>());
    // Map equality ignores order, so this proves the content only; the next test covers the order.
    EXPECT_EQ(json.get<NameTable>(), table);
}

TEST(SerializedDictionaryTest, EnumeratesAndWritesInTheOrderOfItsLists) {
    // The keys are not in alphabetical order, so a container that sorted them would fail both
    // checks below.
    const char* text = R"({"keyData":["wheel","hint","gold","bomb","key","star"],"valueData":[6,5,4,3,2,1]})";
    const auto table = Load<SerializedDictionary<std::string, int>>(text);
    std::vector<std::string> keys;
    for (const auto& [key, weight] : table) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"wheel", "hint", "gold", "bomb", "key", "star"}));
    EXPECT_EQ(Engine::ToJsonText(Engine::Json(table)), text);
}

TEST(SerializedDictionaryTest, AMissingTextKeyEndsTheRebuildWithAnError) {
    Engine::Resettables::ResetAll();
    Engine::LogCapture log;
    // The null ends the key list at "a" while all three values are read. The rebuild stops at the
    // shorter list, so "c" is dropped too, although its own key is valid.
    const auto table = Load<NameTable>(R"({"keyData":["a",null,"c"],"valueData":["1","2","3"]})");
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at("a"), "1");
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "missing key at index 1"));
}

}  // namespace
