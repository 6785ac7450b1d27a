/*
 * Checks the interstitial gates from the request down to what reaches the SDK, using a fake clock
 * and stepped time. The fixture keeps two records: sdkInterstitials holds what the ad manager was
 * asked to show, and answered holds how each request ended. The tests cover the lock, the
 * switches, the daily cap and the menu timer. A refused request must still complete exactly once,
 * because its requester waits for that answer.
 */
#include "sdk/binding/ads/InterstitialAdController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/signals/catalogue/TimeSignals.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "sdk/binding/ads/AdBindingTestFixture.h"
#include "sdk/core/DaduzidozURE.h"

namespace SDKBinding::Ads::Testing {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

class InterstitialAdControllerTest : public AdBindingTest {};

// The list is read from the enum itself, so an origin added later joins these tests without an
// edit here.
std::vector<InterstitialAdOrigin> AllOrigins() {
    std::vector<InterstitialAdOrigin> origins;
    for (const auto& member : Engine::EnumMembers<InterstitialAdOrigin>()) origins.push_back(member.value);
    return origins;
}

TEST_F(InterstitialAdControllerTest, BelowLevelTenEveryRequestCompletesAtOnceWithoutReachingTheSdk) {
    Register(9);
    // The lock is tested before the origin is looked at, so all origins are refused alike.
    for (const InterstitialAdOrigin origin : AllOrigins()) {
        SCOPED_TRACE(Engine::ToString(origin));
        answered.clear();
        EXPECT_EQ(RequestInterstitial(origin), 1);
        ASSERT_EQ(answered.size(), 1u);
        EXPECT_FALSE(answered[0].passedGates);
        EXPECT_FALSE(answered[0].adShown);
    }
    EXPECT_TRUE(sdkInterstitials.empty());
    EXPECT_EQ(Lines("Showing interstitial ad."), 0);

    // Level first, signal second: the handler of the signal has to find 10 when it checks the
    // conditions.
    GameSystem::SaveSystem::GlobalSaveData::Level = GameSystem::Items::LevelItem(10);
    Signals::Get<::Common::ProgressEarnedGiven>().Dispatch(nullptr, nullptr);
    EXPECT_FALSE(Interstitials().Locked());
    answered.clear();
    EXPECT_EQ(RequestInterstitial(InterstitialAdOrigin::finish_win_to_next_level), 1);
    // The SDK receives origin and screen as snake case text. The request names no screen, so the
    // second word is the fixture's default.
    EXPECT_EQ(sdkInterstitials, std::vector<std::string>{"finish_win_to_next_level level_success_popup"});
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].format, "interstitial");
    EXPECT_EQ(answered[0].origin, "finish_win_to_next_level");
    EXPECT_EQ(answered[0].screen, "level_success_popup");
    EXPECT_TRUE(answered[0].passedGates);
    EXPECT_TRUE(answered[0].adShown);
    // The count goes up by one for an ad that was shown; the controller reads this number against
    // the cap.
    EXPECT_EQ(AdSaveData::TodaysShownInterstitialCount(), 1);
}

TEST_F(InterstitialAdControllerTest, SwitchesOffTheMasterOrAPlacementRefuseOnlyTheirOrigins) {
    struct Case {
        Engine::StaticField<bool>* sw;
        std::vector<InterstitialAdOrigin> refused;
    };
    using O = InterstitialAdOrigin;
    const Case cases[] = {
        {&AdRemoteConfig::IsInterstitialAdsActive, AllOrigins()},
        {&AdRemoteConfig::IsFailScreenRetryInterstitialEnabled, {O::finish_fail_retry}},
        {&AdRemoteConfig::IsFailScreenHomeInterstitialEnabled, {O::finish_fail_to_home}},
        {&AdRemoteConfig::IsWinScreenHomeInterstitialEnabled, {O::finish_win_to_home}},
        {&AdRemoteConfig::IsWinScreenNextLevelInterstitialEnabled, {O::finish_win_to_next_level}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sw->Name());
        // Each switch is tested in a run of its own, so one turned off earlier cannot affect the
        // next case.
        NextRun();
        Register(10);
        *c.sw = false;
        // start_level is left out because it depends on the menu timer and would be refused here
        // with all switches on.
        for (const O origin : {O::finish_fail_retry, O::finish_fail_to_home, O::finish_win_to_home,
                               O::finish_win_to_next_level, O::unlock_daily_challenge, O::ad_break}) {
            SCOPED_TRACE(Engine::ToString(origin));
            sdkInterstitials.clear();
            answered.clear();
            const bool refused = std::find(c.refused.begin(), c.refused.end(), origin) != c.refused.end();
            EXPECT_EQ(RequestInterstitial(origin), 1) << "completed once either way";
            ASSERT_EQ(answered.size(), 1u);
            EXPECT_EQ(answered[0].passedGates, !refused);
            // A refusal must leave the SDK untouched, although the request was completed.
            EXPECT_EQ(sdkInterstitials.size(), refused ? 0u : 1u);
        }
    }
}

// A day of three shown interstitials, with the local zone three hours ahead of UTC: the count is
// saved across a restart and starts again only on the next local day, at midnight or at the focus.
TEST_F(InterstitialAdControllerTest, ADailyCapOfThreeRefusesEveryOriginUntilTheNextLocalDay) {
    enum class NewDay { Midnight, Focus };
    // Returns a function that sets the clock, for NextRun to call. With the zone at +3, at(19, 0)
    // is 19:00 UTC and 22:00 local on 5 March.
    auto at = [](int hour, int minute) {
        return [hour, minute] {
            Engine::Clock::SetFake(DateTime(2024, 3, 5, hour, minute, 0, Engine::DateTimeKind::Utc),
                                   TimeSpan::FromHours(3));
        };
    };
    for (const NewDay newDay : {NewDay::Midnight, NewDay::Focus}) {
        SCOPED_TRACE(newDay == NewDay::Midnight ? "midnight" : "focus");
        NextRun(at(19, 0));  // 22:00 local
        // Saved data carries over between runs, so the second pass starts from an explicit 0.
        AdSaveData::SetTodaysShownInterstitialCount(0);
        AdRemoteConfig::MaxDailyInterstitialCount = 3;
        Register(10);
        for (int shown = 0; shown < 3; ++shown) RequestInterstitial(InterstitialAdOrigin::ad_break);
        EXPECT_EQ(sdkInterstitials.size(), 3u);
        Step();  // the auto-save writes the count

        NextRun(at(20, 30));  // 23:30 local: the same day
        // The cap is set again for the new run; the count of 3 is what has to come from the save.
        AdRemoteConfig::MaxDailyInterstitialCount = 3;
        Register(10);
        EXPECT_EQ(AdSaveData::TodaysShownInterstitialCount(), 3);
        // start_level is refused by the cap as well, before its flag is looked at.
        for (const InterstitialAdOrigin origin : AllOrigins()) {
            SCOPED_TRACE(Engine::ToString(origin));
            EXPECT_FALSE(Interstitials().CheckCanShowInterstitial(origin));
        }
        EXPECT_EQ(RequestInterstitial(InterstitialAdOrigin::ad_break), 1);
        EXPECT_TRUE(sdkInterstitials.empty());

        // 20:30 UTC plus one hour is 21:30 UTC on 5 March, but 00:30 on 6 March locally. A count
        // kept by UTC days would still be 3 here.
        Engine::Clock::Advance(TimeSpan::FromHours(1));  // 00:30 local, still the same UTC day
        if (newDay == NewDay::Midnight)
            Signals::Get<::Common::Midnight>().Dispatch();
        else
            Kelmwick::DaduzidozURE::Core::DaduzidozURE::OnApplicationPreFocus.Invoke(true);
        // Moving the clock alone resets nothing; the midnight signal or the regained focus has to
        // trigger the check.
        EXPECT_EQ(AdSaveData::TodaysShownInterstitialCount(), 0);
        // The stored day is the local 6 March, so a second check on that day leaves the count
        // alone.
        EXPECT_EQ(AdSaveData::InterstitialCountActiveDate().Date(), DateTime(2024, 3, 6));
        EXPECT_TRUE(Interstitials().CheckCanShowInterstitial(InterstitialAdOrigin::ad_break));
    }
}

TEST_F(InterstitialAdControllerTest, TheMenuTimerRestartsOnEachMenuEntryAndSurvivesALevel) {
    Register(10);
    auto startLevel = [this] {
        return Interstitials().CheckCanShowInterstitial(InterstitialAdOrigin::start_level);
    };
    EXPECT_FALSE(startLevel()) << "no time in the menu yet";

    ChangeState(AppState::Menu);
    StepSeconds(20.0f);
    // The second entry restarts the timer, so the 20 seconds before it no longer count.
    ChangeState(AppState::Menu);
    StepSeconds(15.0f);
    // This early question also stops the running timer, which is why the next part enters the menu
    // again.
    EXPECT_FALSE(startLevel()) << "35 s after the first entry, 15 s after the second";

    ChangeState(AppState::Menu);
    StepSeconds(10.0f);
    ChangeState(AppState::Gameplay);
    // 10 seconds in the menu and 21 in the level make 31 since the entry, enough for the timer to
    // run out during the level.
    StepSeconds(21.0f);
    EXPECT_TRUE(startLevel()) << "leaving the menu stops nothing";
    EXPECT_FALSE(startLevel()) << "the flag is spent";

    ChangeState(AppState::Menu);
    StepSeconds(31.0f);
    // A full request passes through the same gate as the direct check, so it also uses up the
    // flag.
    EXPECT_EQ(RequestInterstitial(InterstitialAdOrigin::start_level, UI::ScreenId::HomePanel), 1);
    EXPECT_EQ(sdkInterstitials, std::vector<std::string>{"start_level home_panel"});
}

TEST_F(InterstitialAdControllerTest, AMenuTimeOfMinusOneNeverStartsTheTimer) {
    // With -1 the menu entry returns before a routine is started, so even 120 seconds set no flag.
    AdRemoteConfig::ShowInterstitialOnPlayButtonSeconds = -1;
    Register(10);
    ChangeState(AppState::Menu);
    StepSeconds(120.0f);
    EXPECT_FALSE(Interstitials().CheckCanShowInterstitial(InterstitialAdOrigin::start_level));
}

}  // namespace
}  // namespace SDKBinding::Ads::Testing
