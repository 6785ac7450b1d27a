/*
 * Boots the whole game on a simulated device through BootTest and checks what the application
 * object does from session start to quit. Most tests change scene 2 in the StartGame hook, before
 * its managers run, then step frames until loading has finished and compare saved values, log
 * lines and the signals heard. Where gameplay routing matters, a recording gameplay manager stands
 * in for the level system and shares one `events` list with the signal listeners, so a single
 * comparison covers both content and order. NextRun starts another process on the same device,
 * while NewDevice gives a fresh one; the save record is global, so tests set it up before each
 * request.
 */
#include "composition/managers/AppManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "composition/boot/BootTestFixture.h"
#include "core/data/DiffInfo.h"
#include "core/data/gameplay/GameplayFinishActionData.h"
#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/items/LevelItem.h"
#include "core/items/PlayerHealth.h"
#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/logging/AppLog.h"
#include "core/managers/ManagerBase.h"
#include "core/managers/RemoteConfig.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "core/signals/catalogue/RewardRunSignals.h"
#include "engine/debug/DebugConsole.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/loop/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/services/GameServices.h"
#include "engine/time/Clock.h"
#include "features/collections/CollectionManager.h"
#include "features/signals/CollectionSignals.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/manager/GameplayManager.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/cloudsave/CloudMetadata.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::Managers {
namespace {

using SaveSystem::GlobalSaveData;
using Startup::Testing::BootTest;
using Vantor::Utils::Signals;
using StateChange = std::pair<AppState, AppState>;

// A manager that writes each pass to the log.
class RecordingManager : public Engine::Component, public IManager {
public:
    // The two texts differ so that a test can find each pass by its position in the log.
    void OnRemoteConfigLoaded() override { ::Common::AppLog::Info("RecordingManager remote pass"); }
    void Initialize() override { ::Common::AppLog::Info("RecordingManager initialisation pass"); }
};
// Adds nothing of its own: it gives the registry test a class whose base is a manager too.
class DerivedRecordingManager : public RecordingManager {};

// Takes the application object's gameplay requests in place of the level system, writing each to
// `events`, and answers its level queries: the previous level is Hard, the current one Normal, and
// index 1 lies in the loop of the level order.
class RecordingGameplayManager : public Gameplay::GameplayManager {
public:
    // Not owned: points at the fixture's list. It has to be set before the first request arrives,
    // because the handlers write through it unchecked.
    std::vector<std::string>* events = nullptr;
    // The requests are kept whole, since `events` holds only their start type.
    std::vector<std::shared_ptr<Gameplay::GameplayStartActionData>> starts;
    bool failStarts = false;  // as a level system that cannot build the level

    void OnGameplayStartAction(std::shared_ptr<Gameplay::GameplayStartActionData> data) override {
        // Throws before anything is recorded, so a failed start leaves neither an event nor an
        // entry in `starts`.
        if (failStarts) throw std::logic_error("no level controller for the request");
        // The type has to be read before the next statement moves `data` away.
        events->push_back("start " + std::string(Engine::ToString(data->StartType())));
        starts.push_back(std::move(data));
    }
    void OnGameplayFinishAction(std::shared_ptr<Gameplay::GameplayFinishActionData>) override {
        events->push_back("finish");
    }
    void OnGameplayHomeAction(std::shared_ptr<Gameplay::GameplayHomeActionData>) override { events->push_back("home"); }
    // Hard here and Normal for the current level let a test tell from the announced difficulty
    // alone which of the two levels was asked for.
    std::shared_ptr<LevelSystem::LevelDataSO> GetPreviousLevelData() const override {
        return Level(LevelSystem::LevelDifficulty::Hard);
    }
    std::shared_ptr<LevelSystem::LevelDataSO> GetCurrentLevelData() const override {
        return Level(LevelSystem::LevelDifficulty::Normal);
    }
    bool IsLevelIndexLooped(int levelIndex) const override { return levelIndex == 1; }

private:
    // Builds a new object on each call with only the difficulty set, so callers can compare
    // difficulties but not level identity.
    static std::shared_ptr<LevelSystem::LevelDataSO> Level(LevelSystem::LevelDifficulty difficulty) {
        auto level = std::make_shared<LevelSystem::LevelDataSO>();
        level->levelDifficulty = difficulty;
        return level;
    }
};

class AppManagerTest : public BootTest {
protected:
    // Scene 2 with `count` more managers of class T below the application object.
    template <class T>
    void StartGameWith(int count = 1) {
        // `count` is captured by value because the hook may run after this function has returned.
        StartGame([count](Engine::Scene scene) {
            for (auto* root : scene.GetRootGameObjects())
                if (root->GetComponent<AppManager>() != nullptr)
                    for (int i = 0; i < count; ++i)
                        Engine::GameObject::Create("Extra", root->GetTransform())->AddComponent<T>();
        });
    }

    // Scene 2 with the application object's requests going to a recording gameplay manager.
    void StartGameRecordingGameplay(bool failStarts = false) {
        // Captures the fixture, which receives the recorder's pointer and lends it the `events`
        // list.
        StartGame([this, failStarts](Engine::Scene scene) {
            for (auto* root : scene.GetRootGameObjects())
                if (auto* app = root->GetComponent<AppManager>()) {
                    // The scene's own gameplay manager stays where it is; only the pointer used by
                    // the application object is replaced. Both can sit below it because the
                    // registry goes by exact class and the recorder's class is a different one.
                    recording = Engine::GameObject::Create("RecordingGameplayManager", root->GetTransform())
                                    ->AddComponent<RecordingGameplayManager>();
                    recording->events = &events;
                    // Has to be set in the hook: the session's own start request comes during
                    // loading, before a test gets control back.
                    recording->failStarts = failStarts;
                    app->gameplayManager = recording;
                }
        });
    }

    std::vector<std::string> events;
    // Owned by the scene and null until the hook has run. Each StartGameRecordingGameplay replaces
    // it, so read it only for the current run.
    RecordingGameplayManager* recording = nullptr;
};

// Each case plays one complete start and compares the whole list of state changes, so a detour
// through another state fails as well. For example, a later start with the first level won goes
// None, Loading, Menu and sends no start request.
TEST_F(AppManagerTest, TheSessionStartsInALevelOrInTheMenuByRunAndRemoteSwitches) {
    struct Case {
        const char* name;
        const char* remoteValues;
        // A later start is made by playing a whole session first; `firstLevelWon` has an effect
        // only together with it.
        bool laterStart;
        bool firstLevelWon;
        AppState end;
    };
    for (const Case& c : {Case{"first start, defaults", "{}", false, false, AppState::Gameplay},
                          // The pending first-level tutorial starts the level all the same.
                          Case{"first start, menu first", R"({"FirstSessionDirectGameplay":"false"})", false, false,
                               AppState::Gameplay},
                          Case{"later start, first level unwon", "{}", true, false, AppState::Gameplay},
                          Case{"later start, first level won", "{}", true, true, AppState::Menu},
                          Case{"later start, every session in a level", R"({"AllSessionsDirectGameplay":"true"})", true,
                               true, AppState::Gameplay}}) {
        SCOPED_TRACE(c.name);
        // A device for each case keeps the save of one case from turning the next one's first
        // start into a later start.
        NewDevice(c.name);
        if (c.laterStart) {
            StartGame();
            ASSERT_TRUE(StepUntilLoaded());
            // Raising the saved level by one is what counts as having won the first level; no
            // level is actually played here.
            if (c.firstLevelWon) GlobalSaveData::Level.Ref().Add(1, std::make_shared<Data::DiffInfo>(
                                                                       Enum::DiffReason::level_end,
                                                                       Enum::DiffReasonAction::level_end_success));
            // Ends the earlier session with a regular quit before the next process begins on the
            // same device.
            Quit();
            NextRun();
        }
        // Set just before the run under test, so the earlier session of the same case does not
        // start with these values.
        SetRemoteValues(c.remoteValues);
        StartGameRecordingGameplay();
        ASSERT_TRUE(StepUntilLoaded());
        EXPECT_EQ(stateChanges, (std::vector<StateChange>{{AppState::None, AppState::Loading}, {AppState::Loading, c.end}}));
        // Holds after a first start too: the flag is already cleared by the time loading has
        // finished.
        EXPECT_FALSE(GlobalSaveData::IsFirstSession);
        const auto& requests = recording->starts;
        if (c.end == AppState::Gameplay) {
            // An assertion rather than an expectation, because the lines below read the first
            // element.
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0]->ActionDetail(), Gameplay::GameplayStartActionDetail::start_app_open);
            EXPECT_EQ(requests[0]->StartType(), Gameplay::GameplayStartType::Start);
            EXPECT_EQ(requests[0]->LevelBaseType(), LevelSystem::LevelBaseType::Default);
            // Starting a level clears the finished flag. A later process uses it to recognise a
            // game that was killed in a level.
            EXPECT_FALSE(GlobalSaveData::IsGameplayFinished());
        } else {
            EXPECT_TRUE(requests.empty());
        }
    }
    // A change to the current state is announced too.
    App().ChangeCurrentAppState(App().CurrentAppState());
    // The last case ended in Gameplay, so setting the current state again has to announce that
    // state on both sides.
    EXPECT_EQ(stateChanges.back(), StateChange(AppState::Gameplay, AppState::Gameplay));
}

// The recorder throws out of the start request. The application object has to contain the error,
// put its text into the log line and still leave Loading. The finished flag must end up true, or
// the next start would look like one after a game killed in a level.
TEST_F(AppManagerTest, ALevelThatCannotStartAtTheSessionStartLeavesAnErrorLineAndOpensTheMenu) {
    StartGameRecordingGameplay(/*failStarts*/ true);
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(stateChanges, (std::vector<StateChange>{{AppState::None, AppState::Loading}, {AppState::Loading, AppState::Menu}}));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                             "The session's level could not start, the menu opens: no level controller for the request"));
    EXPECT_TRUE(GlobalSaveData::IsGameplayFinished());
}

TEST_F(AppManagerTest, RemoteValuesThatDoNotConvertKeepTheirDefaultsWithAnErrorLine) {
    // Three ways to fail: a word for a number, a word that is no truth value, and a number far
    // beyond the range of an integer. The checks below expect 60 and 40, the defaults, for the two
    // frame rates.
    SetRemoteValues(R"({"TargetFrameRate":"fast","FirstSessionDirectGameplay":"maybe","PerformanceMinFPS":"1e99"})");
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(RemoteConfigNS::RemoteConfig::PerformanceMinFPS.Get(), 40);
    EXPECT_EQ(App().CurrentAppState(), AppState::Gameplay);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "TargetFrameRate"));
}

// Each pass leaves a line in the log, and the lines' positions give the order: remote pass of the
// other managers, remote pass of the gameplay manager, the two initialisations in the same
// sequence, then the signal.
TEST_F(AppManagerTest, TheManagerPassesRunOnceWithTheGameplayManagerLastThenTheLateInitialisation) {
    // Starts at -1 so that a signal never heard differs from one heard before any late
    // initialisation, which would give 0.
    int lateInitialisationsSeen = -1;
    Engine::Subscription initialised = Signals::Get<::Common::AllManagersInitialized>().Subscribe([&] {
        // Read while the signal is being dispatched: the 1 expected below shows that the late
        // initialisation had already run by then, not merely by the end of loading.
        lateInitialisationsSeen = App().collectionManager->LateInitializeCount();
        ::Common::AppLog::Info("AllManagersInitialized heard");
    });
    // Without a level manager each pass of the gameplay manager writes its line.
    StartGame([](Engine::Scene scene) {
        for (auto* root : scene.GetRootGameObjects())
            if (auto* app = root->GetComponent<AppManager>()) {
                Engine::GameObject::Create("Extra", root->GetTransform())->AddComponent<RecordingManager>();
                app->gameplayManager->SetLevelManager(nullptr);
            }
    });
    int freezes = 0;
    Engine::Subscription frozen;
    while (Kelmwick::DaduzidozURE::Core::DaduzidozURE::RemoteConfig() == nullptr) Step();
    // The remote config object appears only some frames into the boot. The loop above stops at the
    // first frame that has it, so the listener is in place before loading can complete unheard.
    frozen = Kelmwick::DaduzidozURE::Core::DaduzidozURE::RemoteConfig()->OnLoadingCompleted.Subscribe([&] { ++freezes; });
    ASSERT_TRUE(StepUntilLoaded());

    const std::string gameplayRemotePass = "The gameplay manager has no level manager | OnRemoteConfigLoaded";
    const std::string gameplayInitialisation = "The gameplay manager has no level manager | Initialize";
    const std::vector<int> order{IndexOf("RecordingManager remote pass"), IndexOf(gameplayRemotePass),
                                 IndexOf("RecordingManager initialisation pass"), IndexOf(gameplayInitialisation),
                                 IndexOf("AllManagersInitialized heard")};
    // A sorted list whose first index is 0 or more holds no negative one. Without this check a
    // list such as -1, 4, 7, 9, 12 would count as sorted although its first line was not found.
    EXPECT_GE(order.front(), 0);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << ::testing::PrintToString(order);
    // The order check looks at one position per line; this count shows that the pass did not run
    // twice.
    EXPECT_EQ(CountOf(gameplayInitialisation), 1);
    EXPECT_EQ(lateInitialisationsSeen, 1);
    EXPECT_TRUE(App().IsAllManagersInitialized());
    EXPECT_EQ(freezes, 1);
}

// Only the derived class is in the scene. Asking for its base must not find it: TryGetManager
// answers null, while GetManager throws.
TEST_F(AppManagerTest, TheRegistryFindsAManagerByItsExactClassOnly) {
    StartGameWith<DerivedRecordingManager>();
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_NE(AppManager::TryGetManager<DerivedRecordingManager>(), nullptr);
    EXPECT_EQ(AppManager::TryGetManager<RecordingManager>(), nullptr);
    EXPECT_THROW(AppManager::GetManager<RecordingManager>(), std::out_of_range);
    EXPECT_EQ(&AppManager::GetManager<Gameplay::GameplayManager>(), App().gameplayManager);
}

// A scene fault kept as it is: the second manager of a class stops the application object's creation,
// so none of its listeners is added.
TEST_F(AppManagerTest, ASecondManagerOfAClassStopsTheCreationWithADuplicateKeyError) {
    // Two components of the same class below the application object ask for the same registry key.
    StartGameWith<RecordingManager>(2);
    while (AppManager::Instance() == nullptr && Engine::Time::FrameCount() < 100) Step();
    // The instance is set even though the creation is cut short, so code that only checks
    // Instance() for null still gets an object here.
    ASSERT_NE(AppManager::Instance(), nullptr);
    // The error goes to the log's exception channel and does not come out of Step.
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Exception, "An item with the same key has already been added"));
    // With no listener added, the request goes nowhere and the state cannot become Gameplay.
    Signals::Get<::Common::RequestGameplayStartAction>().Dispatch(std::make_shared<Gameplay::GameplayStartActionData>(
        Gameplay::GameplayStartActionDetail::start, Gameplay::GameplayStartType::Start, LevelSystem::LevelBaseType::Default));
    EXPECT_NE(App().CurrentAppState(), AppState::Gameplay);
}

TEST_F(AppManagerTest, TheDebugPanelStopsGameTimeAndHidesTheBannerWhileShown) {
    RunOnce();
    std::vector<bool> banner;
    Engine::Subscription shown = Signals::Get<::Common::BannerStateUpdated>().Subscribe([&](bool on) { banner.push_back(on); });
    Engine::DebugConsole::SetPanelVisible(true);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    // Comparing the whole list shows that the banner was switched once, to off, and not toggled on
    // the way.
    EXPECT_EQ(banner, std::vector<bool>{false});
    Engine::DebugConsole::SetPanelVisible(false);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// Three runs on one device: a first start, a restart on the same day after a kill, and a start one
// day later. The session number counts from 0 within a day, so it goes 0, 1, 0, while the first
// open date stays the same throughout.
TEST_F(AppManagerTest, RestartsKeepTheFirstOpenDateCountTheDaysSessionsAndGrantTheStartingItemsOnce) {
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    // Copied by value, because the global record is loaded again in each later run.
    const Engine::DateTime firstOpen = GlobalSaveData::FirstOpenDate;
    EXPECT_EQ(GlobalSaveData::NthSessionOfTheDay.Get(), 0);
    EXPECT_EQ(GlobalSaveData::Hint->Amount(), 2);
    GlobalSaveData::Gold.Ref().Add(30, std::make_shared<Data::DiffInfo>(Enum::DiffReason::none,
                                                                        Enum::DiffReasonAction::none));
    // The frame lets the gold change be saved; the kill that follows gives no other chance to
    // write it.
    StepFrame();

    NextRun();  // killed: no pause, no quit
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(GlobalSaveData::FirstOpenDate.Get(), firstOpen);
    EXPECT_EQ(GlobalSaveData::NthSessionOfTheDay.Get(), 1);
    // The starting 200 plus the 30 added in the first run. A second grant of the starting items
    // would give 430, and 4 hints instead of 2.
    EXPECT_EQ(GlobalSaveData::Gold->Amount(), 230);
    EXPECT_EQ(GlobalSaveData::Hint->Amount(), 2);
    Quit();

    NextRun();
    // Advanced between the processes, so the boot itself finds the new day and starts the session
    // number at 0 again.
    Engine::Clock::Advance(Engine::TimeSpan::FromDays(1));
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(GlobalSaveData::FirstOpenDate.Get(), firstOpen);
    EXPECT_EQ(GlobalSaveData::NthSessionOfTheDay.Get(), 0);
}

// The day a quit stores is written at once: here the last save before it (focus lost) still held the
// day before midnight.
TEST_F(AppManagerTest, AQuitAfterMidnightStoresItsNewDay) {
    Engine::Clock::SetFake(Engine::DateTime(2024, 3, 5, 23, 59, 0, Engine::DateTimeKind::Utc));
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    // From 23:59 on 5 March to 00:01 on 6 March, with the game still running.
    Engine::Clock::Advance(Engine::TimeSpan::FromMinutes(2));
    Quit();

    NextRun();
    Engine::Clock::SetFake(Engine::DateTime(2024, 3, 6, 0, 5, 0, Engine::DateTimeKind::Utc));
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    // The next start at 00:05 falls on the day stored by the quit, so it is that day's second
    // session, number 1. Had 5 March remained stored, the start would have counted as a new day
    // and given 0.
    EXPECT_EQ(GlobalSaveData::NthSessionOfTheDay.Get(), 1);
}

// The smallest class that can use ManagerBase, with an instance pointer shared by no other test.
class Singleton : public ManagerBase<Singleton> {};

TEST_F(AppManagerTest, ASecondManagerBaseInstanceDestroysItsOwnObject) {
    Engine::GameObject* first = Engine::GameObject::Create("First");
    auto* firstInstance = first->AddComponent<Singleton>();
    Engine::GameObject* second = Engine::GameObject::Create("Second");
    second->AddComponent<Singleton>();
    // The raw pointer must not be used once the object is destroyed; the weak reference can still
    // be asked and then answers null.
    const Engine::WeakRef<Engine::GameObject> secondRef(second);
    // The second object is expected to be gone after this frame, not directly after AddComponent.
    StepFrame();
    EXPECT_EQ(Singleton::Instance(), firstInstance);
    EXPECT_EQ(secondRef.Get(), nullptr);
}

// A booted game with the recording gameplay manager, every signal of the routing written to `events`
// as it comes.
class GameplayRequestTest : public AppManagerTest {
protected:
    // Record comes after loading, so the boot's signals are not written down. The recording
    // manager has already noted the session's own start by then, which is why the tests clear
    // `events` before the request they check.
    void SetUp() override {
        AppManagerTest::SetUp();
        StartGameRecordingGameplay();
        ASSERT_TRUE(StepUntilLoaded());
        Record();
    }

    void Record() {
        using namespace ::Common;
        // Takes a signal with any payload, since only its name is written. The name is captured by
        // value because the listener outlives this call.
        const auto add = [this](auto& signal, std::string name) {
            recorders_.push_back(signal.Subscribe([this, name](auto&&...) { events.push_back(name); }));
        };
        add(Signals::Get<PlayerNoHealth>(), "PlayerNoHealth");
        add(Signals::Get<InstantRunRewards>(), "InstantRunRewards");
        add(Signals::Get<EnqueueRunRewards>(), "EnqueueRunRewards");
        add(Signals::Get<NotificationPermissionRequest>(), "NotificationPermissionRequest");
        // The signals from here on are subscribed one by one because their payload belongs in the
        // recorded text.
        recorders_.push_back(Signals::Get<AppStateChanged>().Subscribe([this](AppState from, AppState to) {
            events.push_back(fmt::format("AppStateChanged {} {}", Engine::ToString(from), Engine::ToString(to)));
        }));
        recorders_.push_back(Signals::Get<ReturnToMainMenu>().Subscribe(
            [this](bool won) { events.push_back(fmt::format("ReturnToMainMenu {}", won)); }));
        recorders_.push_back(Signals::Get<::UI::Common::DifficultyVisualChanged>().Subscribe(
            [this](LevelSystem::LevelDifficulty difficulty) {
                events.push_back("DifficultyVisualChanged " + std::string(Engine::ToString(difficulty)));
            }));
        recorders_.push_back(Signals::Get<ConsumableConsumed>().Subscribe([this](const auto&, const auto& diff) {
            events.push_back(fmt::format("life taken ({}, {})", Engine::ToString(diff->diffReason),
                                         Engine::ToString(diff->diffReasonAction)));
        }));
    }

    // The handlers run inside the dispatch, so a test can compare events and state directly after
    // this call without stepping a frame.
    static void Request(Gameplay::GameplayStartType type) {
        Signals::Get<::Common::RequestGameplayStartAction>().Dispatch(std::make_shared<Gameplay::GameplayStartActionData>(
            Gameplay::GameplayStartActionDetail::start, type, LevelSystem::LevelBaseType::Default));
    }

private:
    // Held for the whole test. As members of the derived class they are destroyed before the
    // base's `events`, which their listeners write to.
    std::vector<Engine::Subscription> recorders_;
};

// Each case sets lives, switch and state, sends one request and compares the complete event list.
// In the retry with lives on, one of 2 lives is taken first, leaving 1, then the start is
// forwarded, then the state changes. A refused start leaves only PlayerNoHealth and stays in the
// menu.
TEST_F(GameplayRequestTest, AStartNeedsALifeOrUnlimitedLivesAndARetryCostsALifeWhenLivesAreOn) {
    using Gameplay::GameplayStartType;
    struct Case {
        const char* name;
        bool livesActive;
        int64_t lives;
        int32_t unlimitedMinutes;
        GameplayStartType type;
        std::vector<std::string> events;
        int64_t livesAfter;
        // The flag is preset to true, so false shows that a start was decided on ordinary lives.
        // True means unlimited minutes, or that the check did not touch it.
        bool startedWithUnlimitedLives;
    };
    const std::string toGameplay = "AppStateChanged Menu Gameplay";
    for (const Case& c : {
             Case{"no life left", true, 0, 0, GameplayStartType::Start, {"PlayerNoHealth"}, 0, true},
             Case{"no life but 30 unlimited minutes", true, 0, 30, GameplayStartType::Start, {"start Start", toGameplay}, 0,
                  true},
             Case{"a life left", true, 2, 0, GameplayStartType::Start, {"start Start", toGameplay}, 2, false},
             Case{"a retry with lives on", true, 2, 0, GameplayStartType::Retry,
                  {"life taken (level_fail, level_end_failed)", "start Retry", toGameplay}, 1, false},
             Case{"a retry with lives off", false, 0, 0, GameplayStartType::Retry, {"start Retry", toGameplay}, 0, true},
             Case{"a next level", false, 0, 0, GameplayStartType::Next, {"InstantRunRewards", "start Next", toGameplay}, 0,
                  true},
         }) {
        SCOPED_TRACE(c.name);
        // A global switch that keeps its value from case to case, so each case sets it.
        Items::PlayerHealthRemoteConfigs::IsPlayerHealthActive = c.livesActive;
        // A new object instead of a changed amount: the 30 unlimited minutes of the second case
        // would otherwise carry over into the third and turn its expected false into true.
        GlobalSaveData::Health = Items::PlayerHealth(c.lives);
        // Left as it was unless the check decides.
        GlobalSaveData::Health.Ref().IsGameplayStartedWithUnlimitedHealth = true;
        if (c.unlimitedMinutes > 0)
            GlobalSaveData::Health.Ref().AddInfiniteMinutes(c.unlimitedMinutes, nullptr);
        // This writes an AppStateChanged line itself, so the events have to be cleared after it,
        // not before.
        App().ChangeCurrentAppState(AppState::Menu);
        GlobalSaveData::SetIsGameplayFinished(true);
        events.clear();

        Request(c.type);

        // The order counts too: the gameplay manager receives the request before the new state is
        // announced.
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(GlobalSaveData::Health->Amount(), c.livesAfter);
        EXPECT_EQ(GlobalSaveData::Health->IsGameplayStartedWithUnlimitedHealth, c.startedWithUnlimitedLives);
        // A start ends with the change to Gameplay, so the last expected event tells whether the
        // request was accepted. This needs a list that is not empty in each case.
        const bool started = c.events.back() == toGameplay;
        EXPECT_EQ(GlobalSaveData::IsGameplayFinished(), !started);
        EXPECT_EQ(App().CurrentAppState(), started ? AppState::Gameplay : AppState::Menu);
    }
}

TEST_F(GameplayRequestTest, AContinueIsForwardedAndLeavesTheFlagAndTheState) {
    Request(Gameplay::GameplayStartType::Start);
    events.clear();
    Request(Gameplay::GameplayStartType::Continue);
    // Setting the same state again would be announced as well, so a list without AppStateChanged
    // shows that a continue does not set the state at all.
    EXPECT_EQ(events, std::vector<std::string>{"start Continue"});
    EXPECT_FALSE(GlobalSaveData::IsGameplayFinished());
    EXPECT_EQ(App().CurrentAppState(), AppState::Gameplay);
}

// Finish and home are checked in turn in each case. After a win the menu takes the look of the
// level just won, the previous one, unless that level lies in the loop; after a loss it takes the
// current level's look. Run rewards and the notification request belong to the win alone.
TEST_F(GameplayRequestTest, AFinishMarksTheLevelFinishedAndHomeGoesToTheMenuWithTheLevelsLook) {
    struct Case {
        const char* name;
        bool isSuccess;
        // With 5 saved the won level is number 4, index 3, outside the loop: Hard. With 3 saved it
        // is number 2, index 1, which the recorder reports as looped: Normal.
        int64_t level;  // after the level was played
        std::vector<std::string> events;
    };
    for (const Case& c : {
             Case{"a win", true, 5,
                  {"home", "EnqueueRunRewards", "AppStateChanged Gameplay Menu", "ReturnToMainMenu true",
                   "DifficultyVisualChanged Hard", "NotificationPermissionRequest"}},
             Case{"a win in the loop", true, 3,
                  {"home", "EnqueueRunRewards", "AppStateChanged Gameplay Menu", "ReturnToMainMenu true",
                   "DifficultyVisualChanged Normal", "NotificationPermissionRequest"}},
             Case{"a loss", false, 5,
                  {"home", "AppStateChanged Gameplay Menu", "ReturnToMainMenu false", "DifficultyVisualChanged Normal"}},
         }) {
        SCOPED_TRACE(c.name);
        Request(Gameplay::GameplayStartType::Start);
        // Sent as a success in each case; the result that shapes the events below comes with the
        // home request.
        Signals::Get<::Common::RequestGameplayFinishAction>().Dispatch(
            std::make_shared<Gameplay::GameplayFinishActionData>(Gameplay::GameplayFinishActionDetail::success, true));
        EXPECT_TRUE(GlobalSaveData::IsGameplayFinished());
        EXPECT_EQ(App().CurrentAppState(), AppState::Gameplay);
        GlobalSaveData::Level = Items::LevelItem(c.level);
        // Undoes what the finish has just set, so the check after the home request shows that home
        // sets the flag by itself.
        GlobalSaveData::SetIsGameplayFinished(false);
        events.clear();

        Signals::Get<::Common::RequestGameplayHomeAction>().Dispatch(std::make_shared<Gameplay::GameplayHomeActionData>(
            c.isSuccess ? Gameplay::GameplayHomeActionDetail::success : Gameplay::GameplayHomeActionDetail::fail,
            c.isSuccess));

        EXPECT_EQ(events, c.events);
        EXPECT_TRUE(GlobalSaveData::IsGameplayFinished());
    }
    events.clear();
    Signals::Get<::Common::CollectionInfoAnimationCompleted>().Dispatch();
    // The last case left a lost level, and the completed animation brings up the current level's
    // look without any other routing signal.
    EXPECT_EQ(events, std::vector<std::string>{"DifficultyVisualChanged Normal"});
}

// Three processes on one device: the first is killed in a level, the second starts in the menu and
// pays for it, the third must not pay again. Hence the counts 0, 1, 0 and a total loss of one
// life.
TEST_F(AppManagerTest, AGameKilledDuringALevelCostsOneLifeAtTheNextStartOnly) {
    SetRemoteValues(R"({"IsPlayerHealthActive":"true"})");
    std::vector<int64_t> takenPerRun;
    const auto run = [&] {
        StartGame();
        // The fetched values arrive after the game scene's first frame, where the recovery runs.
        Items::PlayerHealthRemoteConfigs::IsPlayerHealthActive = true;
        // Counted from the signal and not only from the amount, so that a life taken and given
        // back in the same run would still show.
        int taken = 0;
        // Heard from the application object's first frame on.
        Engine::Subscription lives = Signals::Get<::Common::ConsumableConsumedGiven>().Subscribe(
            [&](const auto&, const std::shared_ptr<Data::DiffInfo>& diff) {
                // Adds 1 only when both reasons match, so other consumption during the boot is not
                // counted.
                taken += diff->diffReason == Enum::DiffReason::health &&
                         diff->diffReasonAction == Enum::DiffReasonAction::in_game_quit;
            });
        ASSERT_TRUE(StepUntilLoaded());
        takenPerRun.push_back(taken);
    };
    run();  // the first level starts at once (no life to take yet) and the game is killed in it
    // The whole test rests on this flag: saved as unfinished, it is what tells the next process
    // that a level was broken off.
    ASSERT_FALSE(GlobalSaveData::IsGameplayFinished());
    const int64_t lives = GlobalSaveData::Health->Amount();
    // Won earlier, so the next sessions start in the menu.
    GlobalSaveData::Level.Ref().Add(1, std::make_shared<Data::DiffInfo>(Enum::DiffReason::level_end,
                                                                       Enum::DiffReasonAction::level_end_success));
    // Lets the won level and the flag be saved, since the process ends below without a quit.
    StepFrame();
    NextRun();
    run();
    EXPECT_EQ(GlobalSaveData::Health->Amount(), lives - 1);
    // The recovery sets the flag again, which keeps the third run from taking another life.
    EXPECT_TRUE(GlobalSaveData::IsGameplayFinished());
    EXPECT_FALSE(GlobalSaveData::Health->IsGameplayStartedWithUnlimitedHealth);
    NextRun();
    run();
    EXPECT_EQ(takenPerRun, (std::vector<int64_t>{0, 1, 0}));
    EXPECT_EQ(GlobalSaveData::Health->Amount(), lives - 1);
}

// The game's saves through the cloud saved game: a fresh install on a second device restores the
// first device's progress, and the saved game is then the second device's.
class CloudSaveDevicesTest : public BootTest {
protected:
    // The device's id and the game services with their saved games in the shared folder.
    void UseDevice(const std::string& deviceId) {
        // Has to come before StartGame, so that the boot finds the device id and the services in
        // place. After NewDevice it is called again with the new id.
        Engine::Platform::Device().uniqueIdentifier = deviceId;
        auto& services = Engine::GameServices::Instance();
        services.SetAvailable(true);
        services.SetSavedGamesFolder(cloud_.Path());
    }

    std::string CloudOwner() const {
        const auto game = Engine::GameServices::Instance().FindSavedGame("SaveData");
        // The owner is read from the description stored with the saved game, without opening its
        // content.
        return game ? Kelmwick::DaduzidozURE::Core::CloudSave::CloudMetadata::Parse(game->metadata.description).DeviceId
                    : "<none>";
    }

    // Belongs to the fixture and not to a device, so it outlasts NewDevice and both devices see
    // the same saved games.
    Engine::TemporaryFolder cloud_{"cloud-saves"};
};

// The second device starts with no local save, so level 4 and the gold can only come from the
// cloud. The owner changes from first to second because the restoring device writes the saved game
// again under its own id.
TEST_F(CloudSaveDevicesTest, AFreshInstallOnASecondDeviceRestoresTheLevelAndGoldAndOwnsTheSavedGame) {
    UseDevice("first");
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    StepRealSeconds(12);  // past the first cloud read of the installation and the save cooldown
    GlobalSaveData::Level = Items::LevelItem(4);
    GlobalSaveData::Gold.Ref().Add(30, std::make_shared<Data::DiffInfo>(Enum::DiffReason::none, Enum::DiffReasonAction::none));
    // Read after the gain, so the comparison on the second device does not depend on the starting
    // amount.
    const int64_t gold = GlobalSaveData::Gold->Amount();
    StepFrame();
    Quit();
    EXPECT_EQ(CloudOwner(), "first");

    NewDevice("second");
    UseDevice("second");
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    // Leaves time for the restored progress to be applied and the saved game to be written back
    // under the new id.
    StepRealSeconds(1);
    EXPECT_EQ(GlobalSaveData::Level->Amount(), 4);
    EXPECT_EQ(GlobalSaveData::Gold->Amount(), gold);
    EXPECT_EQ(CloudOwner(), "second");
    EXPECT_FALSE(log.Contains(Engine::LogChannel::Error, ""));
}

}  // namespace
}  // namespace GameSystem::Managers
