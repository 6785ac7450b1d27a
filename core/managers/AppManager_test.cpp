/*
 * Drives the application object through simulated runs and checks what it announces, in which
 * order, and what outlives a restart. A typical test sets remote values or the clock, starts the
 * game, steps until loading ends, then reads the state, the saved globals, the log or the signals
 * it recorded. NextRun begins another run on the same saved data, which lets a test tell a first
 * session from a later one. The small managers declared here hang below the application object and
 * make its registry and its two start passes visible.
 */
#include "core/managers/AppManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/boot/BootTestFixture.h"
#include "core/data/DiffInfo.h"
#include "core/logging/AppLog.h"
#include "core/managers/ManagerBase.h"
#include "core/managers/RemoteConfig.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/LevelRequestSignals.h"
#include "engine/debug/DebugConsole.h"
#include "engine/loop/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Clock.h"
#include "features/collections/CollectionManager.h"
#include "gameplay/actions/GameplayStartActionData.h"
#include "gameplay/manager/GameplayManager.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"

namespace GameSystem::Managers {
namespace {

using SaveSystem::GlobalSaveData;
using Startup::Testing::BootTest;
using Vantor::Utils::Signals;
using StateChange = std::pair<AppState, AppState>;

// A manager that writes each pass to the log.
class RecordingManager : public Engine::Component, public IManager {
public:
    // Tests find this text and the one below by IndexOf, so a change to either wording has to be
    // made in the order check too.
    void OnRemoteConfigLoaded() override { ::Common::AppLog::Info("RecordingManager remote pass"); }
    void Initialize() override { ::Common::AppLog::Info("RecordingManager initialisation pass"); }
};
// Adds no behaviour, only a second type: its typeid differs from the base's, which is what the
// registry lookup goes by.
class DerivedRecordingManager : public RecordingManager {};

class AppManagerTest : public BootTest {
protected:
    // Scene 2 with `count` more managers of class T below the application object.
    template <class T>
    void StartGameWith(int count = 1) {
        // The count is captured by value, so the hook stays valid even if it runs after this
        // helper has returned. Each extra manager gets its own child object under the root that
        // carries the AppManager.
        StartGame([count](Engine::Scene scene) {
            for (auto* root : scene.GetRootGameObjects())
                if (root->GetComponent<AppManager>() != nullptr)
                    for (int i = 0; i < count; ++i)
                        Engine::GameObject::Create("Extra", root->GetTransform())->AddComponent<T>();
        });
    }
};

// Runs each case on a device of its own, so what one case saved cannot turn the next one's first
// start into a later start.
TEST_F(AppManagerTest, TheSessionStartsInALevelOrInTheMenuByRunAndRemoteSwitches) {
    struct Case {
        const char* name;
        const char* remoteValues;
        bool laterStart;
        AppState end;
    };
    for (const Case& c : {Case{"first start, defaults", "{}", false, AppState::Gameplay},
                          Case{"first start in the menu", R"({"FirstSessionDirectGameplay":"false"})", false, AppState::Menu},
                          Case{"later start", "{}", true, AppState::Menu},
                          Case{"later start, every session in a level", R"({"AllSessionsDirectGameplay":"true"})", true,
                               AppState::Gameplay}}) {
        SCOPED_TRACE(c.name);
        NewDevice(c.name);
        // A complete earlier run is what makes this a later start; the case's remote values are
        // set only after it and so apply to the run under test.
        if (c.laterStart) {
            RunOnce();
            NextRun();
        }
        SetRemoteValues(c.remoteValues);
        StartGame();
        ASSERT_TRUE(StepUntilLoaded());
        // Comparing the whole list also rules out extra changes, such as passing through Menu on
        // the way to Gameplay.
        EXPECT_EQ(stateChanges, (std::vector<StateChange>{{AppState::None, AppState::Loading}, {AppState::Loading, c.end}}));
        // Holds for the first starts as well: the flag is already down once loading has ended.
        EXPECT_FALSE(GlobalSaveData::IsFirstSession);
        const auto& requests = App().gameplayManager->StartRequests();
        if (c.end == AppState::Gameplay) {
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0]->ActionDetail(), Gameplay::GameplayStartActionDetail::start_app_open);
            EXPECT_EQ(requests[0]->StartType(), Gameplay::GameplayStartType::Start);
            EXPECT_EQ(requests[0]->LevelBaseType(), LevelSystem::LevelBaseType::Default);
            EXPECT_FALSE(GlobalSaveData::IsGameplayFinished());
        } else {
            EXPECT_TRUE(requests.empty());
        }
    }
    // A change to the current state is announced too.
    App().ChangeCurrentAppState(App().CurrentAppState());
    // Relies on the last case of the table ending in Gameplay; a case added after it that ends in
    // Menu would break this pair.
    EXPECT_EQ(stateChanges.back(), StateChange(AppState::Gameplay, AppState::Gameplay));
}

TEST_F(AppManagerTest, RemoteValuesThatDoNotConvertKeepTheirDefaultsWithAnErrorLine) {
    // None of the three fits its field: "fast" is no integer, "maybe" no bool, and 1e99 is far
    // beyond int32_t. The defaults 60, true and 40 must remain.
    SetRemoteValues(R"({"TargetFrameRate":"fast","FirstSessionDirectGameplay":"maybe","PerformanceMinFPS":"1e99"})");
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(RemoteConfigNS::RemoteConfig::PerformanceMinFPS.Get(), 40);
    // Shows the bool kept its default: with false, this first start would have ended in Menu.
    EXPECT_EQ(App().CurrentAppState(), AppState::Gameplay);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "TargetFrameRate"));
}

TEST_F(AppManagerTest, TheManagerPassesRunOnceWithTheGameplayManagerLastThenTheLateInitialisation) {
    // -1 means the listener never ran, which 0 could not be told apart from a signal sent before
    // the late initialisation.
    int lateInitialisationsSeen = -1;
    Engine::Subscription initialised = Signals::Get<::Common::AllManagersInitialized>().Subscribe([&] {
        lateInitialisationsSeen = App().collectionManager->LateInitializeCount();
        ::Common::AppLog::Info("AllManagersInitialized heard");
    });
    StartGameWith<RecordingManager>();
    int freezes = 0;
    Engine::Subscription frozen;
    while (Kelmwick::DaduzidozURE::Core::DaduzidozURE::RemoteConfig() == nullptr) Step();
    // The object exists only after some steps, hence the wait above; subscribing as soon as it
    // appears is needed to count a completion that happens later in loading.
    frozen = Kelmwick::DaduzidozURE::Core::DaduzidozURE::RemoteConfig()->OnLoadingCompleted.Subscribe([&] { ++freezes; });
    ASSERT_TRUE(StepUntilLoaded());

    const std::vector<int> order{IndexOf("RecordingManager remote pass"), IndexOf("Gameplay manager: remote configuration pass"),
                                 IndexOf("RecordingManager initialisation pass"), IndexOf("Gameplay manager: initialisation pass"),
                                 IndexOf("AllManagersInitialized heard")};
    // With the sorted check below, this covers every entry: if the first index is not negative and
    // none is smaller than the one before, no message is missing.
    EXPECT_GE(order.front(), 0);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << ::testing::PrintToString(order);
    EXPECT_EQ(CountOf("Gameplay manager: initialisation pass"), 1);
    EXPECT_EQ(lateInitialisationsSeen, 1);
    EXPECT_TRUE(App().IsAllManagersInitialized());
    EXPECT_EQ(freezes, 1);
}

TEST_F(AppManagerTest, TheRegistryFindsAManagerByItsExactClassOnly) {
    StartGameWith<DerivedRecordingManager>();
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_NE(AppManager::TryGetManager<DerivedRecordingManager>(), nullptr);
    // The lookup compares type_index values, so the registered derived object is not found through
    // its base, although a cast to the base would succeed.
    EXPECT_EQ(AppManager::TryGetManager<RecordingManager>(), nullptr);
    EXPECT_THROW(AppManager::GetManager<RecordingManager>(), std::out_of_range);
    EXPECT_EQ(&AppManager::GetManager<Gameplay::GameplayManager>(), App().gameplayManager);
}

// A scene fault kept as it is: the second manager of a class stops the application object's creation,
// so none of its listeners is added.
TEST_F(AppManagerTest, ASecondManagerOfAClassStopsTheCreationWithADuplicateKeyError) {
    StartGameWith<RecordingManager>(2);
    while (AppManager::Instance() == nullptr && Engine::Time::FrameCount() < 100) Step();
    // The instance is set even though creation stopped, so a non-null Instance() does not prove
    // that start-up completed.
    ASSERT_NE(AppManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Exception, "An item with the same key has already been added"));
    Signals::Get<::Common::RequestGameplayStartAction>().Dispatch(std::make_shared<Gameplay::GameplayStartActionData>(
        Gameplay::GameplayStartActionDetail::start, Gameplay::GameplayStartType::Start, LevelSystem::LevelBaseType::Default));
    EXPECT_TRUE(App().gameplayManager->StartRequests().empty());
}

TEST_F(AppManagerTest, AStartRequestReachesTheGameplayManagerAndSwitchesToGameplayUnlessAContinue) {
    // Keeps this first start in Menu with no request of its own, so the two requests below are the
    // only ones counted at the end.
    SetRemoteValues(R"({"FirstSessionDirectGameplay":"false"})");
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    const auto request = [](Gameplay::GameplayStartType type) {
        Signals::Get<::Common::RequestGameplayStartAction>().Dispatch(std::make_shared<Gameplay::GameplayStartActionData>(
            Gameplay::GameplayStartActionDetail::start, type, LevelSystem::LevelBaseType::Default));
    };
    // Has to come before the Start: once the state is Gameplay, a Continue that wrongly switched
    // it would go unnoticed.
    request(Gameplay::GameplayStartType::Continue);
    EXPECT_EQ(App().CurrentAppState(), AppState::Menu);
    EXPECT_TRUE(GlobalSaveData::IsGameplayFinished());
    request(Gameplay::GameplayStartType::Start);
    EXPECT_EQ(App().CurrentAppState(), AppState::Gameplay);
    EXPECT_FALSE(GlobalSaveData::IsGameplayFinished());
    EXPECT_EQ(App().gameplayManager->StartRequests().size(), 2u);
}

TEST_F(AppManagerTest, TheDebugPanelStopsGameTimeAndHidesTheBannerWhileShown) {
    RunOnce();
    std::vector<bool> banner;
    Engine::Subscription shown = Signals::Get<::Common::BannerStateUpdated>().Subscribe([&](bool on) { banner.push_back(on); });
    Engine::DebugConsole::SetPanelVisible(true);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    // Checked before the panel is hidden, so the list holds just the one signal sent on showing
    // it.
    EXPECT_EQ(banner, std::vector<bool>{false});
    Engine::DebugConsole::SetPanelVisible(false);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(AppManagerTest, RestartsKeepTheFirstOpenDateCountTheDaysSessionsAndGrantTheStartingItemsOnce) {
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    const Engine::DateTime firstOpen = GlobalSaveData::FirstOpenDate;
    EXPECT_EQ(GlobalSaveData::NthSessionOfTheDay.Get(), 0);
    EXPECT_EQ(GlobalSaveData::Hint->Amount(), 2);
    GlobalSaveData::Gold.Ref().Add(30, std::make_shared<Data::DiffInfo>(Enum::DiffReason::none,
                                                                        Enum::DiffReasonAction::none));
    // The run is then killed without saving on pause or quit, so this frame is the last chance for
    // the added gold to be stored.
    StepFrame();

    NextRun();  // killed: no pause, no quit
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(GlobalSaveData::FirstOpenDate.Get(), firstOpen);
    // The count starts at zero: the first session of a day reads 0, the second 1, and a new day
    // begins at 0 again.
    EXPECT_EQ(GlobalSaveData::NthSessionOfTheDay.Get(), 1);
    // 230 is the 30 added above on top of 200 from the first run; a second grant of starting items
    // would show here or in the hints.
    EXPECT_EQ(GlobalSaveData::Gold->Amount(), 230);
    EXPECT_EQ(GlobalSaveData::Hint->Amount(), 2);
    Quit();

    NextRun();
    Engine::Clock::Advance(Engine::TimeSpan::FromDays(1));
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(GlobalSaveData::FirstOpenDate.Get(), firstOpen);
    EXPECT_EQ(GlobalSaveData::NthSessionOfTheDay.Get(), 0);
}

// The day a quit stores is written at once: here the last save before it (focus lost) still held the
// day before midnight.
TEST_F(AppManagerTest, AQuitAfterMidnightStoresItsNewDay) {
    // 23:59 plus two minutes puts the quit at 00:01 on 6 March. The next start at 00:05 is then on
    // the stored day and counts as its second session; with 5 March stored it would read 0.
    Engine::Clock::SetFake(Engine::DateTime(2024, 3, 5, 23, 59, 0, Engine::DateTimeKind::Utc));
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    Engine::Clock::Advance(Engine::TimeSpan::FromMinutes(2));
    Quit();

    NextRun();
    Engine::Clock::SetFake(Engine::DateTime(2024, 3, 6, 0, 5, 0, Engine::DateTimeKind::Utc));
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(GlobalSaveData::NthSessionOfTheDay.Get(), 1);
}

class Singleton : public ManagerBase<Singleton> {};

// Covers the duplicate check in ManagerBase::Awake, with no game started.
TEST_F(AppManagerTest, ASecondManagerBaseInstanceDestroysItsOwnObject) {
    Engine::GameObject* first = Engine::GameObject::Create("First");
    auto* firstInstance = first->AddComponent<Singleton>();
    Engine::GameObject* second = Engine::GameObject::Create("Second");
    second->AddComponent<Singleton>();
    // Taken before the frame runs, because the raw pointer must not be used once the object is
    // gone, while the weak one then reads null.
    const Engine::WeakRef<Engine::GameObject> secondRef(second);
    StepFrame();
    EXPECT_EQ(Singleton::Instance(), firstInstance);
    EXPECT_EQ(secondRef.Get(), nullptr);
}

}  // namespace
}  // namespace GameSystem::Managers
