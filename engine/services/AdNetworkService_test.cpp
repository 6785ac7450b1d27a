/*
 * Drives the simulated ad service through its public calls and checks what comes back. The fixture
 * registers listeners that turn ad callbacks into short text lines in one list, so a test compares
 * both the content and the order of what happened. Tests set rates, latencies and outcomes, call
 * Load, Show or the banner methods, then step frames, since answers arrive as time advances and
 * not inside the call. Besides the callbacks they read the service's own records of loads, shows
 * and banner actions, which also hold requests that were refused. The service is a single shared
 * instance, so settings belong to it and not to the fixture.
 */
#include "engine/services/AdNetworkService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/random/Random.h"
#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Points at the running test's event list while that test wants focus changes recorded. It must be
// set before a FocusRecorder receives a message, because the recorder writes through it without a
// check.
std::vector<std::string>* focusEvents = nullptr;

// Stands for the application: what a device tells it when an ad's screen comes and goes.
class FocusRecorder : public Component {
protected:
    void OnApplicationFocus(bool focus) override { focusEvents->push_back(focus ? "focus" : "focus lost"); }
    void OnApplicationPause(bool paused) override { focusEvents->push_back(paused ? "paused" : "resumed"); }
};

class AdNetworkServiceTest : public Testing::EngineTest {
protected:
    AdNetworkService& service = AdNetworkService::Instance();
    std::vector<std::string> events;

    void SetUp() override {
        EngineTest::SetUp();
        Listen();
    }
    void TearDown() override {
        // The list belongs to the fixture and dies with it, so the pointer must not outlive the
        // test.
        focusEvents = nullptr;
        EngineTest::TearDown();
    }

    // Every callback of every format as one line: "<what>:<unit>[:<detail>]".
    void Listen() {
        for (const auto& member : EnumMembers<AdNetworkFormat>()) {
            // Builds a callback for the events whose line has no detail. The inner lambda copies
            // the word, because the parameter is gone by the time the callback runs.
            auto line = [this](std::string what) {
                return [this, what](const std::string& unit, const AdNetworkAdInfo&) { events.push_back(what + ":" + unit); };
            };
            // Loads add the network name as detail and failures add the numeric code. The
            // callbacks hold the fixture's address, so they are valid only as long as the fixture
            // lives.
            service.SetCallbacks(member.value, {
                .onLoaded = [this](const std::string& unit,
                                   const AdNetworkAdInfo& info) { events.push_back("loaded:" + unit + ":" + info.networkName); },
                .onLoadFailed = [this](const std::string& unit,
                                       const AdNetworkError& error) { events.push_back(fmt::format("load failed:{}:{}", unit, error.code)); },
                .onDisplayed = line("displayed"),
                .onDisplayFailed = [this](const std::string& unit, const AdNetworkError& error,
                                          const AdNetworkAdInfo&) { events.push_back(fmt::format("display failed:{}:{}", unit, error.code)); },
                .onRevenuePaid = line("revenue"),
                .onRewardReceived = line("reward"),
                .onClicked = line("clicked"),
                .onHidden = line("hidden"),
            });
        }
    }

    // Passes no completion callback. One frame is enough for the answer under the default latency;
    // a test that sets an initialisation latency has to step the time itself.
    void Initialize() {
        service.Initialize("sdk-key", nullptr);
        StepFrame();
    }

    // Loads and steps until the answer is in.
    void LoadNow(AdNetworkFormat format, const std::string& unit) {
        service.Load(format, unit);
        StepFrame();
    }
};

// Must produce the same text as the load failure listener, which prints the code as a number;
// hence the cast of the enum.
std::string LoadFailed(const char* unit, AdNetworkErrorCode code) {
    return fmt::format("load failed:{}:{}", unit, static_cast<int>(code));
}

}  // namespace

TEST_F(AdNetworkServiceTest, LoadRules) {
    struct Case {
        const char* name;
        bool initialize;
        bool offline;
        std::optional<double> fillRate;  // of the format under test
        std::optional<AdNetworkError> nextFailure;
        AdNetworkFormat format;
        std::string expected;
    };
    // The cases without a fill rate fail before fill matters: the service is not initialised or
    // the network is away. The steered failure has a fill rate of 1, so its code 7 can come only
    // from the steering.
    const Case cases[] = {
        {"before initialisation", false, false, std::nullopt, std::nullopt, AdNetworkFormat::Rewarded,
         LoadFailed("u", AdNetworkErrorCode::NotInitialized)},
        {"banner before initialisation", false, false, std::nullopt, std::nullopt, AdNetworkFormat::Banner,
         LoadFailed("u", AdNetworkErrorCode::NotInitialized)},
        {"offline", true, true, std::nullopt, std::nullopt, AdNetworkFormat::Interstitial,
         LoadFailed("u", AdNetworkErrorCode::NoConnection)},
        {"fill 0", true, false, 0.0, std::nullopt, AdNetworkFormat::Interstitial, LoadFailed("u", AdNetworkErrorCode::NoFill)},
        {"fill 1", true, false, 1.0, std::nullopt, AdNetworkFormat::Interstitial, "loaded:u:Simulated"},
        {"banner fill 1", true, false, 1.0, std::nullopt, AdNetworkFormat::Banner, "loaded:u:Simulated"},
        {"steered failure", true, false, 1.0, AdNetworkError{7, "gone", 70}, AdNetworkFormat::AppOpen, "load failed:u:7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.Reset();
        // Reachability is set apart from the service, so it is restored by hand. Otherwise the
        // offline case would make the fill cases after it fail with NoConnection.
        Network::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        Listen();
        events.clear();
        if (c.initialize) Initialize();
        // The connection goes away after initialisation, so the load is what meets the missing
        // network.
        if (c.offline) Network::SetReachability(NetworkReachability::NotReachable);
        // The default of 0.5 would make results a matter of chance; the rates of 0 and 1 set for
        // the format must override it for the outcomes to be certain.
        service.SetFillRate(0.5);
        if (c.fillRate) service.SetFillRate(c.format, *c.fillRate);
        if (c.nextFailure) service.SetNextLoadFailure(*c.nextFailure);
        service.SetHasUserConsent(true);
        // A banner has no separate Load here: creating it starts the load.
        if (c.format == AdNetworkFormat::Banner) {
            service.CreateBanner("u", AdNetworkBannerPosition::BottomCenter, Color::Black());
        } else {
            service.Load(c.format, "u");
        }
        StepFrame();
        EXPECT_THAT(events, ElementsAre(c.expected));
        // Holds for refused loads too: a request is recorded whether or not it could succeed.
        ASSERT_EQ(service.Loads().size(), 1u);
        EXPECT_EQ(service.Loads()[0].format, c.format);
        EXPECT_TRUE(service.Loads()[0].hasUserConsent);
        // A banner does not count as ready even after it has loaded, as readiness concerns the
        // formats that are opened with Show.
        EXPECT_EQ(service.IsReady(c.format, "u"), c.format != AdNetworkFormat::Banner && c.expected.starts_with("loaded"));
    }
}

TEST_F(AdNetworkServiceTest, InitialisationTakesItsLatencyAndLoadsCarryTheConsentAndExtrasInForce) {
    bool initialized = false;
    service.SetInitLatency(1.0);
    service.Initialize("sdk-key", [&] { initialized = true; });
    service.Load(AdNetworkFormat::Rewarded, "early");  // refused: the answer is not in yet
    // Slightly more than the latency of 1 second, so the answer is in despite frame rounding.
    StepSeconds(1.1f);
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(service.SdkKey(), "sdk-key");

    service.SetLocalExtraParameter("late", "bid", "42");
    service.SetHasUserConsent(false);
    LoadNow(AdNetworkFormat::Rewarded, "late");
    EXPECT_THAT(events, ElementsAre(LoadFailed("early", AdNetworkErrorCode::NotInitialized), "loaded:late:Simulated"));
    // The refused early load takes index 0, so the load made under the new consent and extras is
    // at index 1.
    ASSERT_EQ(service.Loads().size(), 2u);
    EXPECT_FALSE(service.Loads()[1].hasUserConsent);
    EXPECT_EQ(service.Loads()[1].localExtraParameters.at("bid"), "42");
}

TEST_F(AdNetworkServiceTest, FillRateOfAUnitWinsOverItsFormatsWhichWinsOverTheDefault) {
    // Rates of 0 and 1 leave nothing to chance. Interstitial "any" uses its format's 1 and loads,
    // "never" uses its own 0, and Rewarded "any" falls back to the default 0.
    Initialize();
    service.SetFillRate(0.0);
    service.SetFillRate(AdNetworkFormat::Interstitial, 1.0);
    service.SetUnitFillRate("never", 0.0);
    LoadNow(AdNetworkFormat::Interstitial, "any");
    LoadNow(AdNetworkFormat::Interstitial, "never");
    LoadNow(AdNetworkFormat::Rewarded, "any");
    EXPECT_THAT(events, ElementsAre("loaded:any:Simulated", LoadFailed("never", AdNetworkErrorCode::NoFill),
                                    LoadFailed("any", AdNetworkErrorCode::NoFill)));
}

TEST_F(AdNetworkServiceTest, TheSameSeedGivesTheSameFillsWhateverTheSharedGeneratorDoes) {
    Initialize();
    service.SetFillRate(0.5);
    service.SetNetworks({{"A", 1, 5}, {"B", 1, 9}});
    // Runs 40 loads from a given service seed and returns a copy of the resulting lines. With a
    // fill rate of 0.5 and two equally weighted networks, both the fill and the network choice
    // show up in the result.
    auto run = [&](uint64_t seed, int sharedSeed) {
        Random::InitState(sharedSeed);
        service.SetSeed(seed);
        events.clear();
        for (int i = 0; i < 40; ++i) {
            // Moves the shared generator between loads, so a service that drew from it would give
            // different fills for different shared seeds.
            Random::Value();
            LoadNow(AdNetworkFormat::Interstitial, fmt::format("u{}", i));
        }
        return events;
    };
    const auto first = run(7, 1);
    EXPECT_EQ(run(7, 99), first);
    EXPECT_NE(run(8, 1), first);

    // The reverse direction: a load must not consume shared draws either, or ads would change the
    // random sequence of the rest of the program.
    const uint64_t sharedDraws = Random::DrawCount();
    LoadNow(AdNetworkFormat::Interstitial, "one more");
    EXPECT_EQ(Random::DrawCount(), sharedDraws);
}

TEST_F(AdNetworkServiceTest, NetworksAreChosenByWeightAndPayTheirEcpmPerThousand) {
    Initialize();
    // The entries are name, weight and eCPM. Heavy should get 3 / (3 + 1) = 0.75 of the fills and
    // pay 6.5 / 1000 = 0.0065 for each.
    service.SetNetworks({{"Heavy", 3, 6.5}, {"Light", 1, 12}});
    std::map<std::string, int> fills;
    const std::map<std::string, double> revenues{{"Heavy", 0.0065}, {"Light", 0.012}, {"Simulated", 0.01}};
    AdNetworkFormatCallbacks counting;
    counting.onLoaded = [&](const std::string&, const AdNetworkAdInfo& info) {
        ++fills[info.networkName];
        // The lookup throws for a network name outside the table, so an unexpected network also
        // fails the test.
        EXPECT_DOUBLE_EQ(info.revenue, revenues.at(info.networkName));
        EXPECT_EQ(info.format, AdNetworkFormat::Rewarded);
        EXPECT_FALSE(info.creativeId.empty());
    };
    service.SetCallbacks(AdNetworkFormat::Rewarded, counting);
    // The unit ids differ because a second load of a unit still loading would be ignored and the
    // total would fall short of 400.
    for (int i = 0; i < 400; ++i) service.Load(AdNetworkFormat::Rewarded, fmt::format("u{}", i));
    StepFrame();
    EXPECT_EQ(fills["Heavy"] + fills["Light"], 400);
    // The tolerance of 0.06 allows 24 fills either way around the expected 300.
    EXPECT_NEAR(fills["Heavy"] / 400.0, 0.75, 0.06);

    // Unusable networks are refused; with none left the default one stands.
    service.SetNetworks({{"", 1, 1}, {"Free", 0, 1}, {"Odd", 1, -2}});
    // The three entries have an empty name, a zero weight and a negative eCPM respectively.
    EXPECT_TRUE(log.Contains(LogChannel::Error, "\"Odd\""));
    fills.clear();
    LoadNow(AdNetworkFormat::Rewarded, "again");
    EXPECT_EQ(fills["Simulated"], 1);
}

TEST_F(AdNetworkServiceTest, ALoadOfAUnitAlreadyLoadingIsIgnored) {
    Initialize();
    // The latency keeps the first load open while the next calls arrive.
    service.SetLoadLatency(1.0);
    service.Load(AdNetworkFormat::Interstitial, "u");
    service.Load(AdNetworkFormat::Interstitial, "u");
    service.Load(AdNetworkFormat::Rewarded, "u");  // another format's unit of that id is another unit
    StepSeconds(1.1f);
    EXPECT_THAT(events, ElementsAre("loaded:u:Simulated", "loaded:u:Simulated"));
    // The ignored load leaves no record and raises no callback, unlike a refused one, which does
    // both.
    EXPECT_EQ(service.Loads().size(), 2u);
    // The latency is still 1 second, so this checks the new record and not an answer.
    LoadNow(AdNetworkFormat::Interstitial, "u");  // no longer loading: a new load
    EXPECT_EQ(service.Loads().size(), 3u);
}

TEST_F(AdNetworkServiceTest, ALongRunKeepsOnlyTheLastRecordsOfEachKind) {
    Initialize();
    // Twice the limit, so the older half of the shows and banner actions has to be dropped. Loads
    // overflow further, since a created banner records a load as well.
    const int rounds = static_cast<int>(AdNetworkService::kRecordedCalls) * 2;
    for (int i = 0; i < rounds; ++i) {
        const std::string unit = "unit-" + std::to_string(i);
        service.Load(AdNetworkFormat::Interstitial, unit);
        // These units were not loaded as Rewarded; a show that cannot display is recorded all the
        // same.
        service.Show(AdNetworkFormat::Rewarded, unit);
        service.CreateBanner(unit, AdNetworkBannerPosition::BottomCenter, Color{});
    }
    const std::string last = "unit-" + std::to_string(rounds - 1);
    // No frame was stepped, so the records are made at the call itself.
    ASSERT_EQ(service.Loads().size(), AdNetworkService::kRecordedCalls);
    ASSERT_EQ(service.Shows().size(), AdNetworkService::kRecordedCalls);
    ASSERT_EQ(service.BannerActions().size(), AdNetworkService::kRecordedCalls);
    EXPECT_EQ(service.Loads().back().adUnitId, last);
    EXPECT_EQ(service.Shows().back().adUnitId, last);
    EXPECT_EQ(service.BannerActions().back().adUnitId, last);
}

TEST_F(AdNetworkServiceTest, AShownUnitIsNoLongerReadyAndANotReadyUnitFailsToDisplay) {
    Initialize();
    LoadNow(AdNetworkFormat::Interstitial, "shown");
    // Lets the load succeed and yet keeps the unit from being ready, which is how a show can fail
    // after a reported load.
    service.SetUnitNotReady("stuck", true);
    LoadNow(AdNetworkFormat::Interstitial, "stuck");
    EXPECT_TRUE(service.IsReady(AdNetworkFormat::Interstitial, "shown"));
    EXPECT_FALSE(service.IsReady(AdNetworkFormat::Interstitial, "stuck"));  // its load was reported

    service.Show(AdNetworkFormat::Interstitial, "shown", "level_end");
    // Readiness ends at the Show call, before a frame passes, so the same ad cannot be shown
    // twice.
    EXPECT_FALSE(service.IsReady(AdNetworkFormat::Interstitial, "shown"));
    service.Show(AdNetworkFormat::Interstitial, "stuck");
    StepFrame();
    EXPECT_THAT(events, ElementsAre("loaded:shown:Simulated", "loaded:stuck:Simulated", "displayed:shown",
                                    "revenue:shown", "hidden:shown", "display failed:stuck:-24"));
    ASSERT_EQ(service.Shows().size(), 2u);
    EXPECT_TRUE(service.Shows()[0].wasReady);
    EXPECT_EQ(service.Shows()[0].placement, "level_end");
    EXPECT_FALSE(service.Shows()[1].wasReady);
}

TEST_F(AdNetworkServiceTest, ShowOutcomesRaiseTheirCallbacksInOrderAtTheirTime) {
    struct Case {
        AdNetworkFormat format;
        AdNetworkShowOutcome outcome;
        std::vector<std::string> expected;
        double seconds;  // from the show to its last callback: display 0.5, watch 4
    };
    // Watched takes 0.5 + 4 = 4.5 seconds. ClosedEarly ends halfway through the watch, 0.5 + 2 =
    // 2.5, and pays revenue but gives no reward. DisplayFailed ends with the display latency at
    // 0.5.
    const Case cases[] = {
        {AdNetworkFormat::Rewarded, AdNetworkShowOutcome::Watched, {"displayed:u", "revenue:u", "reward:u", "hidden:u"}, 4.5},
        {AdNetworkFormat::Rewarded, AdNetworkShowOutcome::ClosedEarly, {"displayed:u", "revenue:u", "hidden:u"}, 2.5},
        {AdNetworkFormat::Rewarded, AdNetworkShowOutcome::DisplayFailed, {"display failed:u:-23"}, 0.5},
        {AdNetworkFormat::Rewarded, AdNetworkShowOutcome::Clicked,
         {"displayed:u", "revenue:u", "reward:u", "clicked:u", "hidden:u"}, 4.5},
        {AdNetworkFormat::Interstitial, AdNetworkShowOutcome::Watched, {"displayed:u", "revenue:u", "hidden:u"}, 4.5},
        {AdNetworkFormat::Interstitial, AdNetworkShowOutcome::Clicked, {"displayed:u", "revenue:u", "clicked:u", "hidden:u"}, 4.5},
        {AdNetworkFormat::AppOpen, AdNetworkShowOutcome::ClosedEarly, {"displayed:u", "revenue:u", "hidden:u"}, 2.5},
    };
    Initialize();
    service.SetDisplayLatency(0.5);
    for (const auto& member : EnumMembers<AdNetworkFormat>()) service.SetWatchSeconds(member.value, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", ToString(c.format), ToString(c.outcome)));
        LoadNow(c.format, "u");
        // Removes the load's line, so the count below covers the show alone.
        events.clear();
        service.SetNextShowOutcome(c.outcome);
        service.Show(c.format, "u");
        int frames = 0;
        // Stops at the expected number of events to measure when the last one came; the limit of
        // 1000 frames ends the loop if one is missing.
        while (events.size() < c.expected.size() && frames < 1000) {
            StepFrame();
            ++frames;
        }
        EXPECT_EQ(events, c.expected);
        // Two frames of tolerance cover the rounding of the display and watch times to whole
        // frames.
        EXPECT_NEAR(frames * FrameStep(), c.seconds, 2 * FrameStep());
        EXPECT_EQ(service.Shows().back().outcome, c.outcome);
        EXPECT_FALSE(service.IsShowing());
    }
}

TEST_F(AdNetworkServiceTest, TheNextOutcomeAppliesOnceThenTheOutcomeOfEveryShow) {
    Initialize();
    service.SetShowOutcome(AdNetworkShowOutcome::ClosedEarly);
    service.SetNextShowOutcome(AdNetworkShowOutcome::DisplayFailed);
    for (int i = 0; i < 3; ++i) {
        // Loads again each round because a show uses up the unit.
        LoadNow(AdNetworkFormat::Rewarded, "u");
        service.Show(AdNetworkFormat::Rewarded, "u");
        StepFrame();
    }
    ASSERT_EQ(service.Shows().size(), 3u);
    EXPECT_EQ(service.Shows()[0].outcome, AdNetworkShowOutcome::DisplayFailed);
    EXPECT_EQ(service.Shows()[1].outcome, AdNetworkShowOutcome::ClosedEarly);
    EXPECT_EQ(service.Shows()[2].outcome, AdNetworkShowOutcome::ClosedEarly);
}

TEST_F(AdNetworkServiceTest, AFullScreenShowTakesTheFocusAndPausesTheApplicationUntilItCloses) {
    // Focus changes and ad callbacks go into the same list, which makes their relative order
    // testable. It has to be set before the recorder is added.
    focusEvents = &events;
    GameObject::Create("App")->AddComponent<FocusRecorder>();
    StepFrame();
    Initialize();
    service.SetWatchSeconds(AdNetworkFormat::Interstitial, 2);
    LoadNow(AdNetworkFormat::Interstitial, "u");
    // Drops what came before the show, including the load's line.
    events.clear();
    service.Show(AdNetworkFormat::Interstitial, "u");
    StepFrame();
    EXPECT_TRUE(service.IsShowing());
    StepSeconds(2.1f);
    // Focus and pause change before "displayed", and both are undone in reverse order before
    // "hidden", so a handler of onHidden already runs in a resumed application.
    EXPECT_THAT(events, ElementsAre("focus lost", "paused", "displayed:u", "revenue:u", "resumed", "focus", "hidden:u"));

    service.SetShowTakesFocus(false);
    LoadNow(AdNetworkFormat::Interstitial, "u");
    events.clear();
    service.Show(AdNetworkFormat::Interstitial, "u");
    StepSeconds(2.1f);
    EXPECT_THAT(events, ElementsAre("displayed:u", "revenue:u", "hidden:u"));
}

TEST_F(AdNetworkServiceTest, AShownBannerPaysAtOnceAndThenEveryRefreshUntilHidden) {
    // A quarter second is exact in binary, so the long waits add up without rounding error, and 65
    // seconds take just 260 frames.
    SetFrameStep(0.25f);
    Initialize();
    service.SetLoadLatency(1.0);
    service.SetBannerRefreshSeconds(30);
    // The refused value leaves the 30 seconds in force, which the payment times below depend on.
    service.SetBannerRefreshSeconds(0);  // refused: it would pay every frame
    EXPECT_TRUE(log.Contains(LogChannel::Error, "banner refresh"));
    service.CreateBanner("b", AdNetworkBannerPosition::TopCenter, Color::White());
    service.ShowBanner("b");  // before its load: pays once loaded
    StepSeconds(65);
    EXPECT_EQ(service.BannerPayments(), 3);  // at 1, 31, 61 s
    EXPECT_EQ(std::count(events.begin(), events.end(), "revenue:b"), 3);

    service.HideBanner("b");
    // Two refresh periods pass without a payment.
    StepSeconds(60);
    EXPECT_EQ(service.BannerPayments(), 3);
    EXPECT_FALSE(service.IsBannerShown("b"));
    service.ShowBanner("b");
    service.ShowBanner("b");  // already shown: no second refresh chain
    StepSeconds(31);
    // Showing pays at once, the fourth payment, and the refresh after 30 seconds is the fifth. A
    // second chain would push the count higher.
    EXPECT_EQ(service.BannerPayments(), 5);

    // A new banner of the unit stops the old one's refresh until it is shown.
    service.CreateBanner("b", AdNetworkBannerPosition::BottomLeft, Color::Black());
    StepSeconds(60);
    EXPECT_EQ(service.BannerPayments(), 5);

    // The repeated Show is recorded although it starts nothing.
    std::vector<AdNetworkBannerAction> actions;
    for (const auto& record : service.BannerActions()) actions.push_back(record.action);
    EXPECT_THAT(actions, ElementsAre(AdNetworkBannerAction::Create, AdNetworkBannerAction::Show, AdNetworkBannerAction::Hide,
                                     AdNetworkBannerAction::Show, AdNetworkBannerAction::Show, AdNetworkBannerAction::Create));
    EXPECT_EQ(service.BannerActions().back().position, AdNetworkBannerPosition::BottomLeft);
    // One load for each CreateBanner; shows and refreshes add none.
    EXPECT_EQ(service.Loads().size(), 2u);
}

TEST_F(AdNetworkServiceTest, AResetDropsTheAnswersOnTheirWayAndEveryRecord) {
    Initialize();
    service.SetLoadLatency(1.0);
    service.SetWatchSeconds(AdNetworkFormat::Rewarded, 3);
    service.Load(AdNetworkFormat::Interstitial, "pending");
    service.Load(AdNetworkFormat::Rewarded, "shown");
    // Both loads are answered by now. What is still to come at the reset is the end of the
    // three-second rewarded show.
    StepSeconds(1.1f);
    service.Show(AdNetworkFormat::Rewarded, "shown");
    StepFrame();
    events.clear();
    service.Reset();
    // Listens again after the reset, so a late callback would be seen and not lost for want of a
    // listener.
    Listen();
    // Longer than the rest of the show, so anything still scheduled would have fired.
    StepSeconds(5);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(service.IsInitialized());
    EXPECT_FALSE(service.IsShowing());
    EXPECT_THAT(service.Loads(), IsEmpty());
    EXPECT_THAT(service.Shows(), IsEmpty());
    EXPECT_FALSE(service.IsReady(AdNetworkFormat::Rewarded, "shown"));
}

}  // namespace Engine
