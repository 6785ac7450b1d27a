// The road of an ad from the screens that ask for it, through the game's binding and the SDK ad manager
// with the mediation module, to the simulated ad network and back.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "composition/boot/GameScenes.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "engine/events/Subscription.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiDriver.h"
#include "features/signals/DailyTaskSignals.h"
#include "gameplay/finder/FinderTestScene.h"
#include "gameplay/ui/rewardclaim/RewardClaimPopupProperties.h"
#include "sdk/binding/ads/AdManager.h"
#include "sdk/binding/ads/InterstitialAdController.h"
#include "ui/ads/SimulatedSdkAds.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UISettings.h"

namespace SDKBinding::Ads {
namespace {

using Engine::AdNetworkFormat;
using Testing::kSimulatedRewardedCases;
using Testing::SimulatedRewardedCase;
using Testing::SimulatedRewardedOutcome;
using Testing::SimulatedSdkAds;
using Vantor::Utils::Signals;
using Strings = std::vector<std::string>;

// Length of each simulated ad. Tests step this plus a margin to get past the ad's end (1.0 + 1.0 =
// 2 s), or half of it (0.5 s) to act while the ad is still on screen.
constexpr float kWatchSeconds = 1.0f;

// The game's binding on the booted SDK, with its answers and the SDK's messages to the player recorded.
class BindingOnTheNetwork {
public:
    // Needs a booted SDK, since it dereferences SimulatedSdkAds::Manager(). It may be called again
    // after a reload: the old subscriptions go first, so that an answer is not recorded twice.
    void Build() {
        subscriptions_.clear();
        SimulatedSdkAds::Network().SetWatchSeconds(AdNetworkFormat::Rewarded, kWatchSeconds);
        SimulatedSdkAds::Network().SetWatchSeconds(AdNetworkFormat::Interstitial, kWatchSeconds);
        binding = Engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
        subscriptions_.push_back(
            AdManager::RequestAnswered().Subscribe([this](const AdRequestRecord& record) { answers.push_back(record); }));
        subscriptions_.push_back(SimulatedSdkAds::Manager()->OnShowUserMessage.Subscribe(
            [this](const std::string& message) { messages.push_back(message); }));
    }
    // A running total that nothing here resets, so tests take it before the press and compare the
    // difference.
    static size_t Shows() { return SimulatedSdkAds::Network().Shows().size(); }

    // One request answered, as the binding reports it.
    void ExpectOneRewardedAnswer(const SimulatedRewardedCase& c, const char* origin, const char* screen) const {
        // Fatal, because the lines below index answers[0]. It leaves only this helper; the calling
        // test goes on.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].format, "rewarded");
        EXPECT_EQ(answers[0].origin, origin);
        EXPECT_EQ(answers[0].screen, screen);
        EXPECT_EQ(answers[0].rewarded, c.rewarded);
        EXPECT_EQ(answers[0].adShown, c.adShown);
        // Only an empty network is explained to the player; for the other outcomes, among them a
        // shown ad that earned nothing, no message may appear.
        EXPECT_EQ(messages, c.outcome == SimulatedRewardedOutcome::no_fill ? Strings{"No ads available yet"} : Strings{});
    }
    // Empties the records but keeps the subscriptions, so recording goes on at once.
    void Clear() {
        answers.clear();
        messages.clear();
    }

    // Owned by its GameObject, not by this class. After that object is destroyed the pointer
    // dangles until the next Build.
    AdManager* binding = nullptr;
    std::vector<AdRequestRecord> answers;
    Strings messages;

private:
    // Declared last and so destroyed first: the handlers write into answers and messages through
    // this, and those must outlive them.
    std::vector<Engine::Subscription> subscriptions_;
};

// The committed screens in a frame made from the committed settings, on the binding and the SDK; the
// grants of the claim popup and the level requests are recorded.
class PopupAdsEndToEndTest : public Engine::Testing::EngineTest {
protected:
    // The order matters: the templates are registered before the frame is made, and the SDK is
    // booted before ads.Build reads its manager. A failed Boot is fatal in SetUp, so the test body
    // does not run.
    void SetUp() override {
        EngineTest::SetUp();
        Startup::GameScenes::RegisterScreenTemplates();
        BuildFrame();
        ASSERT_TRUE(SimulatedSdkAds::Boot(FrameStep()));
        ads.Build();
        // Grants are kept as text so that one comparison checks kind, amount, count and order, as
        // in "doubled Rocket 3".
        subscriptions.push_back(Signals::Get<::Common::RewardDoubleClaimed>().Subscribe(
            [this](const GameSystem::RevovaZevuvi::Reward::RevovaZevuviReward& reward) {
                granted.push_back("doubled " + Engine::ToString(reward.Type) + " " + std::to_string(reward.Amount));
            }));
        // A continue after a watched ad and a retry after an interstitial arrive on the same
        // signal; the action and start type tell them apart: "start continue_with_ad Continue"
        // against "start start Retry".
        subscriptions.push_back(Signals::Get<::Common::RequestGameplayStartAction>().Subscribe(
            [this](const std::shared_ptr<GameSystem::Gameplay::GameplayStartActionData>& data) {
                granted.push_back("start " + Engine::ToString(data->ActionDetail()) + " " +
                                  Engine::ToString(data->StartType()));
            }));
        StepFrame();
    }

    // Also used after a reload, when frame still points at the destroyed one and has to be
    // replaced.
    void BuildFrame() {
        frame = Vantor::UIFramework::UISettings::Load()->CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
    }

    // Opens with 3 rockets. The expected grant is "doubled Rocket 3", not 6, because the signal
    // carries the reward as it was opened.
    void OpenClaimPopup() {
        using GameSystem::RevovaZevuvi::Reward::RevovaZevuviReward;
        using GameSystem::RevovaZevuvi::Reward::RevovaZevuviRewardType;
        ASSERT_TRUE(frame->OpenWindow("RewardClaimPopup",
                                      std::make_shared<GameSystem::RevovaZevuvi::UI::RewardClaimPopupProperties>(
                                          RevovaZevuviReward(RevovaZevuviRewardType::Rocket, 3, nullptr),
                                          Engine::Vector2{-3.0f, 2.0f})));
        StepSeconds(1.0f);
    }
    void OpenFailPopup() {
        ASSERT_TRUE(frame->OpenWindow("FinishFailPopup"));
        StepSeconds(1.0f);
    }
    // The popups that ask for a rewarded ad, and what a watched one gives.
    struct Requester {
        const char* name;
        // A callable, because each popup needs its own properties and the fixture's frame to open.
        std::function<void()> open;
        const char* button;
        // For the claim popup this follows the reward on offer, rocket, so it must change together
        // with the type in OpenClaimPopup.
        const char* origin;
        const char* screen;
        // The one entry expected in granted after a watched ad.
        const char* grant;
    };
    // The lambdas capture this, so the list must not outlive the fixture. Both popups go through
    // the same tests; a new requester needs only a row here.
    std::vector<Requester> Requesters() {
        return {{"claim popup", [this] { OpenClaimPopup(); }, "RewardClaimPopup/CollectButton", "rocket",
                 "reward_claim_popup", "doubled Rocket 3"},
                {"fail popup", [this] { OpenFailPopup(); }, "FinishFailPopup/CoinPlayOnPanel/RewardedContinueButton",
                 "finish_fail_continue", "finish_fail_popup", "start continue_with_ad Continue"}};
    }

    // A click that does not land fails the test with the driver's reason. The frames after it let
    // the request travel from the button to the network before the caller looks.
    void Press(const std::string& button) {
        const auto result = Engine::UI::UiDriver::Click(button);
        ASSERT_TRUE(result) << result.error;
        StepFrames(3);
    }

    Vantor::UIFramework::UIFrame* frame = nullptr;
    BindingOnTheNetwork ads;
    Strings granted;
    std::vector<Engine::Subscription> subscriptions;
};

// Runs each popup against each network outcome. The popup is opened anew in each round and closed
// at its end, so no round starts from a used button.
TEST_F(PopupAdsEndToEndTest, EveryRewardedRequestGetsOneShowAndOneAnswerAndOnlyAWatchedAdGrants) {
    for (const Requester& requester : Requesters()) {
        for (const SimulatedRewardedCase& c : kSimulatedRewardedCases) {
            SCOPED_TRACE(std::string(requester.name) + ", " + Engine::ToString(c.outcome));
            // Set before the press, since the request it triggers is what meets this outcome.
            SimulatedSdkAds::SetRewardedOutcome(c.outcome);
            requester.open();
            // Cleared after opening and before the press, so that only what the press causes is
            // counted.
            ads.Clear();
            granted.clear();
            const size_t showsBefore = BindingOnTheNetwork::Shows();
            Press(requester.button);
            StepSeconds(kWatchSeconds + 1.0f);
            EXPECT_EQ(BindingOnTheNetwork::Shows() - showsBefore, c.shows);
            ads.ExpectOneRewardedAnswer(c, requester.origin, requester.screen);
            // An exact list: a refused or unfinished ad must leave it empty, and a watched one
            // must not grant twice.
            EXPECT_EQ(granted, c.rewarded ? Strings{requester.grant} : Strings{});
            frame->CloseAllWindows(false);
            StepSeconds(0.5f);
        }
    }
    // Read after all rounds, when the fail popup's watched ad has used up its continue.
    EXPECT_EQ(GameSystem::SaveSystem::GlobalSaveData::GetRemainingCoinEcoPlayOnDailyRvLimit(), 0)
        << "the one continue of the day";
}

TEST_F(PopupAdsEndToEndTest, ASecondPressWhileTheAdRunsSendsNoSecondRequest) {
    for (const Requester& requester : Requesters()) {
        SCOPED_TRACE(requester.name);
        requester.open();
        ads.Clear();
        granted.clear();
        const size_t showsBefore = BindingOnTheNetwork::Shows();
        Press(requester.button);
        // Fatal, because without a running ad the second press would be an ordinary new request
        // and prove nothing.
        ASSERT_TRUE(SimulatedSdkAds::Network().IsShowing());
        // Press also checks that the click lands, so the second tap really reaches the button
        // during the ad.
        Press(requester.button);
        StepSeconds(kWatchSeconds + 1.0f);
        EXPECT_EQ(BindingOnTheNetwork::Shows() - showsBefore, 1u);
        EXPECT_EQ(ads.answers.size(), 1u);
        EXPECT_EQ(granted, Strings{requester.grant});
        frame->CloseAllWindows(false);
        StepSeconds(0.5f);
    }
}

// The platform may report a close twice; the SDK has already answered the first.
TEST_F(PopupAdsEndToEndTest, ARepeatedCloseGrantsOnce) {
    using Kelmwick::DaduzidozURE::Core::Ads::AdSuccessEvent;
    using Kelmwick::DaduzidozURE::Core::Ads::AdType;
    OpenClaimPopup();
    Press("RewardClaimPopup/CollectButton");
    StepSeconds(kWatchSeconds + 1.0f);
    // The first close must have granted before the repeat is sent; otherwise the repeat could
    // supply the single grant expected below.
    ASSERT_EQ(granted, Strings{"doubled Rocket 3"});
    auto& platform = SimulatedSdkAds::Manager()->Platform();
    // Built by hand and fed straight to the platform, past the network, so the show count is not
    // involved.
    const AdSuccessEvent close("", AdType::Rewarded, "", 0.01, "usd", platform.PlatformID(), "NetA");
    // Both halves of a close are repeated, the earned reward and the finished show, since either
    // could lead to a second answer.
    platform.RewardEarned(close);
    platform.RewardedShowFinishedSuccess(close);
    StepSeconds(0.5f);
    EXPECT_EQ(granted, Strings{"doubled Rocket 3"});
    EXPECT_EQ(ads.answers.size(), 1u);
}

// A reload destroys the screens and the binding while the SDK keeps showing the ad; its answer must
// reach nothing that is gone (ASan sees it), and the SDK serves the reloaded game's next request.
TEST_F(PopupAdsEndToEndTest, AReloadDuringAnAdTouchesNoDestroyedScreenAndTheNextRequestIsServed) {
    OpenClaimPopup();
    Press("RewardClaimPopup/CollectButton");
    StepSeconds(kWatchSeconds / 2);
    ASSERT_TRUE(SimulatedSdkAds::Network().IsShowing());
    // Only the game's side goes: the frame with its popup, then the binding. The SDK's own scene
    // stays and the ad runs on.
    Engine::DestroyImmediate(frame->GetGameObject());
    Engine::DestroyImmediate(ads.binding->GetGameObject());
    // 0.5 s had passed, so this ends at 2.5 s, well beyond the 1 s ad: its answer falls due while
    // neither screen nor binding exists.
    StepSeconds(kWatchSeconds + 1.0f);
    EXPECT_FALSE(SimulatedSdkAds::Network().IsShowing());
    // The fixture's own signal subscriptions are still in place, so a late grant would show up
    // here.
    EXPECT_TRUE(granted.empty());

    BuildFrame();
    // Replaces the dangling binding pointer and subscribes to the answers again.
    ads.Build();
    // Leaves out whatever the first ad recorded, so the count of 1 at the end covers only the new
    // request.
    ads.Clear();
    // The SDK has to have its next ad loaded before the press, or the request could be refused for
    // want of one.
    ASSERT_TRUE(SimulatedSdkAds::StepUntilRewardedReady(FrameStep(), 600));
    OpenClaimPopup();
    Press("RewardClaimPopup/CollectButton");
    StepSeconds(kWatchSeconds + 1.0f);
    EXPECT_EQ(granted, Strings{"doubled Rocket 3"});
    EXPECT_EQ(ads.answers.size(), 1u);
}

// The engine's world reset takes the SDK scene too while the network still shows the ad.
TEST_F(PopupAdsEndToEndTest, AWorldResetDuringAnAdLeavesTheLateAnswerNowhereToGo) {
    OpenClaimPopup();
    Press("RewardClaimPopup/CollectButton");
    StepSeconds(kWatchSeconds / 2);
    ASSERT_TRUE(SimulatedSdkAds::Network().IsShowing());
    // From here on the test must not touch frame or ads.binding, whose objects belonged to the
    // world that was reset.
    Engine::Runtime::ResetWorld();
    StepSeconds(kWatchSeconds + 1.0f);
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(ads.answers.empty());
}

// The level-end buttons go on only in the interstitial's completion, whether a gate refused it or an ad ran.
TEST_F(PopupAdsEndToEndTest, ALevelEndButtonGoesOnOnceAfterItsInterstitial) {
    // Takes the SDK's own pause between interstitials out of play, so that only the game's gates
    // decide whether an ad runs.
    SimulatedSdkAds::Manager()->SetInterstitialCooldown(0.0f);
    struct Case {
        const char* name;
        bool unlocked;
        size_t shows;
    };
    // The locked case has to come first: the controller starts locked, and nothing in the loop
    // locks it again after Unlock.
    for (const Case c : {Case{"locked below the unlock level", false, 0}, Case{"unlocked", true, 1}}) {
        SCOPED_TRACE(c.name);
        // Opens the lock directly, without meeting the unlock conditions; the level counter plays
        // no part here.
        if (c.unlocked) ads.binding->GetInterstitialAdController()->Unlock();
        ASSERT_TRUE(frame->OpenWindow("FinishFailRedirectPopup"));
        StepSeconds(0.5f);
        ads.Clear();
        granted.clear();
        const size_t showsBefore = BindingOnTheNetwork::Shows();
        Press("FinishFailRedirectPopup/RetryButton");
        // A second tap (the popup locks its ways out at the first, or is leaving) starts nothing more.
        (void)Engine::UI::UiDriver::Click("FinishFailRedirectPopup/RetryButton");
        StepFrames(3);
        // Checked only with an ad: a request refused by the gates completes within the call, so
        // the level may already have started by now.
        if (c.shows > 0) {
            EXPECT_TRUE(granted.empty()) << "the level waits for the ad";
        }
        StepSeconds(kWatchSeconds + 1.0f);
        EXPECT_EQ(BindingOnTheNetwork::Shows() - showsBefore, c.shows);
        // A single entry covers both claims: the level does start, and the second tap did not
        // start it again.
        EXPECT_EQ(granted, Strings{"start start Retry"});
        ASSERT_EQ(ads.answers.size(), 1u);
        EXPECT_EQ(ads.answers[0].format, "interstitial");
        EXPECT_EQ(ads.answers[0].origin, "finish_fail_retry");
        EXPECT_EQ(ads.answers[0].screen, "finish_fail_redirect_popup");
        // Equals the lock state because, by default, the retry switch is on and there is no daily
        // cap, which leaves the lock as the gate that differs.
        EXPECT_EQ(ads.answers[0].passedGates, c.unlocked);
        EXPECT_EQ(ads.answers[0].adShown, c.shows > 0);
        frame->CloseAllWindows(false);
        StepSeconds(0.5f);
    }
}

// A running level whose finder asks the binding in place of the stand-in.
class FinderAdsEndToEndTest : public GameSystem::RevovaZevuvi::FinderSystem::Testing::FinderTestScene {
protected:
    void SetUp() override {
        FinderTestScene::SetUp();
        ads.reset();
        network.Build();
    }

    BindingOnTheNetwork network;
};

TEST_F(FinderAdsEndToEndTest, APressGetsOneShowAndOneAnswerAndOnlyAWatchedAdUsesTheFinder) {
    StartLevel();
    FindUntilLeft(5);
    for (const SimulatedRewardedCase& c : kSimulatedRewardedCases) {
        SCOPED_TRACE(Engine::ToString(c.outcome));
        SimulatedSdkAds::SetRewardedOutcome(c.outcome);
        // Checked in each round: after a request that gave no reward the offer must still be there
        // to press again.
        ASSERT_TRUE(OfferVisible());
        network.Clear();
        const size_t showsBefore = BindingOnTheNetwork::Shows();
        Press();
        StepSeconds(kWatchSeconds + 0.5f);
        EXPECT_EQ(BindingOnTheNetwork::Shows() - showsBefore, c.shows);
        network.ExpectOneRewardedAnswer(c, "finder", "gameplay_window");
        // A finder use is counted only for a watched ad; the answer alone, checked above, is not
        // enough.
        EXPECT_EQ(requests, c.rewarded ? 1 : 0);
    }
}

}  // namespace
}  // namespace SDKBinding::Ads
