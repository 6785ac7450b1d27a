/*
 * Covers the parsing entry points and the text that JSON values are written as. Failures are
 * observed in two ways: LogCapture collects what the default sink logs, and a lambda sink collects
 * the lines directly. The nesting tests work around kMaxJsonDepth, one level at the limit and one
 * past it. The JsonText tests fix the exact output for numbers, broken UTF-8, optionals and shared
 * pointers.
 */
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
    // Empty text returns before the parser is called, so it yields neither a value nor a log line.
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
    // rfind with position 0 can match only at the start, so this is a prefix test; the parser's
    // own wording after the newline stays unpinned.
    EXPECT_EQ(entries[0].message.rfind("Could not parse json: {\n", 0), 0u) << entries[0].message;
    // A longer message proves that some error text follows the echoed input.
    EXPECT_GT(entries[0].message.size(), std::string("Could not parse json: {\n").size());
}

TEST(JsonParse, ConversionFailuresAreReportedLikeParseFailuresThroughTheGivenSink) {
    std::vector<std::string> lines;
    const auto sink = [&](const std::string& line) { lines.push_back(line); };
    EXPECT_EQ(Engine::TryParseJsonAs<std::vector<int>>("[1,2]", sink), (std::vector<int>{1, 2}));
    // This text is valid JSON; it is the conversion of an object to a vector that throws, and the
    // same catch reports it.
    EXPECT_FALSE(Engine::TryParseJsonAs<std::vector<int>>("{\"a\":1}", sink).has_value());
    EXPECT_FALSE(Engine::TryParseJsonAs<int>("not json", sink).has_value());
    // Three calls, two lines: the successful one does not reach the sink.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Could not parse json: {\"a\":1}\n", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Could not parse json: not json\n", 0), 0u);
}

// Gives depth opening brackets followed by as many closing ones: Nested(3) is "[[[]]]".
std::string Nested(size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonParse, NestingIsCappedLikeAnyMalformedText) {
    EXPECT_NO_THROW(Engine::ParseJson(Nested(Engine::kMaxJsonDepth)));
    EXPECT_THROW(Engine::ParseJson(Nested(Engine::kMaxJsonDepth + 1)), Engine::Json::parse_error);
    EXPECT_TRUE(Engine::ParseJson<nlohmann::json>(Nested(Engine::kMaxJsonDepth + 1), false).is_discarded());
    // One open brace passes the depth check, so here the parser itself produces the discarded
    // value.
    EXPECT_TRUE(Engine::ParseJson<nlohmann::json>("{", false).is_discarded());
    // Objects count as arrays do; brackets inside texts (escaped quotes too) do not.
    std::string objects;
    // The <= makes 129 rounds, one level more than allowed.
    for (size_t i = 0; i <= Engine::kMaxJsonDepth; ++i) objects += "{\"a\":";
    objects += "1" + std::string(Engine::kMaxJsonDepth + 1, '}');
    EXPECT_THROW(Engine::ParseJson(objects), Engine::Json::parse_error);
    const std::string inText = "[\"" + std::string(500, '[') + "\\\"{{\"]";
    // 500 brackets, one unescaped quote and two braces make 503 characters; counted as nesting,
    // they would have exceeded the limit.
    EXPECT_EQ(Engine::ParseJson(inText)[0].get<std::string>().size(), 503u);
}

TEST(JsonParse, AHugeDeepDocumentGivesOneShortErrorLine) {
    Engine::LogCapture log;
    // 204800 levels, refused at the 129th bracket, so the rest is not scanned.
    EXPECT_FALSE(Engine::TryParseJson(Nested(200 * 1024)).has_value());
    // Braces directly inside braces are not valid JSON either, but the depth check runs first and
    // its message is the one logged.
    EXPECT_FALSE(Engine::TryParseJsonAs<std::vector<int>>(Nested(200 * 1024, '{', '}')).has_value());
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    const char opens[] = {'[', '{'};
    for (size_t i = 0; i < 2; ++i) {
        const std::string& message = entries[i].message;
        // The echo holds the first 200 bytes, all opening brackets, then the cut mark.
        const std::string echoed = "Could not parse json: " + std::string(Engine::kJsonErrorTextChars, opens[i]) + "...\n";
        EXPECT_EQ(message.rfind(echoed, 0), 0u) << message.substr(0, 300);
        // Leaves under 200 characters for the error, so the line stays short however long the
        // input is.
        EXPECT_LT(message.size(), echoed.size() + 200);
        EXPECT_NE(message.find("deeper than 128 levels"), std::string::npos) << message.substr(echoed.size());
    }
}

TEST(JsonParse, TheEchoedTextIsCutAtACharacterBoundary) {
    // The opening quote is one byte, which puts the three-byte characters out of step with the
    // 200-byte limit.
    const std::string euros = "\"" + [] {
        std::string text;
        for (int i = 0; i < 100; ++i) text += "\xE2\x82\xAC";  // 3 bytes each
        return text;
    }();  // unterminated: does not parse
    const std::string line = Engine::JsonErrorLine(euros, "bad");
    // 1 + 66 * 3 = 199 bytes fit in the 200 shown; the 67th euro would be cut apart.
    EXPECT_EQ(line, "Could not parse json: " + euros.substr(0, 199) + "...\nbad");
}

TEST(JsonText, IsCompactStableAndShortestForFloats) {
    Engine::Json j;
    j["z"] = 0.1;
    // The float is widened to double before it is stored, so its rounding error shows in the
    // digits, unlike 0.1 above.
    j["f"] = 0.1f;
    j["one"] = 1.0;
    j["big"] = 1e21;
    // Stays an integer; as a double it would lose its last digits.
    j["max"] = std::numeric_limits<long long>::max();
    j["text"] = "caf\xC3\xA9";
    EXPECT_EQ(Engine::ToJsonText(j),
              "{\"z\":0.1,\"f\":0.10000000149011612,\"one\":1.0,\"big\":1e+21,\"max\":9223372036854775807,"
              "\"text\":\"caf\xC3\xA9\"}");
    EXPECT_EQ(Engine::ToJsonText(Engine::Json(0.1f)), "0.10000000149011612");
    // Writing, parsing and writing again must give the same text.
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
    // null reads back as the empty optional or pointer, so both directions agree.
    EXPECT_EQ(Engine::Json::parse("null").get<std::optional<int>>(), std::nullopt);
    EXPECT_EQ(Engine::Json::parse("5").get<std::optional<int>>(), 5);
    EXPECT_EQ(Engine::Json(std::shared_ptr<std::string>{}).dump(), "null");
    const auto p = Engine::Json::parse("\"x\"").get<std::shared_ptr<std::string>>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(*p, "x");
    EXPECT_EQ(Engine::Json::parse("null").get<std::shared_ptr<std::string>>(), nullptr);
}

}  // namespace
