/*
 * Drives the home screen through a real frame: a test builds the single or the paged layout, opens
 * the home, clicks by path and steps time, then compares the recorded signals and the state of the
 * controls. SetUp registers the templates and subscribes before a frame is built, and BuildFrame
 * sends the managers' signal the home needs to find its panels. The steps are chosen around the
 * animation lengths, about 0.5 s for opening, 0.65 s for closing and 0.3 s for the play button's
 * growth, so changing those constants can break the timing here.
 */
#include "screens/menu/HomeCommon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "composition/managers/AppManager.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/platform/ShareSheet.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiRect.h"
#include "gameplay/tutorial/TutorialTestScene.h"
#include "gameplay/ui/rewardclaim/RewardClaimPopup.h"
#include "gameplay/ui/rewardclaim/RewardClaimPopupTemplate.h"
#include "screens/menu/HomeDump.h"
#include "screens/menu/HomeTemplates.h"
#include "screens/placeholders/PlaceholderTemplates.h"
#include "screens/placeholders/ProgressPanel.h"
#include "ui/buttons/CustomButtonWithText.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Windows::MainMenu {
namespace {

using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;
using RemoteConfig = GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig;

// The home screen in a frame with the level-win and collection progress panels and the reward popup, the
// player past the first level (no tutorial holds the play button back); what it sends is recorded.
class HomeScreenTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GlobalSaveData::Level = GameSystem::Items::LevelItem(5);
        Vantor::UIFramework::UIFrameTemplate::Register();
        ::UI::Placeholders::PlaceholderTemplates::Register();
        GameSystem::RevovaZevuvi::UI::RewardClaimPopupTemplate::Register();
        HomeTemplates::Register();
        HomeDump::Register();
        // Each signal becomes one string in `sent`, so a single comparison checks kind, arguments,
        // order and count. A level start reads "start start Start Default": the prefix, then the
        // action detail, the start type and the level type.
        subscriptions.push_back(Signals::Get<::Common::RequestGameplayStartAction>().Subscribe(
            [this](const std::shared_ptr<GameSystem::Gameplay::GameplayStartActionData>& data) {
                sent.push_back("start " + Engine::ToString(data->ActionDetail()) + " " +
                               Engine::ToString(data->StartType()) + " " +
                               Engine::ToString(data->LevelBaseType()));
            }));
        subscriptions.push_back(Signals::Get<::UI::Common::OpenForcedPopup>().Subscribe(
            [this](ScreenId id, const auto&) { sent.push_back("forced " + Engine::ToString(id)); }));
        subscriptions.push_back(
            Signals::Get<::UI::Common::ShowPopup>().Subscribe([this](ScreenId id, bool enqueued) {
                sent.push_back("popup " + Engine::ToString(id) + (enqueued ? " enqueued" : ""));
            }));
    }

    // A frame with the single layout's home window, or with the paged home page beside it.
    void BuildFrame(bool withHomePanel) {
        Vantor::UIFramework::UISettings::Values values;
        values.menuConfigurations.menuScreen = Engine::TemplateRef("HomeWindow");
        for (const char* screen : {"ProgressPanel", "CollectionProgressPanel", "RewardClaimPopup"})
            values.screensToRegister.emplace_back(screen);
        if (withHomePanel) values.screensToRegister.emplace_back("HomePanel");
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        // Sent only after the frame exists, because the home's handler looks up the panels in the
        // current frame and gives up without one.
        Signals::Get<::Common::AllManagersInitialized>().Dispatch();
        StepFrame();
    }

    // Panels and windows are looked up by different calls. The result is used without a null
    // check, so `host` must name a screen of the frame that carries a HomeCommon.
    HomeCommon& Home(const std::string& host) const {
        Vantor::UIFramework::IUIScreenController* screen = nullptr;
        if (host == "HomePanel")
            screen = frame->GetPanel(host);
        else
            screen = frame->GetWindow(host);
        return *dynamic_cast<Engine::Component*>(screen)->GetGameObject()->GetComponent<HomeCommon>();
    }
    // Opens the home window and lets its open animation end.
    HomeCommon& OpenWindow() {
        EXPECT_TRUE(frame->OpenWindow("HomeWindow"));
        // One second outlasts the opening, whose last part, the play button's growth, ends at
        // about 0.5 s.
        StepSeconds(1.0f);
        return Home("HomeWindow");
    }
    // A failed click carries the driver's own message. The two frames stepped afterwards also move
    // the animations on, which counts in tests that stop in the middle of one.
    testing::AssertionResult Click(const std::string& button) {
        const auto result = Engine::UI::UiDriver::Click(button);
        if (!result) return testing::AssertionFailure() << result.error;
        StepFrames(2);
        return testing::AssertionSuccess();
    }
    static float X(const Engine::WeakRef<Engine::UI::UiRect>& rect) { return rect->AnchoredPosition().x; }
    static float PlayScale(const HomeCommon& home) { return home.playButton->GetTransform()->LocalScale().x; }

    Vantor::UIFramework::UIFrame* frame = nullptr;
    std::vector<std::string> sent;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(HomeScreenTest, PlayRunsTheCloseAnimationAndOnlyItsEndStartsOneLevel) {
    BuildFrame(false);
    HomeCommon& home = OpenWindow();
    // Read after the opening has ended, so these are the resting positions the second opening must
    // restore.
    const float settingsX = X(home.settingsButton);
    const float leftX = X(home.leftFloatingButtons);
    EXPECT_TRUE(home.IsPlayButtonShown());
    EXPECT_NE(Engine::UI::UiDump::Dump().find("HomeWindow(idle, play shown)"), std::string::npos);

    ASSERT_TRUE(Click("HomeWindow/PlayButton"));
    EXPECT_EQ(home.CurrentAnimation(), HomeCommon::Animation::Closing);
    // The button only begins to shrink 0.15 s into the close, so this click still reaches it, and
    // the handler drops it because an animation is running.
    ASSERT_TRUE(Click("HomeWindow/PlayButton")) << "the button is still there";
    // The close lasts 0.3 s of slides, 0.15 s of wait and 0.2 s of darkening, 0.65 s in all. This
    // step ends before that and the next one after it.
    StepSeconds(0.5f);
    EXPECT_TRUE(sent.empty()) << "nothing before the end of the close animation";
    StepSeconds(0.3f);
    EXPECT_EQ(sent, std::vector<std::string>{"start start Start Default"})
        << "the second tap fell into the animation";
    EXPECT_FALSE(home.IsAnimating());
    EXPECT_FLOAT_EQ(X(home.settingsButton), HomeCommon::kSettingsHiddenX);
    EXPECT_FLOAT_EQ(X(home.leftFloatingButtons), HomeCommon::kLeftColumnHiddenX);
    EXPECT_FLOAT_EQ(X(home.rightFloatingButtons), HomeCommon::kRightColumnHiddenX);
    EXPECT_FLOAT_EQ(PlayScale(home), 0.0f);
    EXPECT_FLOAT_EQ(home.darkenBackground->Alpha(), 1.0f);
    EXPECT_EQ(frame
                  ->FramePanelAs<::UI::Placeholders::ProgressPanel>(
                      Vantor::UIFramework::FramePanelKind::ProgressPanel)
                  ->Animations()
                  .back(),
              "CloseAnimate");

    // Opened again, the slides bring everything back and a killed close animation starts nothing.
    frame->CloseAllWindows(false);
    OpenWindow();
    EXPECT_FLOAT_EQ(X(home.settingsButton), settingsX);
    EXPECT_FLOAT_EQ(X(home.leftFloatingButtons), leftX);
    EXPECT_FLOAT_EQ(home.darkenBackground->Alpha(), 0.0f);
    ASSERT_TRUE(Click("HomeWindow/PlayButton"));
    // Opening at once kills the close that the click began, so the count stays at the one start
    // from before.
    home.OpenAnimate();
    StepSeconds(1.0f);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(home.IsPlayButtonShown());
}

TEST_F(HomeScreenTest, PlayWithoutTheLevelsArtworkForcesTheConnectionLostPopupAndAnimatesNothing) {
    Engine::GameObject* appObject = nullptr;
    {
        Engine::Lifecycle::BuildScope scope;
        appObject = Engine::GameObject::Create("AppManager");
        auto* gameplay =
            Engine::GameObject::Create("GameplayManager", appObject->GetTransform())
                ->AddComponent<
                    GameSystem::RevovaZevuvi::TutorialSystem::Testing::FixedLevelGameplayManager>();
        // An addressable level with no artwork loaded for it is what makes the content not ready.
        gameplay->level->levelId = "B8-1";
        gameplay->level->isAddressable = true;
        appObject->AddComponent<GameSystem::Managers::AppManager>()->gameplayManager = gameplay;
    }
    EXPECT_FALSE(HomeCommon::IsCurrentLevelContentReady());
    BuildFrame(false);
    HomeCommon& home = OpenWindow();
    ASSERT_TRUE(Click("HomeWindow/PlayButton"));
    // The handler returned before CloseAnimate, so the home is idle and the next click sends the
    // popup request again.
    EXPECT_FALSE(home.IsAnimating());
    ASSERT_TRUE(Click("HomeWindow/PlayButton")) << "free for another try";
    StepSeconds(1.0f);
    EXPECT_EQ(sent, (std::vector<std::string>{"forced ConnectionLostPopup", "forced ConnectionLostPopup"}));
    EXPECT_TRUE(home.IsPlayButtonShown());
}

// The open animation shows the play button unless a won level's panels will bring it back, or the
// first-level tutorial is due.
TEST_F(HomeScreenTest, AfterAWinThePlayButtonWaitsForTheMenusAnimationsToGiveItBack) {
    BuildFrame(false);
    struct Case {
        const char* name;
        int level;
        bool won;
        bool shown;
    };
    const Case cases[] = {
        {"after a loss", 5, false, true},
        {"after a win", 5, true, false},
        {"first-level tutorial due", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalSaveData::Level = GameSystem::Items::LevelItem(c.level);
        // Sent before the home opens, as the opening reads the result when it chooses whether to
        // bring the button back.
        Signals::Get<GameSystem::Gameplay::GameplayFinished>().Dispatch(c.won, nullptr);
        HomeCommon& home = OpenWindow();
        // A second has passed, ample for the growth, so a button not shown here is being held back
        // and not just late.
        EXPECT_EQ(home.IsPlayButtonShown(), c.shown);
        if (c.won) {
            // After a win the panel is faded in, with the 0.2 s fade duration and no delay, in
            // place of its open animation.
            EXPECT_EQ(frame
                          ->FramePanelAs<::UI::Placeholders::ProgressPanel>(
                              Vantor::UIFramework::FramePanelKind::ProgressPanel)
                          ->Animations()
                          .back(),
                      "DOFade(1, 0.2, 0)");
            // A false signal keeps the button away however long one waits; it takes a true one to
            // bring it back.
            Signals::Get<::UI::Common::EnqueueMenuActivated>().Dispatch(false);
            StepSeconds(1.0f);
            EXPECT_FALSE(home.IsPlayButtonShown());
            Signals::Get<::UI::Common::EnqueueMenuActivated>().Dispatch(true);
            // The growth takes 0.3 s, so after 0.1 s and the click's two frames the button is
            // active but not yet counted as shown.
            StepSeconds(0.1f);
            ASSERT_TRUE(Click("HomeWindow/PlayButton"));
            EXPECT_FALSE(home.IsAnimating()) << "a tap while it grows back is not one on the button yet";
            // Covers the rest of the growth. Level 5 gets no offer that could matter here, and
            // only the scale is checked.
            StepSeconds(0.5f);
            EXPECT_TRUE(home.IsPlayButtonShown());
            EXPECT_FLOAT_EQ(PlayScale(home), 1.0f);
        }
        // Closes the window so that the next case goes through a complete opening with its own
        // result.
        frame->CloseAllWindows(false);
        StepFrame();
    }
}

// The rating offer follows the play button's return: at the listed levels, then past the last one once
// every cycle of days; never after a rating, nor when switched off. Junk parts of the list are skipped.
TEST_F(HomeScreenTest, ThePreRatingPopupIsOfferedAtTheListedLevelsThenEveryCycleOfDays) {
    BuildFrame(false);
    HomeCommon& home = OpenWindow();
    struct Case {
        const char* levels;
        int level;
        int daysSinceShown;
        bool submitted;
        bool offered;
        size_t errors;
    };
    // With "12_22", level 13 lies between the entries and gets nothing even after 30 days, while
    // level 23 gets the offer after 7 days but not after 6. An empty list is one empty part and
    // "_" is two, which gives their error counts. "1 2" is a single bad part, so no level is left
    // to compare with.
    const Case cases[] = {
        {"12_22", 12, 0, false, true, 0},   {"12_22", 22, 0, false, true, 0},
        {"12_22", 13, 30, false, false, 0}, {"12_22", 23, 7, false, true, 0},
        {"12_22", 23, 6, false, false, 0},  {"12_22", 12, 0, true, false, 0},
        {"12_x_22", 22, 0, false, true, 1}, {"12_x_22", 23, 7, false, true, 1},
        {"", 5, 30, false, false, 1},       {"_", 5, 30, false, false, 2},
        {"12__22", 12, 0, false, true, 1},  {"1 2", 12, 30, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.levels << "' at level " << c.level << ", "
                                        << c.daysSinceShown << " days" << (c.submitted ? ", rated" : ""));
        RemoteConfig::RateUsPopUpLevels = std::string(c.levels);
        GlobalSaveData::Level = GameSystem::Items::LevelItem(c.level);
        GlobalSaveData::RateSubmitted = c.submitted;
        const Engine::DateTime shown = Engine::Clock::Now().AddDays(-c.daysSinceShown);
        GlobalSaveData::RateUsShownDate = shown;
        // Cleared for each case, so the signals and errors counted below come from this one alone.
        sent.clear();
        log.Clear();
        Signals::Get<::UI::Common::EnqueueMenuActivated>().Dispatch(true);
        // The check runs when the 0.3 s growth ends, so a shorter step would miss the offer.
        StepSeconds(0.5f);
        EXPECT_EQ(sent, c.offered ? std::vector<std::string>{"popup PreRatingPopup enqueued"}
                                  : std::vector<std::string>{});
        // An offer replaces the date and no offer leaves it alone. The comparison is exact, so it
        // relies on the clock giving the same time at the offer and here.
        EXPECT_EQ(GlobalSaveData::RateUsShownDate.Get(), c.offered ? Engine::Clock::Now() : shown);
        EXPECT_EQ(log.Count(Engine::LogChannel::Error), c.errors);
        EXPECT_TRUE(home.IsPlayButtonShown());
    }
    // Level 12 is listed and the last case left the rating unsubmitted, so the switch alone holds
    // the offer back.
    RemoteConfig::RateUsPopUpLevels = std::string("12_22");
    RemoteConfig::RateUsAvailable = false;
    GlobalSaveData::Level = GameSystem::Items::LevelItem(12);
    sent.clear();
    Signals::Get<::UI::Common::EnqueueMenuActivated>().Dispatch(true);
    StepSeconds(0.5f);
    EXPECT_TRUE(sent.empty()) << "switched off";
}

// After a lost level the paged home, which has no open animation, still clears the close animation's
// dark layer and grows its play button back.
TEST_F(HomeScreenTest, ThePagedHomeShowsItsPlayButtonAgainAfterALostLevel) {
    BuildFrame(true);
    ASSERT_TRUE(frame->ShowPanel("HomePanel"));
    StepSeconds(1.0f);
    HomeCommon& home = Home("HomePanel");
    const float settingsX = X(home.settingsButton);
    ASSERT_TRUE(home.IsPlayButtonShown());
    ASSERT_TRUE(Click("HomePanel/PlayButton"));
    StepSeconds(1.0f);
    ASSERT_EQ(sent, std::vector<std::string>{"start start Start Default"});
    // The close left the button at scale 0.
    EXPECT_FALSE(home.IsPlayButtonShown());

    frame->HidePanel("HomePanel");
    StepSeconds(0.5f);
    // A lost level leaves the win flag false, so showing the page again takes the path that grows
    // the button.
    Signals::Get<GameSystem::Gameplay::GameplayFinished>().Dispatch(false, nullptr);
    ASSERT_TRUE(frame->ShowPanel("HomePanel"));
    StepSeconds(1.0f);
    EXPECT_TRUE(home.IsPlayButtonShown());
    EXPECT_FLOAT_EQ(PlayScale(home), 1.0f);
    EXPECT_FLOAT_EQ(home.darkenBackground->Alpha(), 0.0f);
    // The close had left the settings button at its hidden position, so this shows that it was put
    // back.
    EXPECT_FLOAT_EQ(X(home.settingsButton), settingsX);
    EXPECT_NE(Engine::UI::UiDump::Dump().find("HomePanel(idle, play shown)"), std::string::npos);
    // A second start proves that the home went back to idle and accepts taps again.
    ASSERT_TRUE(Click("HomePanel/PlayButton"));
    StepSeconds(1.0f);
    EXPECT_EQ(sent.size(), 2u) << "and it plays again";
}

TEST_F(HomeScreenTest, OnlyTheConfiguredLayoutsHomeAimsTheRewardPopupAtItsPlayButton) {
    // The paged frame holds both homes and each has a play button, so the popup must have been
    // given the page's button and not the window's.
    for (const bool paged : {false, true}) {
        SCOPED_TRACE(paged ? "paged" : "single");
        BuildFrame(paged);
        const auto* popup = dynamic_cast<GameSystem::RevovaZevuvi::UI::RewardClaimPopup*>(
            frame->GetWindow("RewardClaimPopup"));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->PlayButton(), Home(paged ? "HomePanel" : "HomeWindow").playButton->GetTransform());
        // Removes the first layout's frame before the next one is built, so the two do not exist
        // together.
        Engine::DestroyImmediate(frame->GetGameObject());
        StepFrame();
    }
}

TEST_F(HomeScreenTest, ShareHandsTheScoreTextToTheShareSheet) {
    BuildFrame(false);
    OpenWindow();
    ASSERT_TRUE(Click("HomeWindow/ShareButton"));
    EXPECT_EQ(Engine::ShareSheet::SharedTexts(),
              std::vector<std::string>{"I've just scored 100 points in Dummy Game! Can you beat me?"});
    // Sharing goes straight to the share sheet: it requests no popup and starts no level.
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace UI::Windows::MainMenu
