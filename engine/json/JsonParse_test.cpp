#include "engine/json/JsonParse.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/log/Log.h"

namespace {

TEST(JsonParse, ValidTextParsesWithoutALogLine) {
    Engine::LogCapture log;
    const auto json = Engine::TryParseJson("{\"b\":1,\"a\":[true,null]}");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(Engine::ToJsonText(*json), "{\"b\":1,\"a\":[true,null]}");  // member order kept
    EXPECT_TRUE(log.Entries().empty());
}

TEST(JsonParse, EmptyTextGivesNothingSilently) {
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::TryParseJson("").has_value());
    EXPECT_FALSE(Engine::TryParseJsonAs<std::vector<int>>("").has_value());
    EXPECT_TRUE(log.Entries().empty());
}

TEST(JsonParse, BadTextLogsOneErrorLineWithTheTextThenTheError) {
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::TryParseJson("{").has_value());
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].channel, Engine::LogChannel::Error);
    EXPECT_EQ(entries[0].message.rfind("Could not parse json: {\n", 0), 0u) << entries[0].message;
    EXPECT_GT(entries[0].message.size(), std::string("Could not parse json: {\n").size());
}

TEST(JsonParse, ConversionFailuresAreReportedLikeParseFailuresThroughTheGivenSink) {
    std::vector<std::string> lines;
    const auto sink = [&](const std::string& line) { lines.push_back(line); };
    EXPECT_EQ(Engine::TryParseJsonAs<std::vector<int>>("[1,2]", sink), (std::vector<int>{1, 2}));
    EXPECT_FALSE(Engine::TryParseJsonAs<std::vector<int>>("{\"a\":1}", sink).has_value());
    EXPECT_FALSE(Engine::TryParseJsonAs<int>("not json", sink).has_value());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Could not parse json: {\"a\":1}\n", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Could not parse json: not json\n", 0), 0u);
}

TEST(JsonText, IsCompactStableAndShortestForFloats) {
    Engine::Json j;
    j["z"] = 0.1;
    j["f"] = 0.1f;
    j["one"] = 1.0;
    j["big"] = 1e21;
    j["max"] = std::numeric_limits<long long>::max();
    j["text"] = "caf\xC3\xA9";
    EXPECT_EQ(Engine::ToJsonText(j),
              "{\"z\":0.1,\"f\":0.10000000149011612,\"one\":1.0,\"big\":1e+21,\"max\":9223372036854775807,"
              "\"text\":\"caf\xC3\xA9\"}");
    EXPECT_EQ(Engine::ToJsonText(Engine::Json(0.1f)), "0.10000000149011612");
    EXPECT_EQ(Engine::ToJsonText(Engine::Json::parse(Engine::ToJsonText(j))), Engine::ToJsonText(j));
    // Broken UTF-8 in a value is replaced instead of failing the whole text.
    EXPECT_EQ(Engine::ToJsonText(Engine::Json("a\xFF"
                                              "b")),
              "\"a\xEF\xBF\xBD"
              "b\"");
    EXPECT_EQ(Engine::ToPrettyJsonText(Engine::Json{{"a", 1}}), "{\n  \"a\": 1\n}");
}

TEST(JsonText, OptionalsAndSharedPointersMapToNull) {
    EXPECT_EQ(Engine::Json(std::optional<int>{}).dump(), "null");
    EXPECT_EQ(Engine::Json(std::optional<int>{4}).dump(), "4");
    EXPECT_EQ(Engine::Json::parse("null").get<std::optional<int>>(), std::nullopt);
    EXPECT_EQ(Engine::Json::parse("5").get<std::optional<int>>(), 5);
    EXPECT_EQ(Engine::Json(std::shared_ptr<std::string>{}).dump(), "null");
    const auto p = Engine::Json::parse("\"x\"").get<std::shared_ptr<std::string>>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(*p, "x");
    EXPECT_EQ(Engine::Json::parse("null").get<std::shared_ptr<std::string>>(), nullptr);
}

}  // namespace
