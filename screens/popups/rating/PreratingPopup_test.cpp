/*
 * Drives the popup through its real buttons and checks what follows: the events sent, the review
 * flows shown, and the review flag both in memory and in the save store. The main fixture builds a
 * UI frame over a started analytics client, and its helpers open, click and step time. The tests
 * cover the thresholds, repeated ratings, clearing and reopening, closing, and the interval rule.
 * A second, plain fixture covers the case without a native controller.
 */
#include "screens/popups/rating/PreratingPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/save/GlobalSaveData.h"
#include "engine/reflect/StaticClass.h"
#include "engine/services/CloudAnalyticsService.h"
#include "engine/services/InAppReviewService.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "screens/popups/rating/NativeRateUsPopup.h"
#include "screens/popups/rating/NativeRateUsRemoteConfigs.h"
#include "screens/popups/rating/NativeRateUsSaveData.h"
#include "screens/popups/rating/PreratingPopupDump.h"
#include "screens/popups/rating/PreratingPopupRemoteConfigs.h"
#include "screens/popups/rating/PreratingPopupTemplate.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "ui/analytics/AnalyticsClientTestFixture.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"

namespace UI::Popups::Rating {
namespace {

using GameSystem::SaveSystem::GlobalSaveData;
using Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager;

constexpr const char* kPopup = "PreRatingPopup";
// Real seconds stepped after an open or a close before the result is checked.
constexpr float kFadeEnd = 0.5f;

// The popup in a frame over a booted SDK with its analytics client, so that the click events, the
// rating event, the review request and the save store are the real ones.
class PreratingPopupTest : public SDKBinding::Analytics::Testing::AnalyticsClientTest {
protected:
    void SetUp() override {
        AnalyticsClientTest::SetUp();
        Engine::EnsureRegistered<NativeRateUsSaveData, NativeRateUsRemoteConfigs,
                                 PreratingPopupRemoteConfigs>();
        StartAnalyticsClient();
        // The frame is told of the popup by name alone, so the templates are registered before it
        // is created.
        Vantor::UIFramework::UIFrameTemplate::Register();
        PreratingPopupTemplate::Register();
        PreratingPopupDump::Register();
        Vantor::UIFramework::UISettings::Values values;
        values.screensToRegister.emplace_back(kPopup);
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use frame
        // without a check of their own.
        ASSERT_NE(frame, nullptr);
        StepFrame();
    }

    void Open() {
        ASSERT_TRUE(frame->OpenWindow(kPopup));
        StepRealSeconds(kFadeEnd);
    }
    void Click(const std::string& name) {
        const auto result = Engine::UI::UiDriver::Click(std::string(kPopup) + "/" + name);
        // A fatal assertion leaves this helper but not the test that called it, so a missing
        // button is reported here and the test still runs on.
        ASSERT_TRUE(result) << result.error;
        Step(3);
    }
    // Opens the popup, gives the stars and submits.
    void Rate(int stars) {
        Open();
        Click("StarRating/Star" + std::to_string(stars));
        Click("SubmitButton");
        StepRealSeconds(kFadeEnd);
    }
    bool SubmitInteractable() const {
        return Engine::UI::UiDriver::Find(std::string(kPopup) + "/SubmitButton")
            .object->GetComponent<Buttons::CustomButton>()
            ->Interactable();
    }
    // Review flows the store showed the player (the answers come after the service's latency).
    int ReviewRequests() {
        // The wait belongs to the count: read straight after a submit, it could miss a review flow
        // whose answer is still to come.
        StepRealSeconds(1.0f);
        return Engine::InAppReviewService::Instance().ReviewFlowsShown();
    }
    // The analytics service's "RatingResult" events among its last `calls` calls.
    static std::vector<std::string> RatingEventsSince(uint64_t count) {
        const auto& log = Engine::CloudAnalyticsService::Instance().CallLog();
        const auto& calls = log.Calls();
        // Count is a running total, so the difference is the number of new calls: with 10 calls
        // held and 3 of them new, the loop reads indices 7 to 9. The minimum keeps the start from
        // falling below zero if more calls were made than the list holds.
        const size_t recent = std::min<size_t>(calls.size(), static_cast<size_t>(log.Count() - count));
        std::vector<std::string> events;
        for (size_t i = calls.size() - recent; i < calls.size(); ++i)
            if (calls[i].ToText().find("RatingResult") != std::string::npos)
                events.push_back(calls[i].ToText());
        return events;
    }
    static uint64_t AnalyticsCalls() { return Engine::CloudAnalyticsService::Instance().CallLog().Count(); }
    // The asked flag as the save store holds it.
    static bool StoredIsShown() {
        const bool inMemory = NativeRateUsSaveData::isShown.Get();
        // Flipped before loading, so that a load which changes nothing returns the opposite of the
        // value in memory and cannot pass for a stored one. Afterwards the flag in memory is the
        // loaded one, so check the value in memory before calling this.
        NativeRateUsSaveData::isShown = !inMemory;
        SaveManager::LoadClass<NativeRateUsSaveData>();
        return NativeRateUsSaveData::isShown.Get();
    }
    std::vector<std::string> ClickedButtons() const {
        std::vector<std::string> buttons;
        // Collects the click events sent since the last ForgetSentEvents, and checks on the way
        // that they name this popup's screen.
        for (const auto& event : SentEvents("click")) {
            EXPECT_EQ(event["event_data"]["screen_name"], "pre_rating_popup");
            buttons.push_back(event["event_data"]["button_name"].get<std::string>());
        }
        return buttons;
    }

    Vantor::UIFramework::UIFrame* frame = nullptr;
};

// Runs the whole path from opening to the saved flag for several ratings and thresholds. The cases
// share one fixture, so the loop sets its own starting state and compares counters by difference.
TEST_F(PreratingPopupTest, SubmitWaitsForAStarAndTheRatingLeadsToTheReviewOrAwayFromIt) {
    struct Case {
        int stars;
        int minStore;
        int minFeedback;
        bool askedBefore;
        int reviews;
        bool askedAfter;
    };
    // A row reads: stars, store threshold, feedback threshold, flag before, reviews expected, flag
    // after. In the last row 4 is below the store threshold 5 but equal to the feedback threshold
    // 4, so no review is asked for and the flag is cleared.
    const Case cases[] = {
        {5, 5, 3, false, 1, true},
        // Between the thresholds the flag is left as it was.
        {4, 5, 3, true, 0, true},
        {4, 5, 3, false, 0, false},
        {3, 5, 3, true, 0, false},
        {1, 5, 3, true, 0, false},
        // The thresholds are remote.
        {4, 4, 3, false, 1, true},
        {4, 5, 4, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stars << " stars, thresholds " << c.minStore << "/"
                                        << c.minFeedback << (c.askedBefore ? ", asked before" : ""));
        PreratingPopupRemoteConfigs::MinStoreRatingStar = c.minStore;
        PreratingPopupRemoteConfigs::MinAskFeedbackStar = c.minFeedback;
        NativeRateUsSaveData::isShown = c.askedBefore;
        // Needed for the rows between the thresholds: Submit does not save the record there, so
        // the check of the store at the end finds what this line wrote.
        NativeRateUsSaveData::Save();
        GlobalSaveData::RateSubmitted = false;
        // Otherwise the clicks of the earlier cases would still be in the list that ClickedButtons
        // compares.
        ForgetSentEvents();
        // The service's count goes on from case to case, so the check further down uses the
        // difference.
        const int reviewsBefore = ReviewRequests();
        const uint64_t analyticsBefore = AnalyticsCalls();

        Open();
        // Also shows that the stars of the previous case do not carry over into the reopened
        // popup.
        EXPECT_FALSE(SubmitInteractable());
        Click("StarRating/Star" + std::to_string(c.stars));
        EXPECT_TRUE(SubmitInteractable());
        // The text stops before the review part, which depends on whether the case was asked
        // before.
        EXPECT_NE(Engine::UI::UiDump::Dump().find("PreRatingPopup(rating " + std::to_string(c.stars) +
                                                  ", submit on"),
                  std::string::npos);
        Click("SubmitButton");
        StepRealSeconds(kFadeEnd);

        EXPECT_FALSE(frame->IsScreenOpened(kPopup));
        EXPECT_EQ(ClickedButtons(), std::vector<std::string>{"feedback_" + std::to_string(c.stars)});
        EXPECT_EQ(
            RatingEventsSince(analyticsBefore),
            std::vector<std::string>{"LogEvent(\"RatingResult\", rating=" + std::to_string(c.stars) + ")"});
        EXPECT_TRUE(GlobalSaveData::RateSubmitted.Get());
        EXPECT_EQ(ReviewRequests() - reviewsBefore, c.reviews);
        // Comes before StoredIsShown, which overwrites the flag in memory.
        EXPECT_EQ(NativeRateUsSaveData::isShown.Get(), c.askedAfter);
        EXPECT_EQ(StoredIsShown(), c.askedAfter) << "saved at once";
    }
}

// With the thresholds at 5 and 3, the first five asks and sets the flag, the second stops at the
// flag, the two clears it and the last five asks again, which makes two requests in all.
TEST_F(PreratingPopupTest, FiveStarsTwiceAsksForTheReviewOnceUntilALowRatingClearsTheFlag) {
    Rate(5);
    Rate(5);
    EXPECT_EQ(ReviewRequests(), 1);
    Rate(2);
    Rate(5);
    EXPECT_EQ(ReviewRequests(), 2);
}

// Covers both ways back to no rating: pressing the lit star again, and opening the popup anew.
TEST_F(PreratingPopupTest, ClearingTheStarsLocksSubmitAgainAndReopeningStartsWithNoStar) {
    Open();
    Click("StarRating/Star4");
    Click("StarRating/Star4");  // the top lit star again clears the rating
    EXPECT_FALSE(SubmitInteractable());
    // The helper expects the press itself to succeed on the locked button; what must not happen is
    // a submission.
    Click("SubmitButton");
    EXPECT_TRUE(frame->IsScreenOpened(kPopup)) << "no rating, no submission";
    EXPECT_FALSE(GlobalSaveData::RateSubmitted.Get());
    Click("StarRating/Star2");
    // Closed with two stars chosen and nothing submitted, so that the reset on opening has a
    // choice to clear.
    frame->CloseWindow(kPopup, false);
    StepRealSeconds(kFadeEnd);

    Open();
    EXPECT_FALSE(SubmitInteractable());
    const auto* popup = dynamic_cast<const PreratingPopup*>(frame->GetWindow(kPopup));
    // The cast gives null if the window is missing or of another type, so this stands before the
    // first use.
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Rating(), -1);
    EXPECT_TRUE(SentEvents("click").empty());
}

TEST_F(PreratingPopupTest, OpeningRecordsTheTimeAndClosingClearsTheReviewFlagWithoutSubmitting) {
    // Moves the clock off its starting value, so that a time left from the start cannot match the
    // recorded one.
    Engine::Clock::Advance(Engine::TimeSpan::FromHours(3));
    // Read before Open, because the popup records the time as it opens and Open then steps on.
    const Engine::DateTime opened = Engine::Clock::Now();
    NativeRateUsSaveData::isShown = true;
    Open();
    EXPECT_EQ(NativeRateUsSaveData::LastTimePreratingShown.Get(), opened);
    Click("CloseButton");
    StepRealSeconds(kFadeEnd);

    EXPECT_FALSE(frame->IsScreenOpened(kPopup));
    EXPECT_FALSE(GlobalSaveData::RateSubmitted.Get()) << "the home screen may offer it again";
    // The flag was set in memory before opening, so a clear flag in the store shows that closing
    // both cleared and saved it.
    EXPECT_FALSE(StoredIsShown());
    // StoredIsShown has just loaded the record again, so this checks the time after that load.
    EXPECT_EQ(NativeRateUsSaveData::LastTimePreratingShown.Get(), opened) << "written with the record's save";
    EXPECT_EQ(ReviewRequests(), 0);
    EXPECT_TRUE(SentEvents("click").empty());
}

TEST_F(PreratingPopupTest, TheReviewMayBeOfferedOnceTheIntervalHasPassedAndWhileNotAsked) {
    struct Case {
        double hoursAgo;
        bool asked;
        bool canShow;
    };
    // Relies on the default interval of 168 hours. 167.9 falls short and 168.0 is just enough; 400
    // passes unless the review was asked for already.
    const Case cases[] = {
        {167.9, false, false}, {168.0, false, true}, {400.0, false, true},
        {400.0, true, false},  {-1.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hoursAgo << " h ago" << (c.asked ? ", asked" : ""));
        NativeRateUsSaveData::isShown = c.asked;
        // Taking away -1 hour puts the last opening one hour ahead of now, as after the device
        // clock was set back. CanShow then gets -1 hours and refuses.
        NativeRateUsSaveData::LastTimePreratingShown =
            Engine::Clock::Now() - Engine::TimeSpan::FromHours(c.hoursAgo);
        EXPECT_EQ(NativeRateUsPopup::CanShow(), c.canShow);
    }
    // With no interval, zero hours since the last opening are enough, as the comparison includes
    // equality.
    NativeRateUsRemoteConfigs::StoreRatingTriggerIntervalHours = 0;
    NativeRateUsSaveData::isShown = false;
    NativeRateUsSaveData::LastTimePreratingShown = Engine::Clock::Now();
    EXPECT_TRUE(NativeRateUsPopup::CanShow());
}

// Uses the plain engine fixture and not the analytics one, so that Show finds no native
// controller.
class NativeRateUsPopupTest : public Engine::Testing::EngineTest {};

TEST_F(NativeRateUsPopupTest, WithoutTheSdksNativeControllerTheReviewIsNotRecordedAsAsked) {
    Engine::EnsureRegistered<NativeRateUsSaveData>();
    NativeRateUsPopup::Show();
    EXPECT_FALSE(NativeRateUsSaveData::isShown.Get());
    // Matches part of the error text in NativeRateUsPopup::Show, so rewording that message breaks
    // this test.
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "no store review is asked for"));
}

}  // namespace
}  // namespace UI::Popups::Rating
