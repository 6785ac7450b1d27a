/*
 * Checks how lives change and which reports those changes give. The fixture listens to the
 * item-diff signal and collects the payloads in diffs. A test changes its own PlayerHealth, then
 * compares the returned value, the count left and the collected reports. The list is cleared
 * between steps because OnlyReport accepts exactly one payload.
 */
#include "core/items/PlayerHealth.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/analytics/DiffEventPayload.h"
#include "core/data/DiffInfo.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/testing/EngineTest.h"

namespace {

using GameSystem::Items::PlayerHealth;
using GameSystem::Items::PlayerHealthRemoteConfigs;
using SDKBinding::Analytics::DiffEventPayload;
using SDKBinding::Analytics::DiffItemId;
using SDKBinding::Analytics::DiffType;
using Vantor::Utils::Signals;

class PlayerHealthTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Signals::Get<Common::ItemDiff>().AddListener(
            [this](DiffEventPayload payload) { diffs.push_back(payload); });
    }

    // The report a change gave: its change and the lives after it.
    struct Report {
        int64_t change, lastValue;
        DiffType type;
        bool operator==(const Report&) const = default;
    };
    // Empty when there is no report and also when there are several, so a caller that expects
    // silence has to look at diffs as well.
    std::optional<Report> OnlyReport() const {
        if (diffs.size() != 1) return std::nullopt;
        EXPECT_EQ(diffs[0].DiffItemId, DiffItemId::health);
        return Report{diffs[0].ItemAmount, diffs[0].LastValue, diffs[0].DiffType};
    }

    // Handed to the changes as their reason; the tests do not compare it with the payload.
    std::shared_ptr<GameSystem::Data::DiffInfo> diff = std::make_shared<GameSystem::Data::DiffInfo>(
        GameSystem::Enum::DiffReason::health, GameSystem::Enum::DiffReasonAction::health_renew);
    std::vector<DiffEventPayload> diffs;
};

TEST_F(PlayerHealthTest, AddKeepsTheLivesWithinTheMaximumAndReportsTheLivesAfterTheChange) {
    struct Case {
        int64_t held;
        int32_t maximum, increase;
        int32_t returned;
        int64_t after;
        std::optional<Report> report;
    };
    // Row five: 8 + 1 = 9 is clamped to 5, so Add returns 5 - 8 = -3 while the report still says
    // 1. Row six: 2 + 3 = 5 is clamped between 0 and max(-1, 0) = 0, which leaves 0 and returns
    // -2.
    const Case cases[] = {
        {2, 5, 1, 1, 3, Report{1, 3, DiffType::Source}},
        {3, 5, 4, 2, 5, Report{4, 5, DiffType::Source}},  // reported as asked, capped at the maximum
        {5, 5, 1, 0, 5, std::nullopt},                    // exactly full: nothing at all
        {2, 5, 0, 0, 2, std::nullopt},
        {8, 5, 1, -3, 5, Report{1, 5, DiffType::Source}},   // a lowered maximum cuts the stored lives
        {2, -1, 3, -2, 0, Report{3, 0, DiffType::Source}},  // a maximum below 0 bounds at 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " of " << c.maximum << " + " << c.increase);
        diffs.clear();
        PlayerHealthRemoteConfigs::MaxPlayerHealth = c.maximum;
        PlayerHealth lives(c.held);
        EXPECT_EQ(lives.Add(c.increase, diff), c.returned);
        EXPECT_EQ(lives.Amount(), c.after);
        EXPECT_EQ(OnlyReport(), c.report);
        // Tells no report from too many, which OnlyReport alone cannot do.
        EXPECT_EQ(diffs.empty(), !c.report.has_value());
    }
}

TEST_F(PlayerHealthTest, UseSpendsHeldLivesAndNothingWhileUnlimitedLivesRun) {
    PlayerHealth lives(3);
    // Refused as a whole, 4 being more than 3, and without a report; the single report checked
    // below therefore belongs to the use of 2.
    EXPECT_FALSE(lives.Use(4, diff));
    EXPECT_TRUE(lives.Use(2, diff));
    EXPECT_EQ(lives.Amount(), 1);
    EXPECT_EQ(OnlyReport(), (Report{-2, 1, DiffType::Sink}));

    diffs.clear();
    ASSERT_TRUE(lives.AddInfiniteMinutes(30, diff));
    // Drops anything the added minutes reported, so the last check covers Use alone.
    diffs.clear();
    // Only 1 life is held, so a yes for 5 can come only from the unlimited period.
    EXPECT_TRUE(lives.CanUse(5));
    EXPECT_TRUE(lives.Use(5, diff));
    EXPECT_EQ(lives.Amount(), 1);
    EXPECT_TRUE(diffs.empty());
}

TEST_F(PlayerHealthTest, NegativeCountsAreRefusedWithAnErrorLineAndChangeNothing) {
    PlayerHealth lives(2);
    EXPECT_EQ(lives.Add(-3, diff), 0);
    EXPECT_FALSE(lives.Use(-3, diff));
    EXPECT_EQ(lives.Amount(), 2);
    EXPECT_TRUE(diffs.empty());
    // The word before "refuses" is the name each method passes to RefusesNegative.
    EXPECT_TRUE(log.Contains("Add refuses the negative count -3"));
    EXPECT_TRUE(log.Contains("Use refuses the negative count -3"));
}

}  // namespace
