/*
 * Runs a gameplay window through whole level openings, rotations and exits, and checks both the
 * objects on screen and the messages the window causes. Static configuration and save fields are
 * set before the signal or call that reads them, and the clock is then stepped by fixed amounts,
 * so a check holds for a moment in time as well as for an outcome. The inherited scene supplies
 * the window, the log and `sent`, an ordered list of short texts that tests clear before the part
 * they measure. Configuration, save data, time scale and debug options are global, so a value set
 * by a test reaches every object that reads it.
 */
#include "gameplay/ui/window/GameplayWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/gameplay/GameplayResultData.h"
#include "core/debug/DebugOptions.h"
#include "core/items/RocketItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/io/Preferences.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/rockets/RocketRemoteConfig.h"
#include "gameplay/signals/ComboSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/TutorialStepType.h"
#include "gameplay/ui/panels/TransitionPanel.h"
#include "gameplay/ui/widgets/HintWidget.h"
#include "gameplay/ui/widgets/TargetWidget.h"
#include "gameplay/ui/window/GameplayWindowTestScene.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Windows::Gameplay {

namespace {

namespace Game = ::GameSystem;
using Game::RevovaZevuvi::RevovaZevuviRemoteConfig;
using Game::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using Game::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;

class GameplayWindowTest : public Testing::GameplayWindowTestScene {
protected:
    bool HintShown() const {
        return window->GetWidget<::UI::Widgets::HintWidget>()->GetGameObject()->ActiveSelf();
    }
    // Reading this also checks that both buttons agree. The check is non-fatal, so a mismatch
    // fails the test but the settings button's state is still returned.
    bool SettingsShown() const {
        const bool shown = window->settingsButton->GetGameObject()->ActiveSelf();
        EXPECT_EQ(window->retryButton->GetGameObject()->ActiveSelf(), shown)
            << "the retry follows the settings button";
        return shown;
    }
    // Tests compare this height with ParkedStripY for a strip that is out, and with the height
    // read before the level starts for one that has come in.
    float StripY() const { return window->targetsRect->AnchoredPosition().y; }
};

// A 0.3 s wait plus a FadeDuration of 0.25 s puts the end of the fade at 0.55 s. The samples at
// 0.25, 0.45 and 0.70 s therefore fall before, inside and after it.
TEST_F(GameplayWindowTest, WithoutTheIntroTheFadeEndsInTheZoomThenTheStripSlidesInAndInputGoesToThePlayer) {
    RevovaZevuviRemoteConfig::IntroductionActive = false;
    Engine::Preferences::SetString("INSTALLED_STORENAME", "TestFlight");  // the input line is beta-only
    // Must be read before StartLevel, which parks the strip. This is the resting height that the
    // slide has to bring it back to.
    const float initialStripY = StripY();
    sent.clear();
    StartLevel();
    EXPECT_GE(Count("margins 200/300"), 1) << "the prepared level's layout";
    // Events() leaves the margins texts out: at least one was counted just above, yet this list is
    // empty.
    EXPECT_TRUE(Events().empty());
    EXPECT_FLOAT_EQ(StripY(), GameplayWindow::ParkedStripY);
    EXPECT_EQ(window->levelText->Text(), "Lvl. 2");
    EXPECT_TRUE(SettingsShown());

    Engine::UI::CanvasGroup& dark = *window->transitionPanel->darkenBackground;
    StepSeconds(0.25f);
    EXPECT_TRUE(dark.GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(dark.Alpha(), 1.0f) << "the fade waits 0.3 s";
    StepSeconds(0.2f);
    EXPECT_LT(dark.Alpha(), 1.0f);
    EXPECT_GT(dark.Alpha(), 0.0f);
    StepSeconds(0.25f);
    EXPECT_FALSE(dark.GetGameObject()->ActiveSelf()) << "the zoom runs once the fade has ended";
    EXPECT_EQ(Count("ready"), 0);

    // The zoom's exact length is not pinned here, only that it ends within 3 s.
    ASSERT_TRUE(StepUntil([&] { return Count("ready") == 1; }, 3.0f));
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(Count("input Started"), 0) << "not before the strip is in";
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(StripY(), initialStripY);
    // Two idle seconds beyond the last expected message, so that a repeated "ready" or a second
    // hand-over of input would show up in the full list below.
    StepSeconds(2.0f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"ready", "input Started"}));
    // The rocket check sets the flag even on this path, where input was handed over and no rockets
    // were requested.
    EXPECT_TRUE(RevovaZevuviSaveData::RocketUsed);
    // Both names are the same because input was already Started when it was requested again. The
    // line depends on the store name set at the top of the test.
    EXPECT_TRUE(log.Contains("Changing Input State From Started to Started"));
}

TEST_F(GameplayWindowTest, TheIntroPlaysOncePerAttemptAndAResumedLevelGoesStraightToTheZoom) {
    sent.clear();
    StartLevel();
    ASSERT_TRUE(StepUntil([&] { return Count("intro") == 1; }, 1.0f));
    // This saved flag is what makes the second start below skip the intro, so it has to be set as
    // soon as the intro begins.
    EXPECT_TRUE(GlobalSaveData::LevelPlayed());
    ASSERT_TRUE(StepUntil([&] { return Count("ready") == 1; }, 6.0f));
    StepSeconds(2.0f);
    EXPECT_EQ(Count("ready"), 1);
    EXPECT_EQ(Count("input Started"), 1) << "one strip slide, one rocket check";
    // The order is the reverse of the run without an intro, where "ready" comes first and input
    // waits for the strip.
    EXPECT_EQ(Events(), (std::vector<std::string>{"intro", "input Started", "ready"}))
        << "the strip came in with the intro, before the zoom ended";

    sent.clear();
    RevovaZevuviSaveData::RocketUsed = false;
    StartLevel();  // the same attempt started again: the level was played already
    // Four seconds cover the fade, the zoom and the strip's slide, so the counts below describe a
    // finished opening.
    StepSeconds(4.0f);
    EXPECT_EQ(Count("intro"), 0);
    EXPECT_EQ(Count("ready"), 1);
    EXPECT_EQ(Count("input Started"), 1);
}

// CheckRocket is called directly, so no level has to be started and no animation stepped. Rockets
// go out only when they are available, owned and not yet used.
TEST_F(GameplayWindowTest, TheRocketCheckFiresOwnedRocketsOnceAndOtherwiseHandsInputOver) {
    RevovaZevuviRemoteConfig::IntroductionActive = false;
    struct Case {
        const char* name;
        bool available;
        int owned;
        bool used;
        const char* sent;
    };
    // Each of the last three rows differs from the first in a single field, so a failure points at
    // the one condition that was ignored.
    const Case cases[] = {
        {"owned and not yet used", true, 2, false, "rockets"},
        {"used in this level", true, 2, true, "input Started"},
        {"switched off", false, 2, false, "input Started"},
        {"none owned", true, 0, false, "input Started"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::RevovaZevuvi::RocketSystem::RocketRemoteConfig::RocketAvailable = c.available;
        GlobalSaveData::Rocket = Game::Items::RocketItem(c.owned);
        // Has to be written anew for each row, since the check itself leaves the flag true and
        // would turn the next row into the "used" case.
        RevovaZevuviSaveData::RocketUsed = c.used;
        sent.clear();
        window->CheckRocket();
        // Compares the whole list, so a row that sent both the rockets and the input message would
        // fail too.
        EXPECT_EQ(sent, std::vector<std::string>{c.sent});
        EXPECT_TRUE(RevovaZevuviSaveData::RocketUsed);
    }
}

TEST_F(GameplayWindowTest, UnderThePendingTutorialTheHintWaitsForItsStepAndSettingsForTheEnd) {
    GlobalSaveData::Level = Game::Items::LevelItem(1);
    RevovaZevuviSaveData::IsTutorialCompleted = false;
    StartLevel();
    EXPECT_FALSE(SettingsShown());
    // Dispatched by hand to reach the moment when the hint would normally appear without stepping
    // through the opening.
    Signals::Get<Game::Gameplay::ReadyToGameplay>().Dispatch();
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(SettingsShown());

    auto step = std::make_shared<Game::RevovaZevuvi::TutorialSystem::TutorialStepData>();
    step->type = Game::RevovaZevuvi::TutorialSystem::TutorialStepType::ShowHint;
    // The step asks for no camera zoom, so the hint appears during the dispatch, with no time
    // stepped.
    Signals::Get<::Common::TutorialStepUpdated>().Dispatch(step);
    EXPECT_TRUE(HintShown());

    Signals::Get<::Common::TutorialCompleted>().Dispatch();
    EXPECT_TRUE(SettingsShown());
}

TEST_F(GameplayWindowTest, TheSettingsAndRetryButtonsTakePressesOnlyWhileInputIsStarted) {
    using Game::InputSystem::InputState;
    // From the second state on, the expected value flips each time, so buttons that ignored the
    // signal could not pass. Finished locks them just as Paused does.
    for (const auto& [state, interactable] :
         {std::pair{InputState::Paused, false}, std::pair{InputState::Started, true},
          std::pair{InputState::Finished, false}}) {
        Signals::Get<::Common::InputStateChanged>().Dispatch(state);
        EXPECT_EQ(window->settingsButton->Interactable(), interactable) << Engine::ToString(state);
        EXPECT_EQ(window->retryButton->Interactable(), interactable) << Engine::ToString(state);
    }
}

// With a banner, the first margins figure equals the banner strip's height: 220 in portrait and
// 280 in landscape. Without one it falls to 200, while the second figure stays at 300 throughout.
TEST_F(GameplayWindowTest, TheBannerLaysTheHudOutByOrientationAndARotationLaysItOutAgain) {
    StartLevel();
    ASSERT_TRUE(frame->ShowPanel("BannerPanel"));
    struct Step {
        const char* name;
        int width;
        int height;
        bool banner;
        float lowerOffset;
        const char* margins;
    };
    const Step steps[] = {
        {"portrait with a banner", 1080, 1920, true, 192.0f, "margins 220/300"},
        {"rotated to landscape", 1920, 1080, true, 260.0f, "margins 280/300"},
        {"no banner", 1920, 1080, false, 67.0f, "margins 200/300"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        sent.clear();
        Engine::Platform::SetScreenSize(step.width, step.height);
        // The new screen size is already in place when the banner signal arrives, so both changes
        // are settled together within the two frames that follow.
        Signals::Get<::Common::BannerStateUpdated>().Dispatch(step.banner);
        StepFrames(2);
        EXPECT_FLOAT_EQ(window->widgetsRect->OffsetMin().y, step.lowerOffset);
        // The bottom bar and the banner exclude each other: the bar is active only while no banner
        // is shown.
        EXPECT_EQ(window->bottomPanelRect->GetGameObject()->ActiveSelf(), !step.banner);
        ASSERT_FALSE(sent.empty());
        // Only the last message counts, as a size change and a banner change may each send
        // margins.
        EXPECT_EQ(sent.back(), step.margins);
    }
    EXPECT_FLOAT_EQ(banner->rect->SizeDelta().y, 280.0f) << "the strip follows the rotation";

    // The rotation alone re-lays the HUD.
    Signals::Get<::Common::BannerStateUpdated>().Dispatch(true);
    // Cleared after the banner signal, so that margins sent while it was handled cannot satisfy
    // the check below.
    sent.clear();
    Engine::Platform::SetScreenSize(1080, 1920);
    StepFrames(2);
    EXPECT_FLOAT_EQ(window->widgetsRect->OffsetMin().y, 192.0f);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "margins 220/300");
    EXPECT_FLOAT_EQ(banner->rect->SizeDelta().y, 220.0f);
}

TEST_F(GameplayWindowTest, GoingHomeHidesTheHudAndRequestsTheSameHomeActionHalfASecondLaterInRealTime) {
    RevovaZevuviRemoteConfig::IntroductionActive = false;
    StartLevel();
    StepSeconds(4.0f);
    // The opening must be over before leaving, otherwise its own pending steps would mix with the
    // exit being measured.
    ASSERT_EQ(Count("input Started"), 1);
    auto* zibbet = window->GetTargetWidget(Game::RevovaZevuvi::ObjectType::Zibbet);
    ASSERT_NE(zibbet, nullptr);
    EXPECT_TRUE(zibbet->GetGameObject()->ActiveSelf());

    Engine::Time::SetTimeScale(0.0f);  // a paused game does not hold the way home
    const auto action = std::make_shared<Game::Gameplay::GameplayHomeActionData>(
        Game::Gameplay::GameplayHomeActionDetail::success, true);
    Signals::Get<Game::Gameplay::GoToHome>().Dispatch(action);
    // Real time still advances with the scale at 0. The samples at 0.45 and 0.55 s bracket the
    // half second before the request.
    StepSeconds(0.45f);
    EXPECT_TRUE(homeRequests.empty());
    EXPECT_TRUE(window->transitionPanel->background->GetGameObject()->ActiveSelf()) << "fading out";
    StepSeconds(0.1f);
    ASSERT_EQ(homeRequests.size(), 1u);
    // Compares shared pointers, so the request must carry the very same action object and not an
    // equal copy.
    EXPECT_EQ(homeRequests.front(), action);
    // A further second shows that the request is made once and not repeated.
    StepSeconds(1.0f);
    EXPECT_EQ(homeRequests.size(), 1u);
    Engine::Time::SetTimeScale(1.0f);
    // The parked strip and the hidden target are read only after the time scale is back at 1 and a
    // little scaled time has passed.
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(StripY(), GameplayWindow::ParkedStripY);
    EXPECT_FALSE(zibbet->GetGameObject()->ActiveSelf());
}

TEST_F(GameplayWindowTest, WithoutACameraPlayBeginsAtOnceWithAnErrorLine) {
    RevovaZevuviRemoteConfig::IntroductionActive = false;
    // The camera has to be gone before the level starts, so that the opening zoom finds none when
    // its turn comes.
    Engine::DestroyImmediate(camera->GetGameObject());
    sent.clear();
    StartLevel();
    // At this same 0.70 s mark the run with a camera has not sent "ready" yet. Here it follows the
    // fade directly, as there is no zoom to wait for.
    StepSeconds(0.7f);
    EXPECT_EQ(Events(), std::vector<std::string>{"ready"});
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "No camera for the opening zoom"));
    StepSeconds(0.4f);
    EXPECT_EQ(Count("input Started"), 1);
}

// A step that zooms holds the hint back: it is hidden right after the signal and visible at 0.6 s,
// once the 0.5 s zoom is over.
TEST_F(GameplayWindowTest, TheHintStepShowsTheHintWidgetOnceItsZoomEnds) {
    StartLevel();
    auto step = std::make_shared<Game::RevovaZevuvi::TutorialSystem::TutorialStepData>();
    step->type = Game::RevovaZevuvi::TutorialSystem::TutorialStepType::ShowHint;
    step->cameraIsZoomed = true;
    step->zoomDuration = 0.5f;
    // The camera's final size of 7 shows that the zoom took its target from this per-level entry.
    step->levelExtras["B1-1"].zoomSize = 7.0f;
    Signals::Get<::Common::TutorialStepUpdated>().Dispatch(step);
    EXPECT_FALSE(HintShown());
    StepSeconds(0.6f);
    EXPECT_TRUE(HintShown());
    EXPECT_FLOAT_EQ(Engine::Camera::Main()->OrthographicSize(), 7.0f);
}

// The options object is shared by the whole program and is changed in place. In the last row the
// type is still Star, which shows that the switch overrides the type.
TEST_F(GameplayWindowTest, ACombosSideRocketsPlayAsTheDebugOptionsSay) {
    Game::DebugOptions& options = Game::DebugOptions::Current();
    struct Case {
        const char* name;
        bool play;
        Game::SideRocketType type;
        bool star;
        bool puf;
    };
    const Case cases[] = {
        {"stars at start", true, Game::SideRocketType::Star, true, false},
        {"puffs", true, Game::SideRocketType::Puf, false, true},
        {"switched off", false, Game::SideRocketType::Star, false, false},
    };
    StartLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Effects started by the previous row would otherwise still be playing and be counted for
        // this one.
        for (auto* particle : window->starSideParticles) particle->Stop();
        for (auto* particle : window->pufSideParticles) particle->Stop();
        options.SetPlaySideRockets(c.play);
        options.SetSideRocketType(c.type);
        Signals::Get<Game::Gameplay::RequestSideRocketEffect>().Dispatch();
        // Fatal on purpose: the loops below would pass without checking anything if the lists were
        // empty.
        ASSERT_EQ(window->starSideParticles.size(), 2u);
        ASSERT_EQ(window->pufSideParticles.size(), 2u);
        for (auto* particle : window->starSideParticles) EXPECT_EQ(particle->IsPlaying(), c.star);
        for (auto* particle : window->pufSideParticles) EXPECT_EQ(particle->IsPlaying(), c.puf);
    }
}

TEST_F(GameplayWindowTest, TheWidgetsAreTheLayoutsInHierarchyOrderAndFoundByType) {
    std::vector<std::string> names;
    for (const auto* widget : window->Widgets()) names.push_back(widget->GetGameObject()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"HeartWidget", "MistakeWidget", "HintWidget", "LevelTimerWidget",
                                               "RocketWidget", "FinderWidget", "TargetWidget_Zibbet",
                                               "TargetWidget_Cat", "TargetWidget_Frog", "TargetWidget_Rabbit",
                                               "TargetWidget_Duck", "TargetWidget_Dog"}));
    EXPECT_EQ(window->GetTargetWidget(Game::RevovaZevuvi::ObjectType::Duck)->GetGameObject()->Name(),
              "TargetWidget_Duck");
    EXPECT_EQ(window->GetTargetWidget(Game::RevovaZevuvi::ObjectType::None), nullptr);
    EXPECT_NE(window->GetWidget<::UI::Widgets::HintWidget>(), nullptr);
    // Six widgets share this type, and the lookup by type returns the first in hierarchy order,
    // which is the Zibbet one.
    EXPECT_EQ(window->GetWidget<::UI::Widgets::TargetWidget>(), window->GetTargetWidget(Game::RevovaZevuvi::ObjectType::Zibbet));
    for (const auto* widget : window->Widgets()) EXPECT_EQ(widget->ScreenId(), ::UI::ScreenId::GameplayWindow);

    StartLevel();
    for (const auto* widget : window->Widgets()) EXPECT_TRUE(widget->IsPrepared()) << widget->GetGameObject()->Name();
    // The finish signal has to undo the preparation of every widget, whichever kind it is.
    Signals::Get<Game::Gameplay::GameplayFinished>().Dispatch(
        false, std::make_shared<Game::Gameplay::GameplayResultData>(
                   Game::Modules::ProgressiveEvent::ProgressiveEventMissionType{}));
    for (const auto* widget : window->Widgets()) EXPECT_FALSE(widget->IsPrepared()) << widget->GetGameObject()->Name();
}

}  // namespace

}  // namespace UI::Windows::Gameplay
