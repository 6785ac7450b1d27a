/*
 * Drives the gold counter frame by frame and checks its target, its text, the items in flight and
 * the order of its start and complete events. FlyIn launches one batch, StepArrivals advances
 * until the target has moved a given number of times, and StepSeconds lets counts and trails run
 * out. The tests widen spawnTimeGaps so that arrivals fall in separate frames and can be told
 * apart.
 */
#include "economy/currency/CollectibleHudBase.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "economy/currency/CollectibleHudItemBase.h"
#include "economy/currency/CurrencyHudTestFixture.h"
#include "engine/ui/TextLabel.h"

namespace UI::Currency {
namespace {

class CollectibleHudBaseTest : public Testing::CurrencyHudTest {
protected:
    void SetUp() override {
        CurrencyHudTest::SetUp();
        StepFrame();
        gold->SetCurrentAmount(0);
        gold->OnAnimStart.Add([this](const std::string& id) { events.push_back("start " + id); });
        gold->OnAnimComplete.Add([this](const std::string& id) { events.push_back("complete " + id); });
    }

    void FlyIn(const std::string& id, int amount, int items) {
        const std::array batches{CollectibleHudBase::ItemBatch{items, goldController->ItemData()}};
        gold->AddWithItemAnim(id, amount, {0.5f, 0.5f}, batches, false);
    }
    // Steps until the target has changed `arrivals` times: with items half a second apart, once per
    // arrival. Returns the target after each.
    std::vector<double> StepArrivals(int arrivals) {
        std::vector<double> targets;
        // The frame limit ends the loop if an arrival fails to come; the caller's size check then
        // fails instead of the test hanging.
        for (int frame = 0; frame < 3000 && static_cast<int>(targets.size()) < arrivals; ++frame) {
            const double before = gold->TargetAmount();
            StepFrame();
            if (gold->TargetAmount() != before) targets.push_back(gold->TargetAmount());
        }
        return targets;
    }
    // Items remain children of PoolContainer in flight and at rest, so being active is what marks
    // one as out: returning to the pool deactivates it.
    int ItemsOut() const {
        int out = 0;
        for (Engine::Transform* parked : gold->Container()->Children()) {
            if (parked->GetGameObject()->Name() != "PoolContainer") continue;
            for (Engine::Transform* item : parked->Children())
                if (item->GetGameObject()->ActiveInHierarchy()) ++out;
        }
        return out;
    }
    std::string Text() const { return gold->totalAmountText->Text(); }

    std::vector<std::string> events;
};

struct ShareCase {
    int amount;
    int items;
    double share;
};

TEST_F(CollectibleHudBaseTest, EachArrivalAddsItsShareAndTheCountEndsOnTheWholeAmount) {
    // These shares are exact in binary floating point, so the running sums can be compared without
    // a tolerance.
    for (const ShareCase c : {ShareCase{25, 8, 3.125}, ShareCase{10, 8, 1.25}, ShareCase{3, 3, 1.0}}) {
        SCOPED_TRACE(c.amount);
        gold->SetCurrentAmount(0);
        gold->spawnTimeGaps = {0.5f, 0.5f};  // one arrival at a time
        events.clear();
        FlyIn("fly", c.amount, c.items);
        const std::vector<double> targets = StepArrivals(c.items);
        ASSERT_EQ(targets.size(), static_cast<size_t>(c.items));
        for (int i = 0; i < c.items; ++i) EXPECT_DOUBLE_EQ(targets[i], c.share * (i + 1));
        // StepArrivals stops at the last arrival, while the count and the trail are still running.
        // Both must end before the text, the complete event and the returned items can be checked.
        StepSeconds(2.0f);
        EXPECT_EQ(gold->CurrentAmount(), c.amount);
        EXPECT_EQ(Text(), std::to_string(c.amount));
        EXPECT_EQ(events, (std::vector<std::string>{"start fly", "complete fly"}));
        EXPECT_EQ(ItemsOut(), 0);
    }
}

TEST_F(CollectibleHudBaseTest, AFractionalCountShowsItsWholeNumberRoundedHalfToEven) {
    gold->spawnTimeGaps = {3.0f, 3.0f};  // each arrival counted to its end before the next
    FlyIn("fly", 10, 8);
    ASSERT_EQ(StepArrivals(2).size(), 2u);
    StepSeconds(1.0f);
    // Two shares of 1.25 make 2.5, a tie, and the even neighbour is 2.
    EXPECT_DOUBLE_EQ(gold->ShownAmount(), 2.5);
    EXPECT_EQ(Text(), "2");
}

TEST_F(CollectibleHudBaseTest, DisablingMidFlightShowsTheTargetOnceReturnsTheItemsAndCompletes) {
    gold->spawnTimeGaps = {0.5f, 0.5f};
    FlyIn("a", 25, 8);
    // Three coins have delivered; the last of them still shows its trail.
    ASSERT_EQ(StepArrivals(3).size(), 3u);
    // This single coin is still flying when the counter is disabled, so its whole 7 has to come
    // from the undelivered shares.
    FlyIn("b", 7, 1);
    gold->GetGameObject()->SetActive(false);
    EXPECT_DOUBLE_EQ(gold->TargetAmount(), 32.0) << "delivered shares are not added again";
    EXPECT_EQ(Text(), "32");
    EXPECT_EQ(ItemsOut(), 0);
    EXPECT_TRUE(gold->RunningAnimations().empty());
    // Completion follows the order of the map's keys, which puts "a" before "b".
    EXPECT_EQ(events, (std::vector<std::string>{"start a", "start b", "complete a", "complete b"}));
}

TEST_F(CollectibleHudBaseTest, NothingToCountOrToFlyCompletesAtOnce) {
    // A text count raises no start event, only a completion with an empty id. The fly-in without
    // items reports both, yet its 5 is not added.
    gold->AddWithTextAnim(0);
    FlyIn("empty", 5, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"complete ", "start empty", "complete empty"}));
    EXPECT_EQ(gold->CurrentAmount(), 0);
}

TEST_F(CollectibleHudBaseTest, ATextCountEndsOnTheTargetAndAnOverdrawnUseChangesNothing) {
    gold->SetCurrentAmount(50);
    gold->Use(60);
    EXPECT_EQ(Text(), "50");
    // A negative amount counts down from 50 to 30. After a quarter of a second the number is still
    // on its way, and after three quarters it has arrived.
    gold->AddWithTextAnim(-20);
    StepSeconds(0.25f);
    EXPECT_GT(gold->ShownAmount(), 30.0);
    StepSeconds(0.5f);
    EXPECT_EQ(Text(), "30");
    EXPECT_EQ(events, (std::vector<std::string>{"complete "}));
}

TEST_F(CollectibleHudBaseTest, EachArrivalRestartsTheIconPunchFromScaleOne) {
    gold->spawnTimeGaps = {1.0f, 1.0f};
    FlyIn("fly", 2, 2);
    ASSERT_EQ(StepArrivals(1).size(), 1u);
    Engine::Transform* icon = gold->itemReachAnimTarget.Get();
    StepSeconds(0.5f);
    // A punch that took its resting scale from the icon would settle at 3, so ending at one proves
    // that the restart sets the scale itself.
    icon->SetLocalScale({3.0f, 3.0f, 3.0f});  // drifted away from rest
    ASSERT_EQ(StepArrivals(1).size(), 1u);
    StepSeconds(0.5f);
    EXPECT_EQ(icon->LocalScale(), Engine::Vector3::One());
}

}  // namespace
}  // namespace UI::Currency
