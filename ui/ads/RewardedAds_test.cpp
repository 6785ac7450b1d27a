#include "ui/ads/RewardedAds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "ui/ads/StandInRewardedAds.h"

namespace SDKBinding::Ads {
namespace {

// The stand-in answers the requests of a requester object.
class RewardedAdsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Made anew for each test, because one of them destroys it and the guard then drops its
        // answers.
        requester = Engine::GameObject::Create("Requester");
    }

    // Requests an ad for the requester; the answers land in `answers`.
    void Request(RewardedAdOrigin origin = RewardedAdOrigin::hint) {
        RewardedAds::Request(origin, UI::ScreenId::BuyBoosterPopup, requester,
                             [this](bool watched) { answers.push_back(watched); });
    }

    Engine::GameObject* requester = nullptr;
    std::vector<bool> answers;
};

TEST_F(RewardedAdsTest, AShowAnswersOnceAfterItsRealTimeLatencyWithItsOutcome) {
    struct Case {
        StandInAdOutcome outcome;
        bool watched;
    };
    for (const Case c : {Case{StandInAdOutcome::watched, true}, Case{StandInAdOutcome::closed_early, false}}) {
        SCOPED_TRACE(Engine::ToString(c.outcome));
        answers.clear();
        StandInRewardedAds ads({.FillRate = 1.0f, .Outcome = c.outcome, .LatencySeconds = 0.5f, .Seed = 3});
        ASSERT_TRUE(ads.IsRewardedAvailable());
        // Stopped game time does not hold a show back.
        Engine::Time::SetTimeScale(0.0f);
        StepFrame();
        // Read before the request, as a show records the frame it was asked in, not the one it is
        // answered in.
        const int requestFrame = Engine::Time::FrameCount();
        Request(RewardedAdOrigin::finder);
        EXPECT_FALSE(ads.IsRewardedAvailable()) << "the shown ad is used up";
        // 0.45 s falls short of the 0.5 s latency; the next 0.1 s brings the total to 0.55 s, just
        // past it.
        StepSeconds(0.45f);
        EXPECT_TRUE(answers.empty());
        StepSeconds(0.1f);
        EXPECT_EQ(answers, std::vector<bool>{c.watched});
        // A further second gives a repeated answer the time to show up.
        StepSeconds(1.0f);
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_TRUE(ads.IsRewardedAvailable()) << "the next ad loaded";
        ASSERT_EQ(ads.Shows().size(), 1u);
        EXPECT_EQ(ads.Shows()[0].Origin, RewardedAdOrigin::finder);
        EXPECT_EQ(ads.Shows()[0].ScreenId, UI::ScreenId::BuyBoosterPopup);
        EXPECT_EQ(ads.Shows()[0].Frame, requestFrame);
        EXPECT_EQ(ads.Shows()[0].Outcome, c.outcome);
        // Put back so that the next case starts with game time running.
        Engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(RewardedAdsTest, NoFillAndAnUnloadedAdAreRefusedWithinTheRequest) {
    // Two ways to a refusal: the first has an ad loaded but the no_fill outcome, the second would
    // be watched but fails its load draw at rate 0.
    for (const StandInRewardedAds::Settings settings :
         {StandInRewardedAds::Settings{.FillRate = 1.0f, .Outcome = StandInAdOutcome::no_fill},
          StandInRewardedAds::Settings{.FillRate = 0.0f, .Outcome = StandInAdOutcome::watched}}) {
        answers.clear();
        auto ads = std::make_unique<StandInRewardedAds>(settings);
        Request(RewardedAdOrigin::rocket);
        // No time is stepped before this, so the answer must have come inside the dispatch.
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(ads->PendingCount(), 0);
        ASSERT_EQ(ads->Shows().size(), 1u);
        EXPECT_EQ(ads->Shows()[0].Outcome, StandInAdOutcome::no_fill);
    }
}

TEST_F(RewardedAdsTest, AvailabilityIsOneSeededDrawPerLoad) {
    // Checking again draws nothing; the same seed gives the same loads.
    const auto loads = [](int32_t seed) {
        StandInRewardedAds ads({.FillRate = 0.5f, .LatencySeconds = 0.0f, .Seed = seed});
        std::vector<bool> seen;
        for (int i = 0; i < 8; ++i) {
            const bool available = ads.IsRewardedAvailable();
            EXPECT_EQ(ads.IsRewardedAvailable(), available);
            seen.push_back(available);
            // Setting the same rate again forces a new draw. The constructor makes the first one,
            // so the list holds draws one to eight.
            ads.SetFillRate(0.5f);
        }
        return seen;
    };
    const std::vector<bool> first = loads(11);
    EXPECT_EQ(loads(11), first);
    // Both results have to occur at a rate of 0.5; otherwise a constant answer would pass the
    // comparison above.
    EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
}

TEST_F(RewardedAdsTest, BadSettingsFallBackToTheirDefaultsWithAnErrorLine) {
    // 2.0 is above the range and -1.0 is negative, so both are replaced.
    StandInRewardedAds ads({.FillRate = 2.0f, .LatencySeconds = -1.0f});
    EXPECT_TRUE(ads.IsRewardedAvailable());
    EXPECT_TRUE(log.Contains("The ad fill rate 2.000000 is not in [0, 1]; 1.000000 is used"));
    EXPECT_TRUE(log.Contains("The ad latency -1.000000 s is not a duration; 0.500000 s is used"));
}

TEST_F(RewardedAdsTest, AnAnswerAfterTheRequesterIsGoneDoesNothing) {
    StandInRewardedAds ads;
    Request();
    Engine::Destroy(requester);
    StepSeconds(1.0f);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(ads.PendingCount(), 0) << "the ad answered; nobody was left to hear it";
}

TEST_F(RewardedAdsTest, DestroyingTheStandInDropsItsPendingAnswersAndItsListener) {
    auto ads = std::make_unique<StandInRewardedAds>();
    Request();
    ads.reset();
    StepSeconds(1.0f);
    EXPECT_TRUE(answers.empty());
    Request();
    StepSeconds(1.0f);
    EXPECT_TRUE(answers.empty()) << "nobody listens any more";
}

}  // namespace
}  // namespace SDKBinding::Ads
