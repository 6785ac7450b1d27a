/*
 * Runs the gameplay window beside a camera manager and a hint button and checks what it sends:
 * margins, the ready signal, the input state and the home request. The fixture subscribes before
 * the window exists, so the window's first signals are recorded too. The tests then dispatch
 * session and tutorial signals and step the clock to see when the answers come. A second fixture
 * feeds unusable assets to the layout loader.
 */
#include "screens/placeholders/GameplayWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/managers/AppManager.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/MapSignals.h"
#include "core/signals/catalogue/TutorialSignals.h"
#include "engine/events/Subscription.h"
#include "engine/io/Preferences.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "engine/time/Time.h"
#include "gameplay/actions/GameplayHomeActionData.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/input/InputState.h"
#include "gameplay/items/LevelItem.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/standins/HintButton.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/TutorialTestScene.h"

namespace UI::Windows::Gameplay {

namespace {

namespace Game = ::GameSystem;
using Game::RevovaZevuvi::HintSystem::HintButton;
using Game::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using Game::RevovaZevuvi::TutorialSystem::TutorialStepData;
using Game::RevovaZevuvi::TutorialSystem::TutorialStepType;
using Vantor::Utils::Signals;

// The game scene's level part on the default screen at the player's level 2: the application object
// (its gameplay manager plays level B1-1), the camera over a map 20 units high, the hint button and the
// window. What the window sends is recorded in order.
class GameplayWindowTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Game::SaveSystem::GlobalSaveData::Level = Game::Items::LevelItem(2);
        // Must come before the window is built and started, or the margins it sends at its start
        // would be missed.
        Record();
        {
            Engine::Lifecycle::BuildScope scope;
            Engine::GameObject* app = Engine::GameObject::Create("AppManager");
            auto* gameplay =
                Engine::GameObject::Create("GameplayManager", app->GetTransform())
                    ->AddComponent<Game::RevovaZevuvi::TutorialSystem::Testing::FixedLevelGameplayManager>();
            gameplay->level->levelId = "B1-1";
            app->AddComponent<Game::Managers::AppManager>()->gameplayManager = gameplay;
            camera = Game::RevovaZevuvi::CameraSystem::CameraManager::BuildForScene(nullptr);
            button = Engine::GameObject::Create("HintButton")->AddComponent<HintButton>();
            window = Engine::GameObject::Create("GameplayWindow")->AddComponent<GameplayWindow>();
        }
        // Set before the first frame is stepped, so the window's Start already finds a camera with
        // a map size.
        camera->SetMapWorldHalfSize(10.0f);
        StepFrame();  // the window's Start
    }

    // Everything but the home requests goes into one list as text, so a single comparison checks
    // both content and order. The home actions are kept as pointers because a test compares their
    // identity.
    void Record() {
        subscriptions.push_back(
            Signals::Get<Game::Gameplay::MapMarginsChanged>().Subscribe([this](float bottom, float top) {
                // The floats are cut to whole pixels, bottom before top: 200.0 and 300.0 become
                // "margins 200/300".
                sent.push_back("margins " + std::to_string(static_cast<int>(bottom)) + "/" +
                               std::to_string(static_cast<int>(top)));
            }));
        subscriptions.push_back(
            Signals::Get<Game::Gameplay::ReadyToGameplay>().Subscribe([this] { sent.push_back("ready"); }));
        subscriptions.push_back(Signals::Get<::Common::InputStateChanged>().Subscribe(
            [this](Game::InputSystem::InputState state) {
                sent.push_back("input " + Engine::ToString(state));
            }));
        subscriptions.push_back(Signals::Get<::Common::RequestGameplayHomeAction>().Subscribe(
            [this](std::shared_ptr<Game::Gameplay::GameplayHomeActionData> action) {
                homeRequests.push_back(action);
            }));
    }

    static void Start() {
        // Null level data is enough here, as the tests look only at what the window sends in
        // answer.
        Signals::Get<Game::Gameplay::GameplayPrepared>().Dispatch(nullptr);
        Signals::Get<Game::Gameplay::GameplayStarted>().Dispatch(nullptr);
    }
    // Each call builds a new step, so no zoom size is left over from an earlier one. A zoomSize of
    // 0 leaves the level without an extras entry, which is how a test gets a zoomed step that has
    // no size; a positive one is stored under B1-1, the level the fixture's manager plays.
    static void ShowHintStep(bool zoomed, float zoomSize) {
        auto step = std::make_shared<TutorialStepData>();
        step->type = TutorialStepType::ShowHint;
        step->cameraIsZoomed = zoomed;
        step->zoomDuration = 0.5f;
        if (zoomSize > 0.0f) step->levelExtras["B1-1"].zoomSize = zoomSize;
        Signals::Get<::Common::TutorialStepUpdated>().Dispatch(step);
    }

    Game::RevovaZevuvi::CameraSystem::CameraManager* camera = nullptr;
    HintButton* button = nullptr;
    GameplayWindow* window = nullptr;
    std::vector<std::string> sent;
    std::vector<std::shared_ptr<Game::Gameplay::GameplayHomeActionData>> homeRequests;
    // Members, so that the recorders last as long as the fixture whose lists they write to.
    std::vector<Engine::Subscription> subscriptions;
};

// Follows one opening on the clock: the margins at once, nothing more at 0.5 s, and the ready
// signal followed by the input state by 2.5 s.
TEST_F(GameplayWindowTest, PlayBeginsAfterTheOpeningZoomWithTheBarsAsMarginsAndInputGoesToThePlayer) {
    EXPECT_EQ(sent, std::vector<std::string>{"margins 200/300"}) << "told once the window has started";
    // Drops the margins sent at the window's start, so the next comparison sees only those of the
    // prepared level.
    sent.clear();
    Engine::Preferences::SetString("INSTALLED_STORENAME", "TestFlight");  // the input line is beta-only
    Start();
    EXPECT_EQ(sent, std::vector<std::string>{"margins 200/300"}) << "and again for each prepared level";
    const float opened = Engine::Camera::Main()->OrthographicSize();
    EXPECT_FLOAT_EQ(opened, camera->MaxOrthographicSize()) << "the zoom starts from the largest size";

    StepSeconds(0.5f);
    EXPECT_EQ(sent.size(), 1u) << "not ready before the zoom ends";
    StepSeconds(2.0f);
    EXPECT_EQ(sent, (std::vector<std::string>{"margins 200/300", "ready", "input Started"}));
    // The size has to fall below the opening one, which tells a zoom from a mere wait.
    EXPECT_LT(Engine::Camera::Main()->OrthographicSize(), opened);
    EXPECT_TRUE(RevovaZevuviSaveData::RocketUsed) << "the level's rocket check is spent";
    EXPECT_TRUE(button->IsShown());
    EXPECT_TRUE(log.Contains("Changing Input State From Started to Started"));
}

// The rows take the conditions apart: at level 2 the hints switch alone decides, and at level 1
// the button also waits for the tutorial to be completed.
TEST_F(GameplayWindowTest, TheHintButtonShowsWhenPlayBeginsOutsideTheTutorialWithHintsOn) {
    struct Case {
        const char* name;
        int64_t level;
        bool tutorialCompleted;
        bool hintsAvailable;
        bool shown;
    };
    const Case cases[] = {
        {"a later level", 2, true, true, true},
        {"hints switched off", 2, true, false, false},
        {"the first-level tutorial", 1, false, true, false},
        {"level 1 after its tutorial", 1, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::SaveSystem::GlobalSaveData::Level = Game::Items::LevelItem(c.level);
        RevovaZevuviSaveData::IsTutorialCompleted = c.tutorialCompleted;
        Game::RevovaZevuvi::HintSystem::HintRemoteConfig::HintAvailable = c.hintsAvailable;
        // The button keeps its state from row to row. Without this, a row that expects it shown
        // could pass on the result of the row before.
        button->Hide();
        sent.clear();
        // Sent directly, without the opening zoom, so the answers are due within the dispatch and
        // no time is stepped.
        Signals::Get<Game::Gameplay::ReadyToGameplay>().Dispatch();
        EXPECT_EQ(button->IsShown(), c.shown);
        // The input state goes out in each row, whether or not the button shows.
        EXPECT_EQ(sent, (std::vector<std::string>{"ready", "input Started"}));
    }
}

// Takes a plain hint step, a zoomed one with a size, a zoomed one without, and then other steps.
// The button is hidden again between the parts so that no result carries over.
TEST_F(GameplayWindowTest, TheTutorialsHintStepShowsTheButtonAtOnceOrOnceItsZoomEnds) {
    ShowHintStep(false, 0.0f);
    EXPECT_TRUE(button->IsShown());

    button->Hide();
    ShowHintStep(true, 7.0f);
    EXPECT_FALSE(button->IsShown());
    // Just past the 0.5 s that ShowHintStep sets as the zoom's duration.
    StepSeconds(0.6f);
    EXPECT_TRUE(button->IsShown());
    EXPECT_FLOAT_EQ(Engine::Camera::Main()->OrthographicSize(), 7.0f);

    // A zoomed step without a zoom size for this level: shown at once, with an error line.
    button->Hide();
    // The 0 means no entry for the level, not a zoom to size 0.
    ShowHintStep(true, 0.0f);
    EXPECT_TRUE(button->IsShown());
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "no zoom size"));

    // Other steps leave it alone.
    button->Hide();
    // A step left at its default type, then no step at all; the window has to take both.
    auto select = std::make_shared<TutorialStepData>();
    Signals::Get<::Common::TutorialStepUpdated>().Dispatch(select);
    Signals::Get<::Common::TutorialStepUpdated>().Dispatch(nullptr);
    EXPECT_FALSE(button->IsShown());
}

TEST_F(GameplayWindowTest, GoingHomeHidesTheButtonAndRequestsTheHomeActionAfterTheFadeInRealTime) {
    button->Show();
    Engine::Time::SetTimeScale(0.0f);  // a paused game does not hold the way home
    const auto action = std::make_shared<Game::Gameplay::GameplayHomeActionData>(
        Game::Gameplay::GameplayHomeActionDetail{}, true);
    Signals::Get<Game::Gameplay::GoToHome>().Dispatch(action);
    EXPECT_FALSE(button->IsShown());
    // The delay is bracketed: nothing may have gone out 0.1 s before its end, and the request must
    // be there 0.05 s after it. Both steps are built on the window's own constant, so the test
    // follows a change of the delay.
    StepSeconds(GameplayWindow::HomeDelay - 0.1f);
    EXPECT_TRUE(homeRequests.empty());
    StepSeconds(0.15f);
    ASSERT_EQ(homeRequests.size(), 1u);
    // Shared pointers compare by address, so this asks for the very action that was dispatched,
    // not an equal copy.
    EXPECT_EQ(homeRequests.front(), action);
    // A further second shows that the request is not repeated.
    StepSeconds(1.0f);
    EXPECT_EQ(homeRequests.size(), 1u);
}

TEST_F(GameplayWindowTest, WithoutACameraPlayBeginsAtOnceWithAnErrorLine) {
    // The window has already started with a camera and meets its loss only at the opening. The
    // camera member points to a destroyed object from here on and must not be used in this test.
    Engine::DestroyImmediate(camera->GetGameObject());
    sent.clear();
    Start();
    // No time is stepped, so all three lines have to arrive within Start() itself.
    EXPECT_EQ(sent, (std::vector<std::string>{"margins 200/300", "ready", "input Started"}));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "No camera for the opening zoom"));
}

// Has its own fixture because the loader needs neither the window nor the camera.
class GameplayWindowLayoutTest : public Engine::Testing::EngineTest {};

TEST_F(GameplayWindowLayoutTest, ALayoutThatCannotServeGivesBarsOfHeightZeroWithAnErrorLine) {
    // The rows go from no file over broken JSON, a wrong root and a wrong value type to heights
    // out of range; 1e60 is more than a float can hold.
    const char* bad[] = {
        nullptr,  // no file
        "{",
        R"(["topPanelHeight", 300])",
        R"({"topPanelHeight": "300", "bottomPanelHeight": 200})",
        R"({"topPanelHeight": -1, "bottomPanelHeight": 200})",
        R"({"topPanelHeight": 300, "bottomPanelHeight": 1e60})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text != nullptr ? text : "no file");
        // Made anew in each pass, so that a row works with its own file.
        const Engine::Testing::TemporaryAssets assets;
        if (text != nullptr) {
            ASSERT_TRUE(assets.Write("UI/GameplayWindowLayout.json", text));
        }
        // Cleared so that the error line found below belongs to this row.
        log.Clear();
        const GameplayWindowLayout layout = GameplayWindowLayout::Load();
        // Several rows hold one usable height, such as 300 beside 1e60, and still expect 0 for
        // both.
        EXPECT_EQ(layout.topPanelHeight, 0.0f);
        EXPECT_EQ(layout.bottomPanelHeight, 0.0f);
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "the bars are 0 high"));
        // Without this, the next row could be answered from the cache instead of from its own
        // file.
        Engine::Resources::ClearCache();
    }
}

}  // namespace

}  // namespace UI::Windows::Gameplay
