/*
 * Drives the success popup through a real UI frame and checks what leaves it: the interstitial
 * request, the way home or to the next level, and the gold grant. The main fixture subscribes to
 * those signals and writes each as a text line into one ordered list, which the tests compare as a
 * whole, so a missing, doubled or misplaced signal fails. A test calls Build, then Open with a
 * gold amount, then presses buttons and steps time; interstitials finish only when the test
 * completes them. A second fixture boots the SDK to check when the next-level button appears.
 */
#include "screens/popups/levelend/LevelSuccessPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayResultData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/data/rewards/RewardData.h"
#include "core/delayedcall/MicroDelayedCallManager.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/events/Subscription.h"
#include "engine/io/FileSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/reflect/StaticClass.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "screens/popups/levelend/LevelSuccessPopupDump.h"
#include "screens/popups/levelend/LevelSuccessPopupTemplate.h"
#include "screens/popups/levelend/LevelSuccessRemoteConfig.h"
#include "sdk/core/SdkTestFixture.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "ui/ads/AdRequestSignals.h"
#include "ui/ads/InterstitialAdRequest.h"
#include "ui/ads/StandInRewardedAds.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/widgetlibrary/UIParticleEffect.h"

namespace UI::Popups::LevelSuccess {
namespace {

using GameSystem::Gameplay::GameplayResultData;
using SDKBinding::Ads::InterstitialAdRequest;
using SDKBinding::Ads::StandInAdOutcome;
using Vantor::Utils::Signals;
using Strings = std::vector<std::string>;

constexpr const char* kPopup = "LevelSuccessPopup";

// The popup in a frame built from settings that list it, the level's result the test's, the ad stand-in
// answering the rewarded requests and the interstitials held until the test completes them. What leaves
// the popup is recorded in order.
class LevelSuccessPopupTest : public Engine::Testing::EngineTest {
protected:
    // The engine comes first, since the manager object, the templates and the subscriptions are
    // all made in it. The templates must be registered before Build asks the frame for the popup.
    void SetUp() override {
        EngineTest::SetUp();
        // Rewarded requests are answered as watched after half a second unless a test changes the
        // outcome. The waits in the tests, such as 0.55 seconds after a press, are chosen around
        // this latency.
        ads.emplace(SDKBinding::Ads::StandInRewardedAds::Settings{
            .FillRate = 1.0f, .Outcome = StandInAdOutcome::watched, .LatencySeconds = 0.5f});
        Engine::GameObject::Create("MicroDelayedCallManager")
            ->AddComponent<Utils::MicroDelayedCall::MicroDelayedCallManager>();
        Vantor::UIFramework::UIFrameTemplate::Register();
        LevelSuccessPopupTemplate::Register();
        Record();
    }

    // A fresh engine for the next case of a table.
    void Restart() {
        subscriptions.clear();
        ads.reset();
        sent.clear();
        interstitials.clear();
        grantSucceeds = true;
        SetUp();
    }

    // Returns void because the fatal gtest assertions can only be used in functions that do.
    void Build() {
        Vantor::UIFramework::UISettings::Values values;
        values.menuConfigurations.menuScreen = Engine::TemplateRef(kPopup);
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        popup = dynamic_cast<LevelSuccessPopup*>(frame->GetWindow(kPopup));
        ASSERT_NE(popup, nullptr);
        // The lambda reads the member when it is called, so Open can put in a new result for each
        // showing without setting the source again.
        popup->SetResultSource([this] { return result; });
        StepFrame();
    }

    void Record() {
        using namespace GameSystem::Gameplay;
        subscriptions.push_back(Signals::Get<::Common::RequestPotentialInterstitialAd>().Subscribe(
            [this](const InterstitialAdRequest& request) {
                sent.push_back("interstitial " + Engine::ToString(request.AdOrigin));
                // The request is kept with its completion callback, so that a test decides when
                // the interstitial ends, even after the popup was destroyed.
                interstitials.push_back(request);
            }));
        subscriptions.push_back(
            Signals::Get<GoToHome>().Subscribe([this](const std::shared_ptr<GameplayHomeActionData>& data) {
                sent.push_back("home " + Engine::ToString(data->ActionDetail()) +
                               (data->IsSuccess() ? " true" : " false"));
            }));
        subscriptions.push_back(Signals::Get<::Common::RequestGameplayStartAction>().Subscribe(
            [this](const std::shared_ptr<GameplayStartActionData>& data) {
                sent.push_back("start " + Engine::ToString(data->ActionDetail()) + " " +
                               Engine::ToString(data->StartType()) + " " +
                               Engine::ToString(data->LevelBaseType()));
            }));
        subscriptions.push_back(Signals::Get<::Common::ConsumableEarned>().Subscribe(
            [this](const auto& meta, const auto& diff, const std::function<void(bool)>& onResult) {
                sent.push_back("earned " + Describe(*meta, *diff));
                // Answers the grant on the spot, after the line was recorded. With false, no
                // "given" line follows, as the refused grant case expects.
                onResult(grantSucceeds);
            }));
        subscriptions.push_back(Signals::Get<::Common::ConsumableEarnedGiven>().Subscribe(
            [this](const auto& meta, const auto& diff) {
                sent.push_back("given " + Describe(*meta, *diff));
            }));
    }
    // Gives lines such as "Gold 40 level_end level_end_rewarded"; a reward without gold starts
    // with "other" instead.
    static std::string Describe(const GameSystem::Data::RewardSignalMeta& meta,
                                const GameSystem::Data::DiffInfo& diff) {
        const auto* gold = meta.ConsumableOf(GameSystem::Enum::ConsumableItemType::Gold);
        return (gold != nullptr ? "Gold " + std::to_string(gold->Amount()) : std::string("other")) + " " +
               Engine::ToString(diff.diffReason) + " " + Engine::ToString(diff.diffReasonAction);
    }

    // Opens the popup for a level worth `gold` and lets the entry run `seconds`.
    void Open(int gold, float seconds = 1.0f) {
        // A new result for each opening, so nothing from an earlier showing is carried over. The
        // default second is longer than the entry, which leaves the popup idle; pass less to press
        // buttons while it still enters.
        result = std::make_shared<GameplayResultData>(
            GameSystem::Modules::ProgressiveEvent::ProgressiveEventMissionType{});
        result->GameplayGoldData()->SetAmount(gold);
        ASSERT_TRUE(frame->OpenWindow(kPopup));
        StepSeconds(seconds);
    }
    // Taps the button and lets the tap land (a locked button takes the tap and does nothing).
    void Click(const std::string& button) {
        const auto clicked = Engine::UI::UiDriver::Click(std::string(kPopup) + "/" + button);
        ASSERT_TRUE(clicked) << clicked.error;
        // The loop further down counts 60 frames as one second, so this adds about 0.05 seconds to
        // the waits that follow a press.
        StepFrames(3);
    }
    // Completes the interstitials asked for so far, each twice (a repeated completion must do nothing).
    void CompleteInterstitials() {
        // Works on a copy, because a completion could lead to another request, and adding to the
        // list while walking it would invalidate the iterators. The list itself is not emptied, so
        // a second call completes the earlier requests again.
        const std::vector<InterstitialAdRequest> asked = interstitials;
        for (const auto& request : asked) {
            request.OnComplete();
            request.OnComplete();
        }
    }
    bool BodyInteractable() const {
        return popup->claimButton->Interactable() && popup->extraGoldButton->Interactable();
    }
    bool Shown() const { return frame->IsScreenOpened(kPopup); }
    // Call it only while a gold label is in sight, as the pointer is used directly.
    std::string ShownAmount() const { return popup->ShownAmount()->Text(); }
    int Count(const std::string& prefix) const {
        int count = 0;
        // Searching backwards from position 0 matches only at the start of the line, so this is a
        // prefix test.
        for (const auto& line : sent) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

    // Both pointers are plain views of engine objects. Destroying the frame's object takes the
    // popup with it, so neither may be used after that until Build sets them again.
    Vantor::UIFramework::UIFrame* frame = nullptr;
    LevelSuccessPopup* popup = nullptr;
    std::shared_ptr<GameplayResultData> result;
    std::optional<SDKBinding::Ads::StandInRewardedAds> ads;
    bool grantSucceeds = true;
    Strings sent;
    std::vector<InterstitialAdRequest> interstitials;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(LevelSuccessPopupTest,
       ItShowsTheLevelsGoldUnlocksItsBodyAfterTheEntryAndClaimLeavesHomeThroughTheInterstitial) {
    for (int gold : {40, 0}) {
        SCOPED_TRACE(gold);
        Restart();
        Build();
        Open(gold, 0.0f);
        EXPECT_EQ(popup->extraGoldAmount->Text(), std::to_string(gold));
        // The hidden doubled label starts at the earned 40 and not at 80, since its count runs up
        // from there; the button already promises the 80.
        EXPECT_EQ(popup->doubleExtraGoldAmount->Text(), std::to_string(gold));
        EXPECT_EQ(popup->extraGoldButtonDoubledAmount->Text(), std::to_string(gold * 2));
        EXPECT_FALSE(popup->nextLevelButton->GetGameObject()->ActiveSelf()) << "the key is off by default";
        EXPECT_TRUE(popup->confettiEffect->IsPlayActive());
        // The entry has to end between 0.65 and 0.75 seconds. Changing its length means moving
        // both steps.
        StepSeconds(0.65f);
        EXPECT_FALSE(BodyInteractable()) << "locked until the entry completes";
        EXPECT_EQ(popup->State(), LevelSuccessState::Entering);
        StepSeconds(0.1f);
        EXPECT_TRUE(BodyInteractable());
        EXPECT_EQ(popup->State(), LevelSuccessState::Idle);
        EXPECT_FLOAT_EQ(popup->bg->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(popup->ribbon->LocalScale().x, 1.0f);

        Click("ClaimButton");
        EXPECT_FALSE(BodyInteractable());
        EXPECT_TRUE(sent.empty()) << "the popup fades out first";
        // Long enough for the whole fade. Only then is the interstitial asked for, and home waits
        // for its completion, so the state stays WaitingInterstitial until the next call.
        StepSeconds(0.7f);
        EXPECT_EQ(sent, Strings{"interstitial finish_win_to_home"});
        EXPECT_FLOAT_EQ(popup->content->Alpha(), 0.0f);
        EXPECT_EQ(popup->State(), LevelSuccessState::WaitingInterstitial);
        CompleteInterstitials();
        // One home line although the interstitial was completed twice.
        EXPECT_EQ(sent, (Strings{"interstitial finish_win_to_home", "home success true"}));
        StepSeconds(0.5f);
        EXPECT_FALSE(Shown());
    }
}

// Watched: the gold counts to twice the level's, the grant goes at once and the popup leaves without an
// interstitial 1.2 real seconds later. Not watched: the body takes presses again and nothing is granted.
TEST_F(LevelSuccessPopupTest, TheDoubleGrantsAtOnceCountsAndLeavesWithoutAnInterstitialOnlyWhenWatched) {
    struct Case {
        const char* name;
        StandInAdOutcome outcome;
        bool grantSucceeds;
        int gold;
        Strings sent;
    };
    // The grant is 40 and not 80, because the level's own 40 were given before the popup opened;
    // the ad adds the same amount again. A refused grant still leaves for home, and the two
    // unwatched cases send nothing.
    const Case cases[] = {
        {"watched",
         StandInAdOutcome::watched,
         true,
         40,
         {"earned Gold 40 level_end level_end_rewarded", "given Gold 40 level_end level_end_rewarded",
          "home success true"}},
        {"zero gold",
         StandInAdOutcome::watched,
         true,
         0,
         {"earned Gold 0 level_end level_end_rewarded", "given Gold 0 level_end level_end_rewarded",
          "home success true"}},
        {"refused grant",
         StandInAdOutcome::watched,
         false,
         40,
         {"earned Gold 40 level_end level_end_rewarded", "home success true"}},
        {"closed early", StandInAdOutcome::closed_early, true, 40, {}},
        {"no fill", StandInAdOutcome::no_fill, true, 40, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build();
        ads->SetOutcome(c.outcome);
        grantSucceeds = c.grantSucceeds;
        Open(c.gold);
        Click("ExtraGoldButton");
        // No fill answers within the request.
        EXPECT_EQ(BodyInteractable(), c.outcome == StandInAdOutcome::no_fill) << "locked until the answer";
        const bool watched = c.outcome == StandInAdOutcome::watched;
        // Double speed: the count and the exit are scaled, the wait before the exit is not.
        Engine::Time::SetTimeScale(2.0f);
        // With the frames of the press this is about 0.6 seconds, so the ad was answered roughly
        // 0.1 seconds ago when the checks below run.
        StepSeconds(0.55f);
        ASSERT_EQ(ads->Shows().size(), 1u);
        EXPECT_EQ(ads->Shows()[0].Origin, SDKBinding::Ads::RewardedAdOrigin::level_success);
        EXPECT_EQ(ads->Shows()[0].ScreenId, ScreenId::LevelSuccessPopup);
        if (!watched) {
            // Far longer than the exit delay, so an exit started by mistake would have shown up in
            // the list.
            StepSeconds(3.0f);
            EXPECT_EQ(sent, c.sent);
            EXPECT_TRUE(BodyInteractable());
            EXPECT_EQ(popup->State(), LevelSuccessState::Idle);
            EXPECT_EQ(ShownAmount(), std::to_string(c.gold));
            // The time scale is put back on this path and on the watched one, so the next case
            // starts at normal speed.
            Engine::Time::SetTimeScale(1.0f);
            continue;
        }
        EXPECT_EQ(Count("earned"), 1) << "granted at the answer";
        EXPECT_EQ(popup->State(), LevelSuccessState::Counting);
        float largest = 0.0f;
        for (int i = 0; i < 60; ++i) {  // one real second: the whole count
            StepFrame();
            // The scale is sampled on each frame and the largest kept, so the check does not
            // depend on when the peak is reached. It must come to kDoubledScale.
            largest = std::max(largest, popup->doubleExtraGoldAmount->GetTransform()->LocalScale().x);
        }
        EXPECT_NEAR(largest, 1.4f, 1e-3f);
        // About 1.1 real seconds have passed since the answer, just under the delay of 1.2. Were
        // the delay scaled by the doubled speed, it would have ended after 0.6 and the popup would
        // be exiting already. The next quarter second brings it to about 1.35.
        EXPECT_EQ(popup->State(), LevelSuccessState::Counting);
        StepSeconds(0.25f);
        EXPECT_EQ(popup->State(), LevelSuccessState::Exiting) << "1.2 real seconds after the answer";
        Engine::Time::SetTimeScale(1.0f);
        EXPECT_EQ(ShownAmount(), "x" + std::to_string(c.gold * 2));
        LevelSuccessPopupDump::Register();
        EXPECT_NE(Engine::UI::UiDump::Dump().find("LevelSuccessPopup(gold " + std::to_string(c.gold) +
                                                  ", Exiting, shown x" + std::to_string(c.gold * 2) + ")"),
                  std::string::npos);
        StepSeconds(1.0f);
        EXPECT_EQ(sent, c.sent) << "no interstitial after a watched ad";
        EXPECT_TRUE(interstitials.empty());
        EXPECT_FALSE(Shown());
    }
}

// Whatever two ways out are pressed, one after the other, the level is left once with at most one
// interstitial; the first press decides which way.
TEST_F(LevelSuccessPopupTest, EveryPairOfWaysOutLeavesTheLevelOnce) {
    struct Case {
        const char* first;
        const char* second;
        bool nextOffered;
        Strings sent;
    };
    const Strings home = {"interstitial finish_win_to_home", "home success true"};
    const Strings next = {"interstitial finish_win_to_next_level", "start start Next Default"};
    const Strings doubled = {"earned Gold 40 level_end level_end_rewarded",
                             "given Gold 40 level_end level_end_rewarded", "home success true"};
    // The second press comes while the first way out is under way. The extra gold row matters
    // most: claim is pressed while the ad still runs and must be ignored, so the list shows the
    // doubled way and no interstitial.
    const Case cases[] = {
        {"ClaimButton", "HomeButton", false, home},         {"HomeButton", "CloseButton", false, home},
        {"CloseButton", "ClaimButton", false, home},        {"HomeButton", "ExtraGoldButton", false, home},
        {"ExtraGoldButton", "ClaimButton", false, doubled}, {"NextButton", "HomeButton", true, next},
        {"HomeButton", "NextButton", true, home},           {"ClaimButton", "NextButton", true, home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        Restart();
        // Set before Build makes the popup, and on the false rows too, so that no row depends on
        // what the one before left behind.
        LevelSuccessRemoteConfig::IsNextLevelButtonActive = c.nextOffered;
        Build();
        Open(40);
        Click(c.first);
        StepSeconds(0.1f);
        Click(c.second);
        // Covers the longest way: half a second for the ad, 1.2 for the delay, then the fade.
        StepSeconds(3.0f);
        CompleteInterstitials();
        StepSeconds(3.0f);
        // The second round repeats the first completions and would also complete an interstitial
        // asked for late, so a second exit would show as an extra line.
        CompleteInterstitials();
        EXPECT_EQ(sent, c.sent);
        EXPECT_LE(ads->Shows().size(), 1u);
        EXPECT_FALSE(Shown());
    }
}

// Home or close during the entry leaves at once; a double whose ad is answered after home was taken
// grants its gold and starts no second exit. Opened again, every way out takes a press once more.
TEST_F(LevelSuccessPopupTest, AnAdWatchedAfterHomeGrantsItsGoldAndTheNextShowingTakesPressesAgain) {
    // One popup serves all the showings of this test, because the point is what carries over
    // between them. That is why the lists are cleared by hand instead of calling Restart.
    Build();
    for (const char* way : {"HomeButton", "CloseButton"}) {
        SCOPED_TRACE(way);
        sent.clear();
        interstitials.clear();
        // The entry takes about 0.7 seconds, so at 0.2 the body buttons are still locked while
        // home and close already work.
        Open(40, 0.2f);
        Click(way);
        EXPECT_EQ(sent, Strings{"interstitial finish_win_to_home"}) << "at once, during the entry";
        // Steps past the point where the entry would have finished and unlocked the body.
        StepSeconds(1.0f);
        EXPECT_FALSE(BodyInteractable()) << "the entry's end unlocks nothing once home was taken";
        CompleteInterstitials();
        EXPECT_EQ(sent, (Strings{"interstitial finish_win_to_home", "home success true"}));
        StepSeconds(0.5f);
        ASSERT_FALSE(Shown());
    }

    sent.clear();
    interstitials.clear();
    Open(30);
    EXPECT_TRUE(BodyInteractable());
    Click("ExtraGoldButton");
    // Only a few frames have passed of the half second the ad needs. Home is therefore recorded
    // first, and the grant of 30 follows when the answer arrives, with no second home line.
    Click("HomeButton");  // the ad still runs
    CompleteInterstitials();
    StepSeconds(2.0f);
    EXPECT_EQ(sent, (Strings{"interstitial finish_win_to_home", "home success true",
                             "earned Gold 30 level_end level_end_rewarded",
                             "given Gold 30 level_end level_end_rewarded"}));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

TEST_F(LevelSuccessPopupTest, OpeningAgainKillsTheRunningExitAndReplaysTheEntry) {
    Build();
    Open(40);
    Click("ClaimButton");
    StepSeconds(0.3f);  // the background is fading out
    // Closes the window in the middle of the exit, at about 0.35 seconds, before the fade could
    // finish and ask for its interstitial.
    frame->CloseWindow(kPopup, false);
    StepFrame();
    Open(25, 0.0f);
    EXPECT_FALSE(BodyInteractable());
    // The old exit would have needed less than half a second more, so if it had survived, its
    // request would be in the list by now. The same second also lets the new entry finish.
    StepSeconds(1.0f);
    EXPECT_TRUE(sent.empty()) << "the old exit never completes";
    EXPECT_TRUE(BodyInteractable());
    // The broken-off fade left these values part of the way down; the new entry has to bring them
    // all back to 1.
    EXPECT_FLOAT_EQ(popup->bg->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(popup->content->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(popup->ribbon->LocalScale().x, 1.0f);
    EXPECT_EQ(ShownAmount(), "25");
}

// A reload destroys the screens while an ad runs: its answer grants nothing and touches nothing.
TEST_F(LevelSuccessPopupTest, AnAnswerAfterTheScreensAreGoneDoesNothing) {
    Build();
    Open(40);
    Click("ExtraGoldButton");
    Engine::DestroyImmediate(frame->GetGameObject());
    frame = nullptr;
    // The ad's answer comes due within this time, with the popup already destroyed.
    StepSeconds(2.0f);
    EXPECT_TRUE(sent.empty());

    Restart();
    Build();
    Open(40);
    Click("HomeButton");
    Engine::DestroyImmediate(frame->GetGameObject());
    frame = nullptr;
    // The interstitial was asked for while the popup lived, and its callback is still held by the
    // test. Calling it now must not send the home line.
    CompleteInterstitials();
    EXPECT_EQ(sent, Strings{"interstitial finish_win_to_home"});
}

// The next-level key arrives with the remote configuration: the popup applies it when loading completes,
// and at once when it had completed before the popup was made (a reload keeps the SDK, whose
// completion never comes again).
class LevelSuccessRemoteKeyTest : public Kelmwick::DaduzidozURE::Core::Testing::SdkTest {
protected:
    bool NextShownInANewFrame() {
        Vantor::UIFramework::UIFrameTemplate::Register();
        LevelSuccessPopupTemplate::Register();
        Vantor::UIFramework::UISettings::Values values;
        values.menuConfigurations.menuScreen = Engine::TemplateRef(kPopup);
        // The old frame goes first, as in a reload, so that only one popup exists when the new one
        // is made.
        if (frame != nullptr) Engine::DestroyImmediate(frame->GetGameObject());
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        popup = dynamic_cast<LevelSuccessPopup*>(frame->GetWindow(kPopup));
        frame->OpenWindow(kPopup);
        return NextShown();
    }
    bool NextShown() const { return popup->nextLevelButton->GetGameObject()->ActiveSelf(); }

    Vantor::UIFramework::UIFrame* frame = nullptr;
    LevelSuccessPopup* popup = nullptr;
};

TEST_F(LevelSuccessRemoteKeyTest, TheNextButtonFollowsTheKeyOnceLoadingHasCompletedAlsoAfterAReload) {
    using Kelmwick::DaduzidozURE::Core::DaduzidozURE;
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(DataDir() / "values.json",
                                                 R"({"IsNextLevelButtonActive": "true"})"));
    Settings()->RemoteConfigSimulation.source = (DataDir() / "values.json").string();
    // The key is registered before Boot, so it is known by the time the values are fetched from
    // the file.
    Engine::EnsureRegistered<LevelSuccessRemoteConfig>();
    Boot();
    // Fetching takes some steps, and the loop gives up after 30; the assertion below then fails if
    // the value never arrived. Fetched is not yet completed, and the next check relies on that
    // difference.
    for (int i = 0; i < 30 && !DaduzidozURE::RemoteConfig()->IsRemoteFetched(); ++i) Step();
    ASSERT_TRUE(LevelSuccessRemoteConfig::IsNextLevelButtonActive.Get());

    EXPECT_FALSE(NextShownInANewFrame()) << "the value may still change until loading completes";
    DaduzidozURE::RemoteConfig()->SetLoadingCompleted();
    // The popup that is already open follows the completion. The frame built afterwards gets no
    // such event and has to see by itself that loading is over.
    EXPECT_TRUE(NextShown());
    EXPECT_TRUE(NextShownInANewFrame()) << "the screens built again after loading";
}

}  // namespace
}  // namespace UI::Popups::LevelSuccess
