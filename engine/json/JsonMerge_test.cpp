/*
 * Pins the merge rules by comparing the whole serialized target, so member order is checked along
 * with the values, and also checks which texts IsIpAddressText accepts.
 */
#include "engine/json/JsonMerge.h"

#include <gtest/gtest.h>

#include "engine/json/IpAddressText.h"

namespace Engine {
namespace {

TEST(JsonMergeTest, LaterValuesWinNullsAreIgnoredAndArraysMergeByIndex) {
    Json target = Json::parse(R"({"a":1,"nested":{"x":1,"y":2},"list":[{"p":1},2,3],"keep":"k"})");
    // In list, index 0 merges into {"p":1,"q":2}, the null keeps 2, 9 replaces 3 and 10 is
    // appended; b is new and lands after keep.
    const Json source = Json::parse(R"({"b":2,"a":5,"keep":null,"nested":{"y":null,"z":3},"list":[{"q":2},null,9,10]})");
    MergeJsonInto(target, source);
    EXPECT_EQ(ToJsonText(target),
              R"({"a":5,"nested":{"x":1,"y":2,"z":3},"list":[{"p":1,"q":2},2,9,10],"keep":"k","b":2})");
}

TEST(JsonMergeTest, AScalarReplacesAContainerAndANonObjectSourceChangesNothing) {
    Json target = Json::parse(R"({"v":{"x":1}})");
    MergeJsonInto(target, Json::parse(R"({"v":[1]})"));
    EXPECT_EQ(ToJsonText(target), R"({"v":[1]})");
    MergeJsonInto(target, Json::parse("[1,2]"));
    EXPECT_EQ(ToJsonText(target), R"({"v":[1]})");
}

TEST(IpAddressTextTest, AcceptsBothFamiliesAndRejectsTheRest) {
    for (const char* good : {"0.0.0.0", "203.0.113.7", "::1", "2001:db8::ff00:42:8329", "::ffff:192.0.2.1"})
        EXPECT_TRUE(IsIpAddressText(good)) << good;
    // An octet above 255, a missing octet, a host name, a trailing space, a zone suffix and a
    // second :: are each refused.
    for (const char* bad : {"", "256.1.1.1", "1.2.3", "localhost", "1.2.3.4 ", "fe80::1%eth0", "::1::2"})
        EXPECT_FALSE(IsIpAddressText(bad)) << bad;
}

}  // namespace
}  // namespace Engine
