#include "engine/json/JsonExcerpt.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(JsonExcerptTest, SmallValuesAreWrittenWhole) {
    EXPECT_EQ(JsonExcerpt(Json::parse(R"({"a":[1,2,{"b":"x"}],"c":null})")), R"({"a":[1,2,{"b":"x"}],"c":null})");
    EXPECT_EQ(JsonExcerpt(Json(12)), "12");
    EXPECT_EQ(JsonExcerpt(Json::array()), "[]");
    EXPECT_EQ(JsonExcerpt(nlohmann::json::parse(R"({"b":1,"a":[true]})"), 12), R"({"a":[true],...)");
    // A cut never splits a character: "é" is two bytes.
    EXPECT_EQ(JsonExcerpt(Json("\xC3\xA9\xC3\xA9"), 4), "\"\xC3\xA9...");
}

TEST(JsonExcerptTest, LargeOrDeepValuesAreCutAtTheBound) {
    Json wide = Json::array();
    for (int i = 0; i < 10000; ++i) wide.push_back(i);
    const auto excerpt = JsonExcerpt(wide, 40);
    EXPECT_EQ(excerpt.size(), 43u);
    EXPECT_EQ(excerpt.substr(0, 10), "[0,1,2,3,4");
    EXPECT_EQ(excerpt.substr(40), "...");

    // Built by hand (the parser refuses such depth): the walk must not recurse.
    Json deep = Json::array();
    Json* inner = &deep;
    for (int i = 0; i < 100000; ++i) {
        inner->push_back(Json::array());
        inner = &(*inner)[0];
    }
    EXPECT_EQ(JsonExcerpt(deep, 8), "[[[[[[[[...");
    // Let the value go without recursing through its destructor.
    while (!deep.empty()) {
        Json next = std::move(deep[0]);
        deep = std::move(next);
    }
}

}  // namespace
}  // namespace Engine
