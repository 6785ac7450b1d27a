/*
 * Checks how lost lives come back over time, how an unlimited period suspends that, and how the
 * waits shown to the player are worked out. The fixture plays the economy's part: a regeneration
 * step sends a grant, the listener applies it through RenewPlayerHealth and answers, and the given
 * signal follows. The lives and the remote config are static state, so a test sets them before the
 * regeneration or a query reads them. The clock is driven by hand, which lets the expectations
 * name exact seconds and dates.
 */
#include "gameplay/lives/PlayerHealthManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "sdk/core/utilities/TimeManager.h"

namespace {

using GameSystem::Data::DiffInfo;
using GameSystem::Data::RewardSignalMeta;
using GameSystem::Data::RewardData::ConsumableRewardData;
using GameSystem::Enum::DiffReason;
using GameSystem::Enum::DiffReasonAction;
using GameSystem::Items::PlayerHealth;
using GameSystem::Items::PlayerHealthRemoteConfigs;
using GameSystem::Managers::PlayerHealthManager;
using GameSystem::SaveSystem::GlobalSaveData;
using Kelmwick::DaduzidozURE::Core::Utilities::TimeManager;
using Vantor::Utils::Signals;

Engine::DateTime Now() {
    return TimeManager::GetSystemTime();
}

// The lives manager with the application object's part played here: a lives grant is applied with
// RenewPlayerHealth and answered, as the economy handler does.
class PlayerHealthManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetFrameStep(0.25f);
        // Has to be on before StartManager, because OnRemoteConfigLoaded starts the regeneration
        // only in the lives mode.
        PlayerHealthRemoteConfigs::IsPlayerHealthActive = true;
        Signals::Get<Common::ConsumableEarned>().AddListener([this](std::shared_ptr<RewardSignalMeta> meta,
                                                                    std::shared_ptr<DiffInfo> diff,
                                                                    std::function<void(bool)> done) {
            // The cast is unchecked, so it relies on the grants in these tests carrying a
            // ConsumableRewardData.
            const auto& reward = static_cast<const ConsumableRewardData&>(*meta->RewardData());
            grants.push_back(meta);
            // The answer tells the manager whether any life was really added, which is not the
            // case when the lives are already full.
            done(PlayerHealthManager::RenewPlayerHealth(reward.Amount(), diff));
        });
        Signals::Get<Common::ConsumableEarnedGiven>().AddListener(
            [this](std::shared_ptr<RewardSignalMeta> meta, std::shared_ptr<DiffInfo> diff) {
                given.push_back(meta);
                EXPECT_EQ(diff->diffReasonAction, DiffReasonAction::health_renew);
            });
        Signals::Get<Common::UnlimitedHealthTimedOut>().AddListener([this] { ++timeouts; });
    }

    // Replaces the whole saved object, so unlimited minutes or flags from an earlier case do not
    // carry over. lastGained is the date from which the cooldown of the next life is counted; a
    // date in the past stands for time already waited.
    static void HoldLives(int64_t lives, Engine::DateTime lastGained) {
        GlobalSaveData::Health = PlayerHealth(lives);
        GlobalSaveData::Health->PlayerHealthLastGained = lastGained;
    }
    static int64_t Lives() { return GlobalSaveData::Health->Amount(); }

    // With the lives mode on, call this after HoldLives: the first pass runs inside
    // OnRemoteConfigLoaded and grants from whatever lives and date are saved at that moment.
    PlayerHealthManager& StartManager() {
        manager = Engine::GameObject::Create("Lives")->AddComponent<PlayerHealthManager>();
        manager->OnRemoteConfigLoaded();
        return *manager;
    }

    // The device's clock and the frame loop's real time move together.
    void PassSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the frames run, so a routine that resumes during the step
            // already sees the new second. One second per turn keeps both times at most a second
            // apart; a single large jump would let the clock run ahead of the routine's waits.
            Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(1));
            StepSeconds(1.0f);
        }
    }

    PlayerHealthManager* manager = nullptr;
    std::vector<std::shared_ptr<RewardSignalMeta>> grants;
    // Filled by the given signal, which follows an applied grant; comparing it with grants shows
    // that the same reward objects came through.
    std::vector<std::shared_ptr<RewardSignalMeta>> given;
    int timeouts = 0;
};

// With a cooldown of 60 seconds, 150 seconds away earn 150 / 60 = 2 whole lives, so 2 becomes 4.
// The 30 seconds left over are kept as progress towards the fifth life.
TEST_F(PlayerHealthManagerTest, LivesLostWhileClosedComeBackAtOnceAndTheElapsedPartOfACooldownCounts) {
    const Engine::DateTime start = Now();
    HoldLives(2, start.AddSeconds(-150));
    StartManager();

    // No frame has been stepped yet, so these lives come from the pass that runs during the start
    // itself.
    EXPECT_EQ(Lives(), 4);
    ASSERT_EQ(grants.size(), 1u);
    const auto& reward = static_cast<const ConsumableRewardData&>(*grants[0]->RewardData());
    EXPECT_EQ(reward.ItemType(), GameSystem::Enum::ConsumableItemType::Health);
    EXPECT_EQ(reward.Amount(), 2);
    EXPECT_EQ(reward.CountType(), GameSystem::Enum::CountType::Amount);
    EXPECT_TRUE(grants[0]->PreventAnimation());
    EXPECT_EQ(given, grants);
    // The reference moves by the two cooldowns that were paid out, from -150 to -30 seconds.
    // Moving it to the present instead would lose the 30 seconds.
    EXPECT_EQ(GlobalSaveData::Health->PlayerHealthLastGained, start.AddSeconds(-30));

    // 30 + 29 = 59 seconds is one short of a cooldown; two more make 61 and bring the fifth life.
    PassSeconds(29);
    EXPECT_EQ(Lives(), 4);
    PassSeconds(2);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(grants.size(), 2u);
}

TEST_F(PlayerHealthManagerTest, AtFullLivesTheReferenceFollowsTheClockSoAUsedLifeTakesAWholeCooldown) {
    HoldLives(5, PlayerHealth::UnsetDate());
    StartManager();
    PassSeconds(10);
    // A range and not an exact value, because the reference is renewed once per pass and can lag
    // the clock by up to a second.
    EXPECT_LE(PlayerHealthManager::RemainingTime(), 60);
    EXPECT_GE(PlayerHealthManager::RemainingTime(), 59);

    // The life is taken directly from the save data. If the reference had stayed at the unset
    // date, the next pass would count a long elapsed time and give the life straight back.
    ASSERT_TRUE(GlobalSaveData::Health->Use(
        1, std::make_shared<DiffInfo>(DiffReason::level_fail, DiffReasonAction::level_end_failed)));
    const int64_t remaining = PlayerHealthManager::RemainingTime();
    EXPECT_GE(remaining, 59);
    EXPECT_LE(remaining, 60);
    // Stops one second before the life is due, then goes one second beyond it, so both sides of
    // the boundary are checked.
    PassSeconds(static_cast<int>(remaining) - 1);
    EXPECT_EQ(Lives(), 4);
    PassSeconds(2);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(PlayerHealthManagerTest, TheEndOfUnlimitedLivesIsAnnouncedOnceAndRegenerationResumes) {
    HoldLives(3, PlayerHealth::UnsetDate());
    ASSERT_TRUE(PlayerHealthManager::OnRequestInfinitePlayerHealth(
        3, std::make_shared<DiffInfo>(DiffReason::unlimited_live, DiffReasonAction::buy)));
    StartManager();
    EXPECT_TRUE(grants.empty());
    // The period lasts 3 * 60 = 180 seconds, so at 170 it still runs: no announcement and no
    // regenerated life.
    PassSeconds(170);
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(Lives(), 3);

    // Now 230 seconds have passed, 50 after the end. That is less than one cooldown, so both
    // missing lives can only be there because time from before the end counts as well.
    PassSeconds(60);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(PlayerHealthManagerTest, EachPassWaitsAtMostOneCooldownAndACooldownOfZeroOrLessEarnsNothing) {
    struct Case {
        const char* name;
        int32_t cooldown;
        int64_t lives;
        int64_t lastGainedSecondsAgo;
        int32_t unlimitedMinutes;
        int64_t wait;
        int64_t livesAfter;
    };
    // A negative lastGainedSecondsAgo puts the reference in the future. With 50 of 60 seconds
    // elapsed the wait is 10. The 7200 seconds of unlimited lives are cut to one cooldown of 60.
    // With 185 seconds elapsed, three lives are granted and the pass asks to be run again after 1
    // second, not after the 55 that remain.
    const Case cases[] = {
        {"a cooldown of 0", 0, 2, 10'000, 0, 1, 2},
        {"a negative cooldown", -60, 2, 10'000, 0, 1, 2},
        {"the clock set back an hour", 60, 2, -3600, 0, 60, 2},
        {"part of a cooldown elapsed", 60, 2, 50, 0, 10, 2},
        {"two hours of unlimited lives", 60, 2, 10'000, 120, 60, 2},
        {"full", 60, 5, 10'000, 0, 1, 5},
        {"three cooldowns elapsed", 60, 1, 185, 0, 1, 4},
    };
    // With the mode off no routine competes with the direct calls, while RegenerationPass itself
    // still works.
    PlayerHealthRemoteConfigs::IsPlayerHealthActive = false;  // passes run by hand only
    PlayerHealthManager& lives = StartManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerHealthRemoteConfigs::PlayerHealthCooldownInSeconds = c.cooldown;
        HoldLives(c.lives, Now().AddSeconds(static_cast<double>(-c.lastGainedSecondsAgo)));
        if (c.unlimitedMinutes > 0)
            GlobalSaveData::Health->AddInfiniteMinutes(
                c.unlimitedMinutes,
                std::make_shared<DiffInfo>(DiffReason::unlimited_live, DiffReasonAction::buy));
        EXPECT_EQ(lives.RegenerationPass(), c.wait);
        EXPECT_EQ(Lives(), c.livesAfter);
    }
}

TEST_F(PlayerHealthManagerTest, RenewingMovesTheReferenceByWholeCooldownsOrToNowOnceFull) {
    struct Case {
        int64_t lives;
        int32_t amount;
        bool added;
        int64_t referenceMoved;  // seconds; -1 for "now"
    };
    // Starting at -500 seconds, one life moves the reference to -440 and two lives to -380. 4 + 3
    // is cut to the maximum of 5, so the reference becomes the present. Full lives and a negative
    // amount add nothing and must leave the date untouched.
    const Case cases[] = {
        {2, 1, true, 60}, {1, 2, true, 120}, {4, 3, true, -1}, {5, 1, false, 0}, {2, -1, false, 0}};
    const Engine::DateTime reference = Now().AddSeconds(-500);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lives << " + " << c.amount);
        HoldLives(c.lives, reference);
        EXPECT_EQ(PlayerHealthManager::RenewPlayerHealth(
                      c.amount,
                      std::make_shared<DiffInfo>(DiffReason::more_lives, DiffReasonAction::refill_health)),
                  c.added);
        const Engine::DateTime expected =
            c.referenceMoved < 0 ? Now() : reference.AddSeconds(static_cast<double>(c.referenceMoved));
        EXPECT_EQ(GlobalSaveData::Health->PlayerHealthLastGained, expected);
    }
}

TEST_F(PlayerHealthManagerTest, AReferenceMovedPastTheCalendarCountsFromNowWithAnErrorLine) {
    // The maximum is raised so that 202 lives are not full. At full lives the reference goes to
    // the present anyway, and the test would pass without reaching the date calculation.
    PlayerHealthRemoteConfigs::MaxPlayerHealth = 1000;
    PlayerHealthRemoteConfigs::PlayerHealthCooldownInSeconds = 2'000'000'000;
    HoldLives(2, Now());
    // 200 lives at 2,000,000,000 seconds each are 400,000,000,000 seconds, more than 12,000 years.
    // The lives are still added; only the reference falls back to the present.
    EXPECT_TRUE(PlayerHealthManager::RenewPlayerHealth(
        200, std::make_shared<DiffInfo>(DiffReason::more_lives, DiffReasonAction::refill_health)));
    EXPECT_EQ(Lives(), 202);
    EXPECT_EQ(GlobalSaveData::Health->PlayerHealthLastGained, Now());
    EXPECT_TRUE(log.Contains("past the calendar"));
}

TEST_F(PlayerHealthManagerTest, TheWaitForFullLivesCountsTheLifeAnUnfinishedLevelWillCost) {
    struct Case {
        bool gameplayFinished;
        bool startedWithUnlimited;
        int64_t seconds;
    };
    // With 3 of 5 lives and 40 seconds elapsed, the next life takes 20 seconds and the one after
    // it 60, which gives 80. An unfinished level started without unlimited lives adds one more
    // cooldown: 140.
    const Case cases[] = {{true, false, 80}, {false, false, 140}, {false, true, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "finished " << c.gameplayFinished << ", unlimited " << c.startedWithUnlimited);
        HoldLives(3, Now().AddSeconds(-40));
        GlobalSaveData::SetIsGameplayFinished(c.gameplayFinished);
        GlobalSaveData::Health->IsGameplayStartedWithUnlimitedHealth = c.startedWithUnlimited;
        EXPECT_EQ(PlayerHealthManager::RemainingTime(), 20);
        EXPECT_EQ(PlayerHealthManager::GetRemainingSecondsToGainAllHealth(), c.seconds);
    }
    EXPECT_EQ(PlayerHealthManager::NextHealthDate(), Now().AddSeconds(20));
}

TEST_F(PlayerHealthManagerTest, WithTheLivesModeOffNothingRegeneratesAndNoLifeIsTaken) {
    std::vector<std::shared_ptr<RewardSignalMeta>> spends;
    Signals::Get<Common::ConsumableConsumed>().AddListener(
        [&spends](std::shared_ptr<RewardSignalMeta> meta, std::shared_ptr<DiffInfo>) {
            spends.push_back(meta);
        });
    const auto diff = std::make_shared<DiffInfo>(DiffReason::level_fail, DiffReasonAction::level_end_failed);

    PlayerHealthRemoteConfigs::IsPlayerHealthActive = false;
    HoldLives(1, PlayerHealth::UnsetDate());
    StartManager();
    PassSeconds(3);
    PlayerHealthManager::ConsumeSingleHealth(diff);
    EXPECT_TRUE(grants.empty());
    EXPECT_TRUE(spends.empty());

    PlayerHealthRemoteConfigs::IsPlayerHealthActive = true;
    // The mode is read at each call, so the same request that was dropped above now goes out.
    PlayerHealthManager::ConsumeSingleHealth(diff);
    ASSERT_EQ(spends.size(), 1u);
    const auto& reward = static_cast<const ConsumableRewardData&>(*spends[0]->RewardData());
    EXPECT_EQ(reward.ItemType(), GameSystem::Enum::ConsumableItemType::Health);
    EXPECT_EQ(reward.Amount(), 1);
    EXPECT_TRUE(spends[0]->PreventAnimation());
    EXPECT_EQ(Lives(), 1);  // the application object applies the spend
}

TEST_F(PlayerHealthManagerTest, UnlimitedLivesCountAsHealthUntilTheirEnd) {
    HoldLives(0, PlayerHealth::UnsetDate());
    EXPECT_FALSE(PlayerHealthManager::PlayerHasHealthOrUnlimited());
    // With no period ever granted the expiration date lies in the past, so the result is negative
    // and not 0.
    EXPECT_LT(PlayerHealthManager::UnlimitedRemainingTime(), 0);
    ASSERT_TRUE(PlayerHealthManager::OnRequestInfinitePlayerHealth(
        2, std::make_shared<DiffInfo>(DiffReason::unlimited_live, DiffReasonAction::buy)));
    EXPECT_TRUE(PlayerHealthManager::IsPlayerUnlimitedHealth());
    EXPECT_TRUE(PlayerHealthManager::PlayerHasHealthOrUnlimited());
    EXPECT_EQ(PlayerHealthManager::UnlimitedRemainingTime(), 120);
    EXPECT_EQ(PlayerHealthManager::InfiniteExpirationDate(), Now().AddMinutes(2));
    // Lands exactly on the expiration date: the end itself no longer counts as unlimited, and with
    // 0 lives nothing else is left. No frames are needed, because these queries work from the
    // clock and the save data alone.
    Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(120));
    EXPECT_FALSE(PlayerHealthManager::PlayerHasHealthOrUnlimited());
}

}  // namespace
