/*
 * Pins down what the parser returns and logs for empty text, good JSON and bad JSON. It is run on
 * optionals, shared pointers and plain values, as each has its own empty result. The fixture
 * captures the log, so tests can assert silence as well as errors.
 */
#include "core/containers/NullableJsonParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/data/rewards/RewardData.h"
#include "engine/core/Resettables.h"
#include "engine/log/Log.h"

namespace {

using Common::NullableJsonParser;

struct Tuning {
    int count = 0;
    float speed = 0.0f;
};

// at() throws on a missing field and get() on a wrong type, so bad input reaches the parser as an
// exception that it has to absorb.
void from_json(const Engine::Json& json, Tuning& tuning) {
    tuning.count = json.at("count").get<int>();
    tuning.speed = json.at("speed").get<float>();
}

class NullableJsonParserTest : public ::testing::Test {
protected:
    // The log capture is a fixture member, so it already exists when this reset runs before each
    // test.
    void SetUp() override { Engine::Resettables::ResetAll(); }
    Engine::LogCapture log;
};

TEST_F(NullableJsonParserTest, EmptyTextIsSilentlyEmpty) {
    EXPECT_FALSE(NullableJsonParser<std::optional<std::vector<int>>>::Parse("").has_value());
    EXPECT_EQ(NullableJsonParser<std::shared_ptr<Tuning>>::Parse(""), nullptr);
    // For a plain int the fallback is 0, which the caller cannot tell from a parsed 0.
    EXPECT_EQ(NullableJsonParser<int>::Parse(""), 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(NullableJsonParserTest, ParsesIntoTheRequestedType) {
    EXPECT_EQ(NullableJsonParser<std::optional<std::vector<int>>>::Parse("[1,2,3]"),
              (std::vector<int>{1, 2, 3}));
    const auto tuning = NullableJsonParser<std::shared_ptr<Tuning>>::Parse(R"({"count":4,"speed":1.5})");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->count, 4);
    EXPECT_FLOAT_EQ(tuning->speed, 1.5f);
    // A JSON null also gives a null pointer, but as a successful parse, so the log stays empty.
    EXPECT_EQ(NullableJsonParser<std::shared_ptr<Tuning>>::Parse("null"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(NullableJsonParserTest, AFailureLogsTheTextAndTheErrorOnceAndGivesTheEmptyValue) {
    EXPECT_EQ(NullableJsonParser<std::shared_ptr<Tuning>>::Parse("{"), nullptr);
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].channel, Engine::LogChannel::Error);
    // rfind with position 0 can match only at the start, so this checks the message's prefix,
    // including the text that failed to parse.
    EXPECT_EQ(entries[0].message.rfind("[Kelmwick-ERROR] [Fr:0] Could not parse json: {\n", 0), 0u)
        << entries[0].message;
    EXPECT_NE(entries[0].message.find(" | Parse"), std::string::npos);

    // Well-formed JSON of the wrong shape fails the same way; a value type comes back all zero.
    log.Clear();
    // Reading "many" as an int throws before speed is read, and the result is a fresh Tuning, not
    // a half-filled one.
    const Tuning zero = NullableJsonParser<Tuning>::Parse(R"({"count":"many","speed":1})");
    EXPECT_EQ(zero.count, 0);
    EXPECT_EQ(zero.speed, 0.0f);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 1u);
}

TEST_F(NullableJsonParserTest, RewardsReadAsTheirSubclass) {
    using GameSystem::Data::RewardData::NonConsumableRewardData;
    using GameSystem::Data::RewardData::RewardData;
    const auto reward = NullableJsonParser<std::shared_ptr<RewardData>>::Parse(
        R"({"rewardType":2,"amount":1,"countType":0,"itemType":1,"itemID":"12"})");
    // The cast gives a non-null pointer only if the parser built the subclass; a plain RewardData
    // would fail the next check.
    const auto* avatar = dynamic_cast<const NonConsumableRewardData*>(reward.get());
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->ItemID(), "12");
}

}  // namespace
