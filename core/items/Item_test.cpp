/*
 * Checks amounts, bounds, unlimited periods, analytics ids and the saved form on the concrete item
 * classes. The fixture collects the dispatched ItemDiff payloads and, for watched items, the names
 * of changed properties, so a test can verify both what an item holds and what it announced. Tests
 * that loop over cases clear those lists each time round, since their exact sizes are compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/analytics/DiffEventPayload.h"
#include "core/data/DiffInfo.h"
#include "core/items/GoldItem.h"
#include "core/items/HintItem.h"
#include "core/items/LevelItem.h"
#include "core/items/PlayerHealth.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/items/RocketItem.h"
#include "core/items/StarItem.h"
#include "core/items/UnlimitedLiveItem.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "sdk/core/utilities/TimeManager.h"

namespace {

using namespace GameSystem::Items;
using SDKBinding::Analytics::DiffEventPayload;
using SDKBinding::Analytics::DiffItemId;
using SDKBinding::Analytics::DiffItemType;
using SDKBinding::Analytics::DiffType;
using Vantor::Utils::Signals;

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// Both lists fill up through listeners while a test runs. An item's property changes are recorded
// only after Watch, whereas reports arrive from any item.
class ItemTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Subscribed after the base set-up, and captures the fixture, so the listener may only run
        // while the fixture is alive.
        Signals::Get<Common::ItemDiff>().AddListener([this](DiffEventPayload payload) { diffs.push_back(payload); });
    }

    // Counts the item's change events by property name.
    void Watch(Item& item) {
        // Stores the name as a string of its own, since a string_view does not own its characters.
        item.PropertyChanged.Add([this](std::string_view name) { changed.emplace_back(name); });
    }

    std::shared_ptr<GameSystem::Data::DiffInfo> diff = std::make_shared<GameSystem::Data::DiffInfo>(
        GameSystem::Enum::DiffReason::level_end, GameSystem::Enum::DiffReasonAction::level_end_success);
    std::vector<DiffEventPayload> diffs;
    std::vector<std::string> changed;
};

TEST_F(ItemTest, AddTakesWhatFitsUnderTheBoundAndReportsTheAmountAfterTheChange) {
    // `added` is what Add must return and report; `after` is the amount left in the item and the
    // reported last value.
    struct Case {
        int64_t amount, bound;
        int32_t addition;
        int32_t added;
        int64_t after;
    };
    // In the fourth row kMax - 2 + 5 overflows, so CanAdd says no and the room left, kMax - (kMax
    // - 2) = 2, is added. In the last row the bound lies 2 below the amount, and the room is held
    // at 0.
    const Case cases[] = {
        {5, 10, 8, 5, 10},               // cut at the bound
        {10, 10, 3, 0, 10},              // at the bound: nothing
        {0, kMax, 7, 7, 7},              // the default bound
        {kMax - 2, kMax, 5, 2, kMax},    // a sum past the 64-bit range saturates
        {kMax, kMax, std::numeric_limits<int32_t>::max(), 0, kMax},
        {12, 10, 1, 0, 12},              // a lowered bound under the amount
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " + " << c.addition << " under " << c.bound);
        diffs.clear();
        changed.clear();
        GoldItem gold(c.amount, c.bound);
        Watch(gold);
        // The addition fits exactly when nothing is cut off, so the expected answer follows from
        // the two columns. It must be asked before Add changes the amount.
        EXPECT_EQ(gold.CanAdd(c.addition), c.added == c.addition);
        EXPECT_EQ(gold.Add(c.addition, diff), c.added);
        EXPECT_EQ(gold.Amount(), c.after);
        // Holds for the rows that add 0 too, as Add sets the amount either way, while the report
        // is skipped.
        EXPECT_EQ(changed, std::vector<std::string>{"Amount"});
        if (c.added == 0) {
            EXPECT_TRUE(diffs.empty());
            continue;
        }
        ASSERT_EQ(diffs.size(), 1u);
        EXPECT_EQ(diffs[0].DiffInfo, diff);
        EXPECT_EQ(diffs[0].DiffItemId, DiffItemId::gold);
        EXPECT_EQ(diffs[0].DiffItemType, DiffItemType::Consumable);
        EXPECT_EQ(diffs[0].ItemAmount, c.added);
        EXPECT_EQ(diffs[0].LastValue, c.after);
        EXPECT_EQ(diffs[0].DiffType, DiffType::Source);
    }
}

TEST_F(ItemTest, UseSpendsOnlyWhatIsOwnedAndReportsTheSpend) {
    HintItem hints(2);
    Watch(hints);
    // Asking for 3 of 2 must not spend the 2 that are there: a spend is all or nothing, unlike
    // Add, which takes what fits.
    EXPECT_FALSE(hints.Use(3, diff));
    EXPECT_EQ(hints.Amount(), 2);
    EXPECT_TRUE(changed.empty());

    // Spending nothing succeeds but sends no report.
    EXPECT_TRUE(hints.Use(0, diff));
    EXPECT_TRUE(diffs.empty());

    EXPECT_TRUE(hints.Use(2, diff));
    EXPECT_EQ(hints.Amount(), 0);
    ASSERT_EQ(diffs.size(), 1u);
    EXPECT_EQ(diffs[0].DiffItemId, DiffItemId::hint);
    // A spend is reported with a minus sign, and the last value is the amount after it, here 0.
    EXPECT_EQ(diffs[0].ItemAmount, -2);
    EXPECT_EQ(diffs[0].LastValue, 0);
    EXPECT_EQ(diffs[0].DiffType, DiffType::Sink);
}

TEST_F(ItemTest, NegativeCountsAreRefusedWithAnErrorLineAndChangeNothing) {
    HintItem hints(5);
    UnlimitedLiveItem booster(0);
    Watch(hints);
    Watch(booster);
    EXPECT_EQ(hints.Add(-3, diff), 0);
    EXPECT_FALSE(hints.Use(-3, diff));
    EXPECT_FALSE(booster.AddInfiniteMinutes(-30, diff));

    EXPECT_EQ(hints.Amount(), 5);
    EXPECT_EQ(booster.InfiniteExpirationDate(), InfiniteConsumableItem::UnsetDate());
    // The refusal comes before any set, so not even an event for an unchanged value is raised.
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(diffs.empty());
    // One line for each of the three refused calls.
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Use refuses the negative count -3"));
}

TEST_F(ItemTest, UnlimitedMinutesRunFromNowOrExtendARunningPeriod) {
    // The ends are compared exactly, so the expired case needs the clock to stand still between
    // this reading and the one inside AddInfiniteMinutes.
    const auto now = Kelmwick::DaduzidozURE::Core::Utilities::TimeManager::GetSystemTime();
    struct Case {
        int expiredMinutesAgo;
        int64_t expectedMinutesFromNow;
    };
    // A negative "ago" lies ahead: -10 means 10 minutes are left, so 30 more end 40 minutes from
    // now. The period that ended 10 minutes ago adds nothing to its 30.
    for (const Case c : {Case{10, 30}, Case{-10, 40}}) {
        SCOPED_TRACE(c.expiredMinutesAgo);
        diffs.clear();
        UnlimitedLiveItem booster(3);
        // The end date has no public setter, so the saved form is the way to give the item a past
        // or running period.
        booster.ReadSavedFields(
            {{"amount", 3}, {"infiniteExpirationDate", now.AddMinutes(-c.expiredMinutesAgo).ToString("o")}});
        EXPECT_EQ(booster.IsInfinite(), c.expiredMinutesAgo < 0);
        EXPECT_TRUE(booster.AddInfiniteMinutes(30, diff));
        EXPECT_EQ(booster.InfiniteExpirationDate(), now.AddMinutes(static_cast<double>(c.expectedMinutesFromNow)));
        EXPECT_TRUE(booster.IsInfinite());
        ASSERT_EQ(diffs.size(), 1u);
        EXPECT_EQ(diffs[0].DiffItemId, DiffItemId::unlimited_live);
        EXPECT_EQ(diffs[0].ItemAmount, 30);
        // The last value is the amount of 3 read above, which the added minutes leave alone.
        EXPECT_EQ(diffs[0].LastValue, 3);
    }
}

TEST_F(ItemTest, ZeroUnlimitedMinutesAreReportedButGrantNothing) {
    UnlimitedLiveItem booster(0);
    EXPECT_FALSE(booster.AddInfiniteMinutes(0, diff));
    // The end was set to the current time, and an end equal to now no longer counts as running.
    EXPECT_FALSE(booster.IsInfinite());
    ASSERT_EQ(diffs.size(), 1u);
    EXPECT_EQ(diffs[0].ItemAmount, 0);
}

TEST_F(ItemTest, EveryItemNamesItsTypeForAnalytics) {
    const GoldItem gold(0);
    const PlayerHealth health(0);
    const HintItem hint(0);
    const RocketItem rocket(0);
    const UnlimitedLiveItem booster(0);
    const LevelItem level(1);
    const StarItem star(0);
    const std::vector<std::pair<const Item*, DiffItemId>> items = {
        {&gold, DiffItemId::gold},     {&health, DiffItemId::health},         {&hint, DiffItemId::hint},
        {&rocket, DiffItemId::rocket}, {&booster, DiffItemId::unlimited_live}, {&level, DiffItemId::level},
        {&star, DiffItemId::star}};
    for (const auto& [item, id] : items) {
        EXPECT_EQ(item->DiffItemId(), id);
        // Level and star are the two progress items in the list; the others must report as
        // consumables.
        EXPECT_EQ(item->DiffItemType(), id == DiffItemId::level || id == DiffItemId::star ? DiffItemType::Progress
                                                                                          : DiffItemType::Consumable);
    }
    EXPECT_EQ(health.ItemType(), GameSystem::Enum::ConsumableItemType::Health);
    EXPECT_EQ(star.ItemType(), GameSystem::Enum::ProgressItemType::Star);
    try {
        // A cast number stands for a type with no case in the switch, which has to reach the throw
        // after it.
        ToDiffItemId(GameSystem::Enum::ConsumableItemType{9});
        FAIL() << "an item type without an id must raise";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("itemType"), std::string::npos);
    }
}

TEST_F(ItemTest, SettingAmountOrBoundRaisesTheChangeEventEvenWhenUnchanged) {
    StarItem stars(4);
    Watch(stars);
    // Sets the value the item already holds, so the event cannot depend on a difference.
    stars.SetAmount(4);
    stars.SetMaxAmount(100);
    EXPECT_EQ(changed, (std::vector<std::string>{"Amount", "MaxAmount"}));
    EXPECT_EQ(stars.MaxAmount(), 100);
}

TEST_F(ItemTest, AssigningAnItemTakesItsValuesAndKeepsTheListeners) {
    GoldItem gold(1);
    Watch(gold);
    // The listener was added to the target, so it must survive the assignment, which itself raises
    // nothing.
    gold = GoldItem(200, 500);
    EXPECT_EQ(gold.Amount(), 200);
    EXPECT_EQ(gold.MaxAmount(), 500);
    gold.Add(5, diff);
    // The single entry comes from Add; one raised by the assignment would make it two.
    EXPECT_EQ(changed, std::vector<std::string>{"Amount"});
}

TEST_F(ItemTest, LivesAreBoundedByTheRemoteMaximumReadAtEachUse) {
    PlayerHealth lives(4);
    EXPECT_EQ(lives.MaxAmount(), 5);
    // Changed after the item was made. Having no bound of its own, it must follow: 8 - 4 leaves
    // room for 4 of the 10.
    PlayerHealthRemoteConfigs::MaxPlayerHealth = 8;
    EXPECT_EQ(lives.Add(10, diff), 4);
    EXPECT_EQ(lives.Amount(), 8);
    EXPECT_EQ(lives.PlayerHealthLastGained, InfiniteConsumableItem::UnsetDate());
}

TEST_F(ItemTest, TheUnsetDateIsTheClocksNoTimeDate) {
    EXPECT_EQ(InfiniteConsumableItem::UnsetDate(), Engine::DateTime(1992, 3, 9, 1, 0, 0, Engine::DateTimeKind::Unspecified));
    // Checked by itself, so the test does not rely on date equality taking the kind into account.
    EXPECT_EQ(InfiniteConsumableItem::UnsetDate().Kind(), Engine::DateTimeKind::Unspecified);
}

TEST_F(ItemTest, SavedFormRoundTripsAndLivesReadNoStoredBound) {
    GoldItem gold(42, 99);
    const Engine::Json goldJson = ItemJsonConverter<GoldItem>::ToJson(gold);
    EXPECT_EQ(Engine::ToJsonText(goldJson), R"({"amount":42,"maxAmount":99})");
    const GoldItem goldBack = ItemJsonConverter<GoldItem>::FromJson(goldJson);
    EXPECT_EQ(goldBack.Amount(), 42);
    EXPECT_EQ(goldBack.MaxAmount(), 99);

    PlayerHealth lives(3);
    lives.AddInfiniteMinutes(15, diff);
    lives.PlayerHealthLastGained = Engine::Clock::Now().AddMinutes(-2);
    lives.IsGameplayStartedWithUnlimitedHealth = true;
    Engine::Json livesJson = ItemJsonConverter<PlayerHealth>::ToJson(lives);
    std::vector<std::string> keys;
    for (const auto& [key, value] : livesJson.items()) keys.push_back(key);
    // The order matters: the item's fields come first, then the period's end, then those of the
    // lives, as each class appends after its base.
    EXPECT_EQ(keys, (std::vector<std::string>{"amount", "maxAmount", "infiniteExpirationDate",
                                              "PlayerHealthLastGained", "IsGameplayStartedWithUnlimitedHealth"}));
    // A stored bound that differs from the one in force; reading 5 back below shows that lives
    // ignore it.
    livesJson["maxAmount"] = 2;
    const PlayerHealth livesBack = ItemJsonConverter<PlayerHealth>::FromJson(livesJson);
    EXPECT_EQ(livesBack.Amount(), 3);
    EXPECT_EQ(livesBack.MaxAmount(), 5);
    EXPECT_EQ(livesBack.InfiniteExpirationDate(), lives.InfiniteExpirationDate());
    EXPECT_EQ(livesBack.PlayerHealthLastGained, lives.PlayerHealthLastGained);
    EXPECT_TRUE(livesBack.IsGameplayStartedWithUnlimitedHealth);
}

TEST_F(ItemTest, SavedFormOfTheWrongShapeRaisesSoTheStoreKeepsTheDefault) {
    // In order: not an object, no amount, a text amount, a fraction, a null bound and an
    // unreadable date. A null bound is present and so gets converted, which raises, whereas a
    // missing one is accepted.
    const Engine::Json bad[] = {Engine::Json("gold"), Engine::Json::object(), Engine::Json{{"amount", "many"}},
                                Engine::Json{{"amount", 1.5}}, Engine::Json{{"amount", 1}, {"maxAmount", nullptr}},
                                Engine::Json{{"amount", 1}, {"infiniteExpirationDate", "tomorrow"}}};
    for (const auto& json : bad) {
        SCOPED_TRACE(Engine::ToJsonText(json));
        EXPECT_ANY_THROW(ItemJsonConverter<UnlimitedLiveItem>::FromJson(json));
    }
    // The amount alone is enough: without a stored bound the item stays unbounded.
    const UnlimitedLiveItem partial = ItemJsonConverter<UnlimitedLiveItem>::FromJson({{"amount", 6}});
    EXPECT_EQ(partial.Amount(), 6);
    EXPECT_EQ(partial.MaxAmount(), Item::kUnbounded);
}

}  // namespace
