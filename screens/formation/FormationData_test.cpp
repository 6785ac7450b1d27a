/*
 * Checks the layout arithmetic against worked positions, the lookup against its bounds, and the
 * shipped asset against the expected rows. The first two build their data in code, while the last
 * loads the real resource. Error lines are checked through the fixture's log, both for their text
 * and for their absence.
 */
#include "screens/formation/FormationData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/EngineTest.h"
#include "screens/formation/FormationProvider.h"

namespace UI::Data::Formation {
namespace {

class FormationTest : public Engine::Testing::EngineTest {};

struct PositionCase {
    std::vector<int32_t> columns;
    int32_t index;
    Engine::Vector2 expected;
};

TEST_F(FormationTest, ItemsSpreadRightToLeftAlongTheTopOfTheEllipseAndRowsRise) {
    const PositionCase cases[] = {
        {{3}, 0, {51.764f, 193.185f}},  // 75 degrees
        {{3}, 1, {0.0f, 200.0f}},
        {{3}, 2, {-51.764f, 193.185f}},
        {{3, 2}, 3, {26.105f, 348.289f}},  // row 1 at 82.5 degrees
        {{3, 2}, 4, {-26.105f, 348.289f}},
        {{2}, 0, {26.105f, 198.289f}},  // an even row straddles the centre line
        {{1}, 0, {0.0f, 200.0f}},
        {{3, 2}, 5, {0.0f, 0.0f}},  // past every row
        {{}, 0, {0.0f, 0.0f}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const PositionCase& c = cases[i];
        SCOPED_TRACE(testing::Message() << "case " << i);
        // Only the columns are set, so the expected numbers rest on the defaults: 15 degrees
        // between items, both radii 200 and a rise of 150 per row.
        const Engine::Vector2 position = FormationData({.columns = c.columns}).GetPosition(c.index);
        EXPECT_NEAR(position.x, c.expected.x, 0.01f);
        EXPECT_NEAR(position.y, c.expected.y, 0.01f);
    }
}

TEST_F(FormationTest, ACountOutsideTheListIsAnErrorAndGivesNoFormation) {
    const FormationProvider provider(
        {.formations = {FormationData({.columns = {1}}), FormationData({.columns = {2}})}});
    // The argument is used directly as an index, so 1 picks the second entry, the one with two
    // items.
    EXPECT_EQ(provider.GetFormationDataByRewardCount(1)->Columns(), std::vector<int32_t>{2});
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);

    EXPECT_EQ(provider.GetFormationDataByRewardCount(-1), nullptr);
    EXPECT_TRUE(log.Contains("Reward count is less than 0: -1"));
    // Two entries make 2 the first index out of range.
    EXPECT_EQ(provider.GetFormationDataByRewardCount(2), nullptr);
    EXPECT_TRUE(log.Contains("Reward count is more than formations count: 2 >= 2"));
}

TEST_F(FormationTest, TheShippedFormationsLayOneToNineRewards) {
    const auto provider = FormationProvider::Load();
    const std::vector<std::vector<int32_t>> rows = {{1},    {2},    {3},    {4},      {3, 2},
                                                    {3, 3}, {4, 3}, {4, 4}, {3, 3, 3}};
    // Must stop the test on a mismatch: with fewer entries the loop below would dereference a null
    // formation.
    ASSERT_EQ(provider->Formations().size(), rows.size());
    for (size_t k = 0; k < rows.size(); ++k)
        EXPECT_EQ(provider->GetFormationDataByRewardCount(static_cast<int>(k))->Columns(), rows[k]);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

}  // namespace
}  // namespace UI::Data::Formation
