/*
 * Exercises the economy handlers on a booted game, from the outside: each test dispatches a signal
 * and then looks at the saved items, the callback or Given signal, the managers' records and the
 * log. Errors thrown in a handler do not reach the test, because the bus logs them, so failures
 * are checked by searching the log. The base fixture starts the game with lives switched on.
 * LevelEndTest adds recorders that note the nested requests of a level end in the order they are
 * sent. The item record is global, so tests set the amounts they depend on before sending
 * anything.
 */
#include "composition/managers/EconomyRequestHandler.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "composition/boot/BootTestFixture.h"
#include "core/data/DiffInfo.h"
#include "core/data/ProgressSignalMeta.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayResultData.h"
#include "core/data/rewards/RewardData.h"
#include "core/items/GoldItem.h"
#include "core/items/HintItem.h"
#include "core/items/PlayerHealth.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/items/RocketItem.h"
#include "core/items/UnlimitedLiveItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/save/SaveDataExtensions.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "features/collections/CollectionManager.h"
#include "features/piggy_bank/PiggyBankManager.h"
#include "features/profile/ProfileCreationManager.h"
#include "features/progress/ProgressManager.h"
#include "features/progress/RevovaZevuviReward.h"
#include "features/progressive_event/ProgressiveEventManager.h"
#include "features/signals/DailyTaskSignals.h"
#include "features/signals/ProgressiveEventSignals.h"

namespace GameSystem::Managers {
namespace {

using Data::DiffInfo;
using Data::ProgressSignalMeta;
using Data::RewardSignalMeta;
using Data::RewardData::ConsumableRewardData;
using Data::RewardData::NonConsumableRewardData;
using Enum::ConsumableItemType;
using Enum::CountType;
using Enum::DiffReason;
using SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

// Each call makes a new record, so comparing pointers later tells whether the very same one was
// passed along.
std::shared_ptr<DiffInfo> Diff(DiffReason reason = DiffReason::none) {
    return std::make_shared<DiffInfo>(reason, Enum::DiffReasonAction::none);
}

// The payload comes back as a shared pointer, which lets a test keep it and check that the Given
// signal carries the same object.
std::shared_ptr<RewardSignalMeta> Consumable(ConsumableItemType type, int32_t amount, CountType count = CountType::Amount) {
    return std::make_shared<RewardSignalMeta>(std::make_shared<ConsumableRewardData>(type, amount, count));
}

// Grants and spends on a booted game, lives on.
class EconomyRequestHandlerTest : public Startup::Testing::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        // Lives are switched on before the game starts; tests that need them off change the flag
        // themselves afterwards.
        SetRemoteValues(R"({"IsPlayerHealthActive":"true"})");
        StartGame();
        // A fatal failure in SetUp makes gtest skip the test body, so nothing runs on a game that
        // has not loaded.
        ASSERT_TRUE(StepUntilLoaded());
    }

    // A reference to the live list, which grows with each level-end credit; a test that wants the
    // earlier state has to copy it.
    static const std::vector<int32_t>& PiggyBank() { return App().piggyBankManager->LevelEndAmounts(); }
    static const auto& Unlocks() { return App().profileCreationManager->Unlocks(); }
};

// Each row sets the items anew, sends one earn request and checks all its effects together, so a
// grant that lands in the right item but also touches the piggy bank or the log wrongly still
// fails.
TEST_F(EconomyRequestHandlerTest, AConsumableGrantAddsWhatFitsAndAnswersOnlyThroughItsCallback) {
    struct Case {
        const char* name;
        ConsumableItemType type;
        CountType count;
        int32_t amount;
        DiffReason reason;
        int64_t held;                      // gold, lives, hints or rockets before the grant
        std::optional<bool> answer;        // what the callback heard, if called
        int64_t added;                     // change of the amount
        bool unlimited;                    // the type's unlimited period runs afterwards
        std::vector<int32_t> piggyBank;    // level-end coins handed on
        const char* error;                 // a fragment of the error line, or null
    };
    // With 70 held, 50 more would make 120, so only 30 fit under this bound.
    constexpr int64_t kGoldBound = 100;
    const auto Gold = ConsumableItemType::Gold;
    const auto Health = ConsumableItemType::Health;
    // Values that match none of the handler's cases, used to reach its default branches.
    const auto other = static_cast<ConsumableItemType>(9);
    const auto otherCount = static_cast<CountType>(7);
    // The second row grants gold with CountType::Infinite and still expects 5 plain coins, because
    // gold does not look at the count type. The last two rows differ only in the count type: the
    // first reaches the item lookup and logs its error, the second ends silently.
    for (const Case& c : {
             Case{"level-end coins into room for 30", Gold, CountType::Amount, 50, DiffReason::level_end, 70, true, 30,
                  false, {30}, nullptr},
             Case{"coins from elsewhere skip the piggy bank", Gold, CountType::Infinite, 5, DiffReason::daily_reward, 0,
                  true, 5, false, {}, nullptr},
             Case{"gold at its bound", Gold, CountType::Amount, 5, DiffReason::level_end, kGoldBound, std::nullopt, 0,
                  false, {}, nullptr},
             Case{"lives into room", Health, CountType::Amount, 2, DiffReason::health, 2, true, 2, false, {}, nullptr},
             Case{"lives when full", Health, CountType::Amount, 1, DiffReason::health, 5, false, 0, false, {}, nullptr},
             Case{"unlimited lives", Health, CountType::Infinite, 30, DiffReason::level_end, 5, true, 0, true, {},
                  nullptr},
             Case{"lives of another count type", Health, otherCount, 1, DiffReason::health, 2, false, 0, false, {},
                  nullptr},
             Case{"hints", ConsumableItemType::Hint, CountType::Amount, 3, DiffReason::none, 1, true, 3, false, {},
                  nullptr},
             Case{"no rockets", ConsumableItemType::Rocket, CountType::Amount, 0, DiffReason::none, 1, std::nullopt, 0,
                  false, {}, nullptr},
             Case{"unlimited-live booster", ConsumableItemType::UnlimitedLive, CountType::Amount, 15, DiffReason::none,
                  0, true, 0, true, {}, nullptr},
             Case{"no booster minutes", ConsumableItemType::UnlimitedLive, CountType::Amount, 0, DiffReason::none, 0,
                  std::nullopt, 0, false, {}, nullptr},
             Case{"negative coins", Gold, CountType::Amount, -5, DiffReason::level_end, 10, std::nullopt, 0, false, {},
                  "ConsumableEarned refuses the negative amount -5"},
             Case{"negative lives", Health, CountType::Amount, -1, DiffReason::health, 3, std::nullopt, 0, false, {},
                  "negative amount -1"},
             Case{"a countable unknown type", other, CountType::Amount, 1, DiffReason::none, 0, std::nullopt, 0, false,
                  {}, "consumableItemType"},
             Case{"an unknown type of another count type", other, otherCount, 1, DiffReason::none, 0, std::nullopt, 0,
                  false, {}, nullptr},
         }) {
        SCOPED_TRACE(c.name);
        // Without this, an error line from an earlier row would satisfy or spoil the check of the
        // current one.
        log.Clear();
        // Gold and lives take the held amount only when they are the type under test, so a row
        // about 70 coins does not also create 70 lives.
        GlobalSaveData::Gold = Items::GoldItem(c.type == Gold ? c.held : 0, kGoldBound);
        GlobalSaveData::Health = Items::PlayerHealth(c.type == Health ? c.held : 0);
        // Hints and rockets both take the held amount, which does no harm as only the row's own
        // type is read back.
        GlobalSaveData::Hint = Items::HintItem(c.held);
        GlobalSaveData::Rocket = Items::RocketItem(c.held);
        // Replaced in each row so that an unlimited period started by an earlier one is not still
        // running.
        GlobalSaveData::UnlimitedLive = Items::UnlimitedLiveItem(0);
        // A copy is needed: the list itself grows during the dispatch, and a reference would show
        // the new entries as well.
        const std::vector<int32_t> piggyBefore = PiggyBank();

        // Optional, to tell a callback that was not called from one that was called with false;
        // full lives expect false, gold at its bound expects no call.
        std::optional<bool> answer;
        // The handler runs inside the dispatch, so the captured local is already filled in, or
        // left empty for good, when this statement ends.
        Signals::Get<::Common::ConsumableEarned>().Dispatch(Consumable(c.type, c.amount, c.count), Diff(c.reason),
                                                            [&](bool applied) { answer = applied; });

        EXPECT_EQ(answer, c.answer);
        // The countable lookup refuses an unknown type and the unlimited-live booster, so neither
        // has an amount to read back.
        if (c.type != other && c.type != ConsumableItemType::UnlimitedLive) {
            EXPECT_EQ(SaveSystem::SaveDataExtensions::GetConsumableItem(c.type).Amount(), c.held + c.added);
        }
        // Of the types tested, only these two are expected to have an unlimited period.
        if (c.type == Health || c.type == ConsumableItemType::UnlimitedLive) {
            EXPECT_EQ(SaveSystem::SaveDataExtensions::GetInfiniteConsumableItem(c.type).IsInfinite(), c.unlimited);
        }
        // Only the entries added by this row are compared, since the piggy bank keeps those of
        // earlier rows: the first row must leave exactly {30}.
        std::vector<int32_t> handedOn(PiggyBank().begin() + static_cast<std::ptrdiff_t>(piggyBefore.size()),
                                      PiggyBank().end());
        EXPECT_EQ(handedOn, c.piggyBank);
        if (c.error != nullptr) {
            EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, c.error));
        } else {
            EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));
        }
    }
}

// The accepted ids include a negative one and 2147483647, the largest 32-bit value; 2147483648 is
// one too many and must be refused. The last row has a good id, so that its failure can only come
// from the type.
TEST_F(EconomyRequestHandlerTest, AFrameOrAvatarUnlocksOnlyForAStrictDecimalIdAndAKnownType) {
    struct Case {
        const char* itemId;
        Enum::NonConsumableItemType type;
        const char* error;  // null: unlocked and answered true
    };
    const auto Avatar = Enum::NonConsumableItemType::Avatar;
    for (const Case& c : {Case{"7", Avatar, nullptr}, Case{"12", Enum::NonConsumableItemType::Frame, nullptr},
                          Case{"-3", Avatar, nullptr}, Case{"2147483647", Avatar, nullptr},
                          Case{"7x", Avatar, "itemID"}, Case{" 7", Avatar, "itemID"}, Case{"7 ", Avatar, "itemID"},
                          Case{"+7", Avatar, "itemID"}, Case{"", Avatar, "itemID"},
                          Case{"99999999999", Avatar, "itemID"}, Case{"2147483648", Avatar, "itemID"},
                          Case{"5", static_cast<Enum::NonConsumableItemType>(5),
                               "Non consumable item type is not supported : 5"}}) {
        // The quotes make the blanks in ids such as " 7" and "7 " visible in a failure message.
        SCOPED_TRACE(std::string("\"") + c.itemId + "\"");
        log.Clear();
        const size_t unlocksBefore = Unlocks().size();
        auto reward = std::make_shared<NonConsumableRewardData>();
        // The reward is read from JSON because that way the id can be any text, which the
        // malformed rows need.
        reward->ReadJson(Engine::Json{{"itemType", static_cast<int32_t>(c.type)}, {"itemID", c.itemId}});
        const auto diff = Diff(DiffReason::none);
        std::optional<bool> answer;
        Signals::Get<::Common::NonConsumableEarned>().Dispatch(std::make_shared<RewardSignalMeta>(reward), diff,
                                                               [&](bool applied) { answer = applied; });
        // A refused request must leave three traces: no new unlock, no answer and a line in the
        // log. The checks below are for successful rows only.
        if (c.error != nullptr) {
            EXPECT_EQ(Unlocks().size(), unlocksBefore);
            EXPECT_EQ(answer, std::nullopt);
            EXPECT_TRUE(log.Contains(c.error));
            continue;
        }
        // Fatal on purpose: without a new entry, the calls to back() below would read an older
        // unlock or an empty list.
        ASSERT_EQ(Unlocks().size(), unlocksBefore + 1);
        EXPECT_EQ(Unlocks().back().itemType, c.type);
        // Turning the stored number back into text must give the id as sent, so "-3" has to be
        // stored as -3.
        EXPECT_EQ(std::to_string(Unlocks().back().id), c.itemId);
        // Compares pointers: the profile manager must receive the request's own change record.
        EXPECT_EQ(Unlocks().back().diffInfo, diff);
        EXPECT_EQ(answer, true);
    }
}

// Covers the two kinds of request that are answered by a Given signal instead of a callback; in
// both, the signal must come only after a real change.
TEST_F(EconomyRequestHandlerTest, ASpendOrProgressIsAnsweredWithItsOwnPayloadOnlyWhenApplied) {
    GlobalSaveData::Hint = Items::HintItem(2);
    std::vector<std::shared_ptr<RewardSignalMeta>> spent;
    std::vector<std::shared_ptr<ProgressSignalMeta>> progressed;
    // Both subscriptions are declared after the vectors their callbacks write to, so they are
    // destroyed first when the test ends.
    Engine::Subscription spends = Signals::Get<::Common::ConsumableConsumedGiven>().Subscribe(
        [&](const auto& meta, const auto&) { spent.push_back(meta); });
    Engine::Subscription progress = Signals::Get<::Common::ProgressEarnedGiven>().Subscribe(
        [&](const auto& meta, const auto&) { progressed.push_back(meta); });

    // More than the 2 hints held: the spend is refused as a whole, not cut to what is there.
    const auto threeHints = Consumable(ConsumableItemType::Hint, 3);
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(threeHints, Diff());
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(Consumable(ConsumableItemType::Hint, -1), Diff());
    EXPECT_EQ(GlobalSaveData::Hint->Amount(), 2);
    EXPECT_TRUE(spent.empty());
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "ConsumableConsumed refuses the negative amount -1"));
    // Spending exactly what is held is allowed and brings the amount to 0.
    const auto twoHints = Consumable(ConsumableItemType::Hint, 2);
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(twoHints, Diff());
    EXPECT_EQ(GlobalSaveData::Hint->Amount(), 0);
    // The vector holds shared pointers, so equality means the Given signal carried this very
    // payload and the two refused spends sent none.
    EXPECT_EQ(spent, std::vector{twoHints});
    // The booster has no countable amount to spend, so the item lookup raises an error, which the
    // bus writes to the log.
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(Consumable(ConsumableItemType::UnlimitedLive, 1), Diff());
    EXPECT_TRUE(log.Contains("consumableItemType"));
    // An avatar is the wrong kind of reward here, so the request fails on its payload before an
    // item is looked up.
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(
        std::make_shared<RewardSignalMeta>(
            std::make_shared<NonConsumableRewardData>(Enum::NonConsumableItemType::Avatar, 7)),
        Diff());
    EXPECT_TRUE(log.Contains("ConsumableConsumed expects a consumable reward"));

    // The starting level is read from the booted game, and the checks below are relative to it.
    const int64_t level = GlobalSaveData::Level->Amount();
    // Zero stars get past the negative check but add nothing, while the -2 levels of the next
    // request are stopped and logged before the item is touched.
    Signals::Get<::Common::ProgressEarned>().Dispatch(std::make_shared<ProgressSignalMeta>(Enum::ProgressItemType::Star, 0), Diff());
    Signals::Get<::Common::ProgressEarned>().Dispatch(std::make_shared<ProgressSignalMeta>(Enum::ProgressItemType::Level, -2), Diff());
    EXPECT_EQ(GlobalSaveData::Star->Amount(), 0);
    EXPECT_EQ(GlobalSaveData::Level->Amount(), level);
    EXPECT_TRUE(progressed.empty());
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "ProgressEarned refuses the negative amount -2"));
    const auto twoLevels = std::make_shared<ProgressSignalMeta>(Enum::ProgressItemType::Level, 2);
    Signals::Get<::Common::ProgressEarned>().Dispatch(twoLevels, Diff());
    EXPECT_EQ(GlobalSaveData::Level->Amount(), level + 2);
    EXPECT_EQ(progressed, std::vector{twoLevels});
    // A progress type without a saved item ends in the lookup's error.
    Signals::Get<::Common::ProgressEarned>().Dispatch(
        std::make_shared<ProgressSignalMeta>(static_cast<Enum::ProgressItemType>(4), 1), Diff());
    EXPECT_TRUE(log.Contains("progressItemType"));
}

// The first spend takes the lives from 3 to 2; the second, sent after 10 unlimited minutes were
// granted, leaves them at 2.
TEST_F(EconomyRequestHandlerTest, ALifeIsSpentFreeWhileUnlimitedLivesRun) {
    GlobalSaveData::Health = Items::PlayerHealth(3);
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(Consumable(ConsumableItemType::Health, 1), Diff());
    EXPECT_EQ(GlobalSaveData::Health->Amount(), 2);
    // Passing null as the callback also shows that an earn request works without anyone waiting
    // for the answer.
    Signals::Get<::Common::ConsumableEarned>().Dispatch(Consumable(ConsumableItemType::Health, 10, CountType::Infinite),
                                                        Diff(), nullptr);
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(Consumable(ConsumableItemType::Health, 1), Diff());
    EXPECT_EQ(GlobalSaveData::Health->Amount(), 2);
}

// The hints go from 1 to 3, which shows that the amount in the claimed reward is added once and
// not multiplied.
TEST_F(EconomyRequestHandlerTest, ADoubledProgressRewardIsGrantedAndShown) {
    GlobalSaveData::Hint = Items::HintItem(1);
    std::vector<std::shared_ptr<DiffInfo>> shown;
    Engine::Subscription given = Signals::Get<::Common::ConsumableEarnedGiven>().Subscribe(
        [&](const auto&, const auto& diff) { shown.push_back(diff); });
    Signals::Get<::Common::RewardDoubleClaimed>().Dispatch(
        RevovaZevuvi::Reward::RevovaZevuviReward(RevovaZevuvi::Reward::RevovaZevuviRewardType::Hint, 2, nullptr));
    EXPECT_EQ(GlobalSaveData::Hint->Amount(), 3);
    // Guards the index below, and also requires that the grant is shown once, not twice.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->diffReasonAction, Enum::DiffReasonAction::progress_reward_claimed);
}

// What the level end asks for, in order, as its listeners see the requests.
class LevelEndTest : public EconomyRequestHandlerTest {
protected:
    void SetUp() override {
        // The recorders are added after the base fixture has loaded the game, so what was sent
        // while loading is not in the lists.
        EconomyRequestHandlerTest::SetUp();
        using namespace ::Common;
        recorders_.push_back(Signals::Get<ProgressEarned>().Subscribe([this](const auto& meta, const auto& diff) {
            // The number of collection checks so far is part of the text, so one comparison of
            // strings also proves on which side of the check a request was sent.
            requests.push_back(fmt::format("ProgressEarned {} {}, collections checked {}",
                                           Engine::ToString(meta->ProgressItemType()), meta->Amount(),
                                           App().collectionManager->CheckCollectionCount()));
            diffs.push_back(diff);
        }));
        // The recorder only listens: it leaves the callback, the third argument, alone, so the
        // answer still comes from the handler.
        recorders_.push_back(Signals::Get<ConsumableEarned>().Subscribe([this](const auto& meta, const auto& diff, const auto&) {
            requests.push_back("ConsumableEarned " + Describe(meta));
            diffs.push_back(diff);
        }));
        // Payloads that were shown are kept apart from those requested, but their change records
        // go into the same list, because all of them should be one object.
        recorders_.push_back(Signals::Get<ConsumableEarnedGiven>().Subscribe(
            [this](const auto& meta, const auto& diff) { shown.push_back(Describe(meta)); diffs.push_back(diff); }));
        recorders_.push_back(Signals::Get<CurrentProgressiveEventGameData>().Subscribe([this](const auto& data, const auto& diff) {
            requests.push_back(fmt::format("CurrentProgressiveEventGameData {}, collections checked {}", data->Amount(),
                                           App().collectionManager->CheckCollectionCount()));
            // Kept out of the common list because the event is sent with a record of its own.
            progressiveDiff = diff;
        }));
    }

    static std::string Describe(const std::shared_ptr<RewardSignalMeta>& meta) {
        // Casting to a reference throws std::bad_cast for another kind of reward, so a wrong
        // payload cannot be described as a consumable.
        const auto& reward = dynamic_cast<const ConsumableRewardData&>(*meta->RewardData());
        return fmt::format("{} {} {}", Engine::ToString(reward.ItemType()), reward.Amount(),
                           Engine::ToString(reward.CountType()));
    }

    // The arguments are stars, coins, minutes of unlimited lives and event pieces, in the order in
    // which the level end handles them.
    static std::shared_ptr<Gameplay::GameplayResultData> Result(int32_t stars, int32_t coins, int32_t minutes,
                                                                int32_t pieces) {
        auto result = std::make_shared<Gameplay::GameplayResultData>(
            Modules::ProgressiveEvent::ProgressiveEventMissionType::RedPiece);
        result->GameplayProgressData()->SetAmount(stars);
        result->GameplayGoldData()->SetAmount(coins);
        result->GameplayHealthData()->SetAmount(minutes);
        result->GameplayProgressiveEventData()->SetAmount(pieces);
        return result;
    }

    std::vector<std::string> requests;
    std::vector<std::string> shown;
    std::vector<std::shared_ptr<DiffInfo>> diffs;
    std::shared_ptr<DiffInfo> progressiveDiff;

private:
    // Declared last and therefore destroyed first, before the lists its callbacks write to.
    std::vector<Engine::Subscription> recorders_;
};

// Follows one full win: 3 stars, 50 coins with room for 30, 15 unlimited minutes and 4 event
// pieces. It checks first the order of the requests, then the change records, then the saved items
// and managers.
TEST_F(LevelEndTest, AWinGrantsStarsCoinsUnlimitedLivesAndALevelThenChecksCollectionsAndPassesTheEventOn) {
    GlobalSaveData::Gold = Items::GoldItem(70, 100);
    const int64_t level = GlobalSaveData::Level->Amount();
    const auto result = Result(3, 50, 15, 4);

    // The grants are nested dispatches inside this one, so all of them are done when it returns.
    Signals::Get<Gameplay::GameplayFinished>().Dispatch(true, result);

    // The level line still shows 0 collection checks and the event line shows 1, which places the
    // check between the two. Gold appears as 30, already cut to what fits.
    EXPECT_EQ(requests, (std::vector<std::string>{"ProgressEarned Star 3, collections checked 0",
                                                  "ConsumableEarned Gold 30 Amount", "ConsumableEarned Health 15 Infinite",
                                                  "ProgressEarned Level 1, collections checked 0",
                                                  "CurrentProgressiveEventGameData 4, collections checked 1"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"Gold 30 Amount", "Health 15 Infinite"}));
    // One change record for every grant; the event's progress has its own.
    ASSERT_FALSE(diffs.empty());
    // Pointer comparison: requests and Given signals must share one record, not equal copies.
    for (const auto& diff : diffs) EXPECT_EQ(diff, diffs.front());
    EXPECT_EQ(diffs.front()->diffReason, DiffReason::level_end);
    EXPECT_EQ(diffs.front()->diffReasonAction, Enum::DiffReasonAction::level_end_success);
    ASSERT_NE(progressiveDiff, nullptr);
    EXPECT_EQ(progressiveDiff->diffReason, DiffReason::level_end);
    EXPECT_EQ(progressiveDiff->diffReasonAction, Enum::DiffReasonAction::progressive_event_fill_bar);

    EXPECT_EQ(GlobalSaveData::Gold->Amount(), 100);
    // The piggy bank gets the 30 coins that were added, not the 50 that were won.
    EXPECT_EQ(PiggyBank(), std::vector<int32_t>{30});
    EXPECT_EQ(GlobalSaveData::Star->Amount(), 3);
    EXPECT_EQ(GlobalSaveData::Level->Amount(), level + 1);
    EXPECT_TRUE(GlobalSaveData::Health->IsInfinite());
    // The manager must hold the result's own event data object, passed along without a copy.
    EXPECT_EQ(App().progressiveEventManager->Progress(),
              std::vector<std::shared_ptr<Data::GameplayData::GameplayProgressiveEventData>>{
                  result->GameplayProgressiveEventData()});
    // The stand-in progress bar is inactive.
    EXPECT_EQ(AppManager::GetManager<RevovaZevuvi::ProgressSystem::ProgressManager>().CheckProgressCount(), 0);
}

// Zero stars and zero coins must produce no request at all. The 15 minutes are won but dropped
// because lives are off, which separates that condition from the test for the amount.
TEST_F(LevelEndTest, AWinWithoutCoinsOrStarsStillRaisesTheLevelAndUnlimitedLivesNeedLivesOn) {
    Items::PlayerHealthRemoteConfigs::IsPlayerHealthActive = false;
    const int64_t level = GlobalSaveData::Level->Amount();
    Signals::Get<Gameplay::GameplayFinished>().Dispatch(true, Result(0, 0, 15, 0));
    EXPECT_EQ(requests, (std::vector<std::string>{"ProgressEarned Level 1, collections checked 0",
                                                  "CurrentProgressiveEventGameData 0, collections checked 1"}));
    EXPECT_EQ(GlobalSaveData::Level->Amount(), level + 1);
    EXPECT_FALSE(GlobalSaveData::Health->IsInfinite());
    // The event manager is still called once although no pieces were won.
    EXPECT_EQ(App().progressiveEventManager->Progress().size(), 1u);
}

TEST_F(LevelEndTest, ALossCostsALifeOnlyWhileLivesAreOn) {
    // Both settings run in one test with the same start of 3 lives, so the flag alone explains the
    // different outcome.
    for (const bool livesActive : {true, false}) {
        SCOPED_TRACE(livesActive);
        Items::PlayerHealthRemoteConfigs::IsPlayerHealthActive = livesActive;
        GlobalSaveData::Health = Items::PlayerHealth(3);
        // Created anew in each pass, so the life taken in the first is not counted in the second.
        std::vector<std::shared_ptr<DiffInfo>> taken;
        Engine::Subscription spent = Signals::Get<::Common::ConsumableConsumedGiven>().Subscribe(
            [&](const auto&, const auto& diff) { taken.push_back(diff); });
        // The lost level still carries 2 stars and 10 coins, to prove that a loss grants none of
        // them.
        Signals::Get<Gameplay::GameplayFinished>().Dispatch(false, Result(2, 10, 0, 1));
        EXPECT_EQ(GlobalSaveData::Health->Amount(), livesActive ? 2 : 3);
        // Fatal, because the checks below read the first entry when lives are on.
        ASSERT_EQ(taken.size(), livesActive ? 1u : 0u);
        if (livesActive) {
            EXPECT_EQ(taken[0]->diffReason, DiffReason::level_fail);
            EXPECT_EQ(taken[0]->diffReasonAction, Enum::DiffReasonAction::level_end_failed);
        }
        // The list is not cleared between the passes, so this also confirms that the earlier one
        // sent no earn request.
        EXPECT_TRUE(requests.empty());
    }
}

}  // namespace
}  // namespace GameSystem::Managers
