/*
 * Pins down how a level record and the union around it are turned into text and JSON and read
 * back. One filled record feeds most cases: its two written forms are compared character for
 * character, then it is parsed back, altered to break field rules, and wrapped in the union. The
 * union cases check that reading picks a member from the kind of JSON value, and that writing
 * picks one from which members are set. Failures are checked by exception type and, for the union,
 * by exact message.
 */
#include "ui/analytics/RevovaZevuviLevelData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "analytics/events/RecordWriter.h"
#include "ui/analytics/RevovaZevuviLevelDataUnion.h"

namespace SDKBinding::Analytics {
namespace {

// The constructor takes its arguments in a different order from both written forms: life and
// object counts come first, then the sequence, then the levels 11 and 12. 61.5 is exact in binary,
// so the float prints without stray digits.
RevovaZevuviLevelData Sample() {
    return RevovaZevuviLevelData(5, 3, 12, 10, {{{"cat", "3"}, {"dog", "5"}}}, 11, 12, "B4-2", "session-1",
                                 61.5f, "finish", "success");
}

TEST(RevovaZevuviLevelDataTest, TheTextFormWrapsEachValueInYellowAndWritesTheSequenceWithoutSpaces) {
    EXPECT_EQ(Sample().ToString(),
              "LevelData: OldLevel: <color=yellow>11</color> NewLevel: <color=yellow>12</color> LevelId: "
              "<color=yellow>B4-2</color> LevelSessionId: <color=yellow>session-1</color> LevelTime: "
              "<color=yellow>61.5</color> ProgressType: <color=yellow>finish</color> ProgressDetail: "
              "<color=yellow>success</color> TotalLife: <color=yellow>5</color> RemainingLife: "
              "<color=yellow>3</color> TotalObjectCount: <color=yellow>12</color> RemainingObjectCount: "
              "<color=yellow>10</color> ObjectSequence: <color=yellow>[[cat,3],[dog,5]]</color>");
}

TEST(RevovaZevuviLevelDataTest, TheJsonFormKeepsTheFieldOrderOmitsWhatIsAbsentAndReadsBack) {
    EXPECT_EQ(
        Sample().ToJson(),
        R"({"event_name":"level","event_schema_version":1,"old_level":11,"new_level":12,)"
        R"("progress_type":"finish","progress_detail":"success","level_id":"B4-2","level_session_id":"session-1",)"
        R"("level_time":61.5,"total_life":5,"remaining_life":3,"total_object_count":12,)"
        R"("remaining_object_count":10,"object_seq":[["cat","3"],["dog","5"]]})");
    const RevovaZevuviLevelData bare(5, 5, 12, 12, std::nullopt, 0, 1, "B4-2", "s", std::nullopt, "start",
                                     std::nullopt);
    const Engine::Json json = bare.ToJObject();
    EXPECT_FALSE(json.contains("level_time"));
    EXPECT_FALSE(json.contains("progress_detail"));
    EXPECT_FALSE(json.contains("object_seq"));
    // Round trips are compared through their JSON text, once from a string and once from a parsed
    // object, with the absent fields staying absent.
    EXPECT_EQ(RevovaZevuviLevelData::FromJson(Sample().ToJson()).ToJson(), Sample().ToJson());
    EXPECT_EQ(RevovaZevuviLevelData::FromJson(json).ToJson(), bare.ToJson());
    EXPECT_THROW(RevovaZevuviLevelData::FromJson(Engine::Json{{"old_level", 1}}), std::invalid_argument);
}

TEST(RevovaZevuviLevelDataTest, AnOldLevelBelowZeroOrADetailOver50CharactersFailsTheRecord) {
    RevovaZevuviLevelData record = Sample();
    record.OldLevel = -1;
    EXPECT_THROW(record.ToJObject(), Kelmwick::Pondmetrics::Events::FieldRuleError);
    // A fresh sample clears the negative level, so the second throw can only come from the detail,
    // at 51 characters one over the limit.
    record = Sample();
    record.ProgressDetail = std::string(51, 'd');
    EXPECT_THROW(record.ToJObject(), Kelmwick::Pondmetrics::Events::FieldRuleError);
}

TEST(RevovaZevuviLevelDataUnionTest, ReadingFollowsTheTokenKind) {
    using Converter = RevovaZevuviLevelDataUnionConverter;
    EXPECT_EQ(Converter::Read(Sample().ToJObject()).LevelData->LevelId, "B4-2");
    EXPECT_EQ(Converter::Read(Engine::Json::parse("[1,\"a\"]")).AnythingArray->size(), 2u);
    EXPECT_EQ(Converter::Read(Engine::Json(7)).Integer, 7);
    EXPECT_EQ(Converter::Read(Engine::Json::parse("0.25")).Double, 0.25);
    EXPECT_EQ(Converter::Read(Engine::Json("text")).String, "text");
    EXPECT_EQ(Converter::Read(Engine::Json(true)).Bool, true);
    EXPECT_TRUE(Converter::Read(Engine::Json(nullptr)).IsNull());
    EXPECT_FALSE(Converter::Read(Engine::Json(7)).Double) << "an integer sets its member only";
    const auto failsToRead = [](const Engine::Json& json) {
        try {
            Converter::Read(json);
        } catch (const std::invalid_argument& e) {
            // A different message also counts as a failure here, while an exception of another
            // type escapes the lambda and fails the test.
            return std::string(e.what()) == "Cannot unmarshal type LevelDataUnion";
        }
        return false;
    };
    EXPECT_TRUE(failsToRead(Engine::Json::binary({1, 2})));
    // The largest unsigned 64-bit value does not fit a signed 64-bit integer, and reading must
    // refuse it rather than wrap.
    EXPECT_TRUE(failsToRead(Engine::Json(std::numeric_limits<uint64_t>::max())));
}

TEST(RevovaZevuviLevelDataUnionTest, WritingTakesTheFirstSetMemberInOrder) {
    using Converter = RevovaZevuviLevelDataUnionConverter;
    RevovaZevuviLevelDataUnion both = std::string("text");
    both.Integer = 3;
    EXPECT_EQ(Converter::Write(both), Engine::Json(3));
    both.Integer.reset();
    // Being set is what counts, not the value: false still wins over the text that is also
    // present.
    both.Bool = false;
    EXPECT_EQ(Converter::Write(both), Engine::Json(false));
    // Overload rules prefer turning a literal's pointer into bool over building a std::string, so
    // this guards against writing true.
    EXPECT_EQ(Converter::Write(RevovaZevuviLevelDataUnion("literal")), Engine::Json("literal"));
    EXPECT_EQ(Converter::Write(RevovaZevuviLevelDataUnion(Sample())), Sample().ToJObject());
    EXPECT_EQ(Converter::Write(RevovaZevuviLevelDataUnion()), Engine::Json(nullptr));
    EXPECT_EQ(Converter::Write(std::optional<RevovaZevuviLevelDataUnion>()), Engine::Json(nullptr));
    try {
        Converter::Write(RevovaZevuviLevelDataUnion(std::nan("")));
        ADD_FAILURE() << "a double JSON cannot hold is written";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cannot marshal type RevovaZevuviLevelDataUnion");
    }
}

}  // namespace
}  // namespace SDKBinding::Analytics
