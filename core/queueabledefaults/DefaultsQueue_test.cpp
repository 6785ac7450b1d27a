/*
 * Checks how the repeating queue walks through its positions, how it wraps an arbitrary position,
 * and which JSON shapes it accepts.
 */
#include "core/queueabledefaults/DefaultsQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/containers/NullableJsonParser.h"
#include "engine/testing/EngineTest.h"

namespace {

using Common::QueueableDefaults::DefaultsQueueRepeatConstrained;

struct WalkCase {
    std::vector<std::string> queue;
    int repeatAfter;
    std::string ids;  // the ids of the first ten positions from 0
};

class DefaultsQueueWalkTest : public testing::TestWithParam<WalkCase> {};

TEST_P(DefaultsQueueWalkTest, PositionsRepeatFromRepeatAfter) {
    const DefaultsQueueRepeatConstrained queue(GetParam().queue, GetParam().repeatAfter);
    std::string ids;
    int index = 0;
    for (int i = 0; i < 10; ++i) {
        // The result is dereferenced unchecked, so every case needs a non-empty queue.
        ids += *queue.ToValue(index);
        index = queue.NextIndex(index);
    }
    EXPECT_EQ(ids, GetParam().ids);
}

// With four ids and repeatAfter 1 the positions run 0, 1, 2, 3, 1, 2, 3 and so on. With
// repeatAfter 7 and three ids, 7 reads as 7 % 3 = 1, "b", and NextIndex(7) returns 7 again. With
// -1 the walk reads "c" at -1 and goes on to 0, so "c" appears twice in a row.
INSTANTIATE_TEST_SUITE_P(Queues, DefaultsQueueWalkTest,
                         testing::Values(WalkCase{{"a", "b", "c"}, 0, "abcabcabca"},
                                         WalkCase{{"a", "b", "c", "d"}, 1, "abcdbcdbcd"},
                                         WalkCase{{"a", "b", "c", "d"}, 3, "abcddddddd"},
                                         WalkCase{{"a", "b", "a"}, 0, "abaabaabaa"},
                                         // Past the end: read modulo the length, and it stays there.
                                         WalkCase{{"a", "b", "c"}, 7, "abcbbbbbbb"},
                                         WalkCase{{"a", "b", "c"}, -1, "abccabccab"}));

TEST(DefaultsQueueTest, ToValueReadsAnyPositionModuloTheLength) {
    const DefaultsQueueRepeatConstrained queue({"a", "b", "c"}, 0);
    EXPECT_EQ(*queue.ToValue(4), "b");
    EXPECT_EQ(*queue.ToValue(-1), "c");
    // 2147483647 % 3 is 1, so the largest index names the second id.
    EXPECT_EQ(*queue.ToValue(2147483647), "b");
    EXPECT_EQ(DefaultsQueueRepeatConstrained().ToValue(0), nullptr);
}

using DefaultsQueueJsonTest = Engine::Testing::EngineTest;

TEST_F(DefaultsQueueJsonTest, ReadsItsTwoMembersAndRefusesOtherShapes) {
    using Parser = Common::NullableJsonParser<std::optional<DefaultsQueueRepeatConstrained>>;
    // The unknown member "other" is ignored rather than refused.
    EXPECT_EQ(Parser::Parse(R"({"queue":["a","b"],"repeatAfter":1,"other":3})"),
              DefaultsQueueRepeatConstrained({"a", "b"}, 1));
    // In turn: a text where the queue belongs, a fraction for an integer position, an array
    // instead of an object, and a text that breaks off.
    for (const char* bad : {R"({"queue":"a"})", R"({"queue":["a"],"repeatAfter":1.5})", "[1]", "{"}) {
        // Cleared on each round, so that every bad text has to produce its own error.
        log.Clear();
        EXPECT_FALSE(Parser::Parse(bad).has_value()) << bad;
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Could not parse json")) << bad;
    }
}

}  // namespace
