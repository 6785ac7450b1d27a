/*
 * Checks the continue tiers by sending the same request signals the game uses and recording what
 * comes back: announced tiers, hint grants and reported grants. The main fixture plays the part of
 * the economy, answering each grant as its two flags say. The tests cover climbing and clamping
 * the tiers, which requests reset the count, the fallback to default tiers, and the order in which
 * manager and application object hear a continue. A second fixture restarts the SDK to show that
 * the count is stored.
 */
#include "gameplay/keepplaying/KeepPlayingManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "composition/managers/AppManager.h"
#include "composition/save/GameSaveClasses.h"
#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayFinishActionData.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/data/rewards/RewardData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/events/Subscription.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/keepplaying/KeepPlayingRemoteConfig.h"
#include "gameplay/keepplaying/KeepPlayingSaveData.h"
#include "gameplay/manager/GameplayManager.h"
#include "gameplay/signals/KeepPlayingSignals.h"
#include "sdk/core/SdkTestFixture.h"

namespace GameSystem::KeepPlaying {

namespace {

using Gameplay::GameplayHomeActionDetail;
using Gameplay::GameplayStartActionDetail;
using Gameplay::GameplayStartType;
using Vantor::Utils::Signals;

// One ConsumableEarned dispatch flattened to plain values, so that tests can compare it without
// holding the shared records.
struct HintGrant {
    int32_t amount;  // -1 when the grant is no hint
    Enum::DiffReason reason;
    Enum::DiffReasonAction action;
    bool preventAnimation;
};

// Owns one live KeepPlayingManager and listens to its three outgoing signals. Tests steer the
// grant reply through answerGrants and grantSucceeds before they send a request.
class KeepPlayingManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject::Create("KeepPlayingManager")->AddComponent<KeepPlayingManager>();
        tiers_ = Signals::Get<Gameplay::KeepPlayingInitiated>().Subscribe(
            [this](KeepPlayingRemoteData tier) { tiers.push_back(tier); });
        grants_ = Signals::Get<::Common::ConsumableEarned>().Subscribe(
            [this](std::shared_ptr<Data::RewardSignalMeta> meta, std::shared_ptr<Data::DiffInfo> diff,
                   std::function<void(bool)> done) {
                // The cast gives null for another kind of reward, which is then recorded as -1 and
                // fails the amount checks.
                const auto* hint =
                    dynamic_cast<const Data::RewardData::ConsumableRewardData*>(meta->RewardData().get());
                grants.push_back({hint != nullptr && hint->ItemType() == Enum::ConsumableItemType::Hint
                                      ? hint->Amount()
                                      : -1,
                                  diff->diffReason, diff->diffReasonAction, meta->PreventAnimation()});
                // With answerGrants off the callback is dropped uncalled, as if the grant never
                // got a reply.
                if (answerGrants) done(grantSucceeds);
            });
        given_ = Signals::Get<::Common::ConsumableEarnedGiven>().Subscribe(
            [this](std::shared_ptr<Data::RewardSignalMeta>, std::shared_ptr<Data::DiffInfo>) {
                ++givenCount;
            });
    }

    // The type defaults to Continue, so most tests name only the detail; retry, next and start
    // cases pass their own type.
    static void RequestStart(GameplayStartActionDetail detail,
                             GameplayStartType type = GameplayStartType::Continue) {
        Signals::Get<::Common::RequestGameplayStartAction>().Dispatch(
            std::make_shared<Gameplay::GameplayStartActionData>(detail, type,
                                                                LevelSystem::LevelBaseType::Default));
    }

    std::vector<KeepPlayingRemoteData> tiers;
    std::vector<HintGrant> grants;
    int givenCount = 0;
    bool answerGrants = true;
    bool grantSucceeds = true;

private:
    // Declared after the vectors and flags their handlers use, so they are destroyed before them.
    Engine::Subscription tiers_, grants_, given_;
};

TEST_F(KeepPlayingManagerTest, CoinContinuesClimbTheTiersAndStayOnTheLast) {
    // Seven continues over five default tiers: the count runs 0 to 6 at lookup, and from 4 on the
    // last price, 1400, repeats.
    const std::vector<int32_t> prices = {250, 500, 800, 1100, 1400, 1400, 1400};
    for (size_t i = 0; i < prices.size(); ++i) {
        // Checked before the request, because the request raises the count and so moves the lookup
        // to the next tier.
        EXPECT_EQ(KeepPlayingManager::GetKeepPlayingData().price, prices[i]);
        // Alternates coins and ads to show that both climb the same ladder and share one count.
        RequestStart(i % 2 == 0 ? GameplayStartActionDetail::continue_with_currency
                                : GameplayStartActionDetail::continue_with_ad);
    }
    // Each entry is price, time, hint.
    EXPECT_EQ(tiers, (std::vector<KeepPlayingRemoteData>{{250, 60, 0},
                                                         {500, 60, 0},
                                                         {800, 60, 1},
                                                         {1100, 90, 1},
                                                         {1400, 120, 1},
                                                         {1400, 120, 1},
                                                         {1400, 120, 1}}));
    // The count keeps growing past the last index, 4; only the lookup is clamped.
    EXPECT_EQ(KeepPlayingSaveData::KeepPlayingCount, 7);
    // Every continue grants its hints, none too, as an unanimated hint purchase, reported once applied.
    ASSERT_EQ(grants.size(), 7u);
    for (size_t i = 0; i < grants.size(); ++i) {
        // The first two tiers hold no hint, so this also proves that a grant of 0 is still sent.
        EXPECT_EQ(grants[i].amount, tiers[i].hint);
        EXPECT_EQ(grants[i].reason, Enum::DiffReason::buy_hint);
        EXPECT_EQ(grants[i].action, Enum::DiffReasonAction::buy_hint_currency);
        EXPECT_TRUE(grants[i].preventAnimation);
    }
    EXPECT_EQ(givenCount, 7);
}

TEST_F(KeepPlayingManagerTest, AFailedOrUnansweredGrantIsNotReported) {
    // The first grant is answered with false, the second gets no answer; both are dispatched,
    // neither is reported.
    grantSucceeds = false;
    RequestStart(GameplayStartActionDetail::continue_with_currency);
    answerGrants = false;
    RequestStart(GameplayStartActionDetail::continue_with_currency);
    EXPECT_EQ(grants.size(), 2u);
    EXPECT_EQ(givenCount, 0);
}

TEST_F(KeepPlayingManagerTest, AnOfferPurchaseContinueUsesTheCurrentTierAndKeepsTheCount) {
    // Count 2 selects the third tier, 800. Both requests get that same tier because an offer
    // purchase does not raise the count.
    KeepPlayingSaveData::KeepPlayingCount = 2;
    RequestStart(GameplayStartActionDetail::continue_with_iap);
    RequestStart(GameplayStartActionDetail::continue_with_iap);
    EXPECT_EQ(tiers, (std::vector<KeepPlayingRemoteData>{{800, 60, 1}, {800, 60, 1}}));
    EXPECT_EQ(KeepPlayingSaveData::KeepPlayingCount, 2);
}

// One request and its expected effect on a count that starts at 3: 3 means kept, 0 means reset.
struct CountCase {
    const char* name;
    std::function<void()> request;
    int32_t countAfter;
    bool tierSent;
};

TEST_F(KeepPlayingManagerTest, RetryFinishAndHomeResetTheCountOthersKeepIt) {
    using Gameplay::GameplayFinishActionDetail;
    // Returns a closure that sends the request later. It captures by value, since detail and
    // success are gone once this call returns.
    const auto home = [](GameplayHomeActionDetail detail, bool success) {
        return [=] {
            Signals::Get<::Common::RequestGameplayHomeAction>().Dispatch(
                std::make_shared<Gameplay::GameplayHomeActionData>(detail, success));
        };
    };
    // None of these requests is a continue, so no case expects a tier. The retry with a continue
    // detail is the telling one: its type outweighs its detail.
    const std::vector<CountCase> cases = {
        {"retry",
         [] { RequestStart(GameplayStartActionDetail::start_gameplay_window, GameplayStartType::Retry); }, 0,
         false},
        {"retry with a continue detail",
         [] { RequestStart(GameplayStartActionDetail::continue_with_currency, GameplayStartType::Retry); }, 0,
         false},
        {"next level after a win",
         [] { RequestStart(GameplayStartActionDetail::start, GameplayStartType::Next); }, 3, false},
        {"start", [] { RequestStart(GameplayStartActionDetail::start_app_open, GameplayStartType::Start); },
         3, false},
        {"finish",
         [] {
             Signals::Get<::Common::RequestGameplayFinishAction>().Dispatch(
                 std::make_shared<Gameplay::GameplayFinishActionData>(GameplayFinishActionDetail::success,
                                                                      true));
         },
         0, false},
        {"home after a win", home(GameplayHomeActionDetail::success, true), 0, false},
        {"home after a failure", home(GameplayHomeActionDetail::fail, false), 0, false},
        {"quit from the level's settings", home(GameplayHomeActionDetail::in_game_settings_quit, false), 3,
         false},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for every case, because an earlier reset would otherwise make a later one pass
        // unnoticed.
        KeepPlayingSaveData::KeepPlayingCount = 3;
        tiers.clear();
        c.request();
        EXPECT_EQ(KeepPlayingSaveData::KeepPlayingCount, c.countAfter);
        EXPECT_EQ(!tiers.empty(), c.tierSent);
    }
}

TEST_F(KeepPlayingManagerTest, TiersThatDoNotParseOrAreEmptyFallBackToTheDefaults) {
    // Covers broken syntax as well as valid JSON of the wrong shape: an empty list, an object in
    // place of the list, a time that is text and a null entry.
    for (const char* text :
         {"", "[]", "{\"price\":250}", "[{\"price\":250,\"time\":\"soon\"}]", "[null]", "[[[["}) {
        SCOPED_TRACE(text);
        // Cleared per text, so that each one has to produce its own error line.
        log.Clear();
        KeepPlayingRemoteConfig::KeepPlayingRemoteDataJson = text;
        KeepPlayingSaveData::KeepPlayingCount = 0;
        EXPECT_EQ(KeepPlayingManager::GetKeepPlayingData(), KeepPlayingRemoteData(250, 60, 0));
        // Far beyond the list: 9 is clamped to index 4, which shows that the whole default list is
        // back, not just its first tier.
        KeepPlayingSaveData::KeepPlayingCount = 9;
        EXPECT_EQ(KeepPlayingManager::GetKeepPlayingData(), KeepPlayingRemoteData(1400, 120, 1));
        EXPECT_TRUE(log.Contains("the default tiers are used"));
    }
}

TEST_F(KeepPlayingManagerTest, RemoteTiersAndAStoredCountOutOfRangeStayInsideTheList) {
    // With a single tier the last index is 0, so the counts 4 and -3 both land on it.
    KeepPlayingRemoteConfig::KeepPlayingRemoteDataJson = R"([{"price":100,"time":30,"hint":2}])";
    KeepPlayingSaveData::KeepPlayingCount = 4;
    EXPECT_EQ(KeepPlayingManager::GetKeepPlayingData(), KeepPlayingRemoteData(100, 30, 2));
    KeepPlayingSaveData::KeepPlayingCount = -3;
    EXPECT_EQ(KeepPlayingManager::GetKeepPlayingData(), KeepPlayingRemoteData(100, 30, 2));
    // A valid remote list is used as it is, so clamping the count must not log the fallback error.
    EXPECT_FALSE(log.Contains("ERROR"));
}

// Stands in for the level system behind the application object: notes whether the tier had reached
// the level when the application object passed the continue on.
class ContinueRecorder : public Gameplay::GameplayManager {
public:
    // Borrowed from the test body and used without a null check, so it must be set before a start
    // request arrives.
    std::vector<std::string>* events = nullptr;
    void OnGameplayStartAction(std::shared_ptr<Gameplay::GameplayStartActionData>) override {
        events->push_back("level continued");
    }
};

// Sets up a real application object with a recorder as its level manager, then compares the order
// of events after one continue.
TEST_F(KeepPlayingManagerTest, UnderTheApplicationObjectTheTierReachesTheLevelBeforeTheContinue) {
    std::vector<std::string> events;
    const Engine::Subscription tier = Signals::Get<Gameplay::KeepPlayingInitiated>().Subscribe(
        [&events](KeepPlayingRemoteData) { events.push_back("tier"); });
    {
        Engine::Lifecycle::BuildScope scope;
        Engine::GameObject* appObject = Engine::GameObject::Create("AppManager");
        auto* app = appObject->AddComponent<Managers::AppManager>();
        auto* recorder = Engine::GameObject::Create("GameplayManager", appObject->GetTransform())
                             ->AddComponent<ContinueRecorder>();
        recorder->events = &events;
        app->gameplayManager = recorder;
        // Added after the application object on purpose of the check: creation order would not put
        // it first, so the expected order rests on its ExecutionOrder of -1.
        Engine::GameObject::Create("KeepPlayingManager", appObject->GetTransform())
            ->AddComponent<KeepPlayingManager>();
    }
    RequestStart(GameplayStartActionDetail::continue_with_currency);
    // The fixture's own manager hears it too; both come before the level is continued.
    EXPECT_EQ(events, (std::vector<std::string>{"tier", "tier", "level continued"}));
    EXPECT_NE(Managers::AppManager::TryGetManager<KeepPlayingManager>(), nullptr);

    // A request without its record reaches the application object, which refuses it with an error line.
    Signals::Get<::Common::RequestGameplayStartAction>().Dispatch(nullptr);
    // Still the three events of the continue above: the managers return on a null record before
    // announcing a tier, and the level is not continued.
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(log.Contains("needs its action data"));
}

// Runs on the SDK fixture, because this test needs a save that outlives a restart.
class KeepPlayingSaveDataStoreTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    // One application run up to its first step. The save classes are registered before Boot, and
    // again for the run after the restart.
    void StartRun() {
        SaveSystem::RegisterGameSaveClasses();
        Boot();
        Step();
    }
};

TEST_F(KeepPlayingSaveDataStoreTest, TheCountSurvivesAClosedApplication) {
    StartRun();
    KeepPlayingSaveData::KeepPlayingCount = 3;
    // The test makes no save call of its own; between changing the count and restarting it only
    // broadcasts a pause.
    Engine::FrameLoop::BroadcastPause(true);
    Restart();
    StartRun();
    EXPECT_EQ(KeepPlayingSaveData::KeepPlayingCount, 3);
    // The restored count also drives the lookup: 3 selects the fourth default tier, 1100.
    EXPECT_EQ(KeepPlayingManager::GetKeepPlayingData(), KeepPlayingRemoteData(1100, 90, 1));
}

}  // namespace

}  // namespace GameSystem::KeepPlaying
