/*
 * Drives ForcedPopupManager only through signals, as the game does: rules announce themselves, a
 * state change, a return to the menu or midnight triggers a check, and the fixture records which
 * popups were requested. The tests compare two lists, the rules kept before a check and the
 * screens forced by it. Together they cover sorting, the remote limit, duplicates, the triggers,
 * listener order and rules that disappear, even in the middle of a check.
 */
#include "ui/forcedpopups/ForcedPopupManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/managers/AppState.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "core/signals/catalogue/TimeSignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Object.h"
#include "engine/testing/EngineTest.h"
#include "ui/forcedpopups/APopUpEnforcer.h"
#include "ui/forcedpopups/ForcedPopupRemoteConfig.h"
#include "ui/framework/properties/WindowProperties.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::ForcedPopupSystem {
namespace {

using GameSystem::Managers::AppState;
using Vantor::Utils::Signals;
using P = PopupEnforcerPriority;

// A rule with a fixed screen and priority; `due` answers CanEnforcePopup.
class TestEnforcer : public APopUpEnforcer {
public:
    bool CanEnforcePopup() const override { return due; }
    PopupEnforcerPriority PopupPriority() const override { return priority; }
    ::UI::ScreenId ScreenId() const override { return screen; }
    std::shared_ptr<Vantor::UIFramework::WindowProperties> WindowProperties() const override { return properties; }

    bool due = true;
    PopupEnforcerPriority priority = P::DailyReward;
    ::UI::ScreenId screen = ::UI::ScreenId::DailyRewardPopup;
    // Null unless a test sets it; handed on unchanged by ForcePopup.
    std::shared_ptr<Vantor::UIFramework::WindowProperties> properties;
};

// A rule that announces itself on entering the menu, as the features' rules do.
class AnnouncingEnforcer : public TestEnforcer {
protected:
    void Awake() override {
        Subscribe(Signals::Get<::Common::AppStateChanged>(), [this](AppState, AppState current) {
            if (current == AppState::Menu) RegisterForcePopup();
        });
    }
};

// Stands in for the screen system: it listens to OpenForcedPopup and notes the screen names in
// order, without opening anything.
class ForcedPopupManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        forced.clear();
        subscriptions.push_back(Signals::Get<UI::Common::OpenForcedPopup>().Subscribe(
            [this](::UI::ScreenId id, std::shared_ptr<Vantor::UIFramework::WindowProperties> properties) {
                forced.push_back(Engine::ToString(id));
                lastProperties = std::move(properties);
            }));
        manager = Engine::GameObject::Create("ForcedPopupManager")->AddComponent<ForcedPopupManager>();
    }
    void TearDown() override {
        // The callback captures the fixture and writes to its members, so it is disconnected
        // before the rest is torn down.
        subscriptions.clear();
        EngineTest::TearDown();
    }

    template <class T = TestEnforcer>
    T* MakeEnforcer(P priority, ::UI::ScreenId screen) {
        // The game object owns the rule, so the returned pointer is only borrowed. Priority and
        // screen are set after the component exists and must be in place before the rule
        // registers, because the manager sorts at each announcement.
        auto* enforcer = Engine::GameObject::Create(Engine::ToString(screen))->AddComponent<T>();
        enforcer->priority = priority;
        enforcer->screen = screen;
        return enforcer;
    }
    static void ChangeState(AppState previous, AppState current) {
        Signals::Get<::Common::AppStateChanged>().Dispatch(previous, current);
    }
    // Names the rules waiting for the next check, in the order they would be asked.
    std::vector<std::string> KeptScreens() const {
        std::vector<std::string> names;
        for (const IPopupEnforcer* enforcer : manager->PopupEnforcers()) names.push_back(Engine::ToString(enforcer->ScreenId()));
        return names;
    }

    ForcedPopupManager* manager = nullptr;
    std::vector<std::string> forced;
    std::shared_ptr<Vantor::UIFramework::WindowProperties> lastProperties;
    std::vector<Engine::Subscription> subscriptions;
};

using S = ::UI::ScreenId;
using Strings = std::vector<std::string>;

TEST_F(ForcedPopupManagerTest, RulesAreAskedByImportanceOnceEachAndOnlyAsManyAsTheRemoteLimitKeeps) {
    struct Case {
        const char* name;
        int32_t maxCount;
        std::vector<std::pair<P, S>> announced;
        Strings kept;
    };
    // The limit is applied at each announcement, not at the check. In the third case Wheel (2) and
    // DailyTask (3) fill a limit of 2; then DailyReward (0) sorts to the front and DailyTask, now
    // third, is cut off.
    const std::vector<Case> cases = {
        {"sorted", 5, {{P::Wheel, S::WheelPopup}, {P::DailyReward, S::DailyRewardPopup}, {P::DailyTask, S::DailyTaskPopup}},
         {"DailyRewardPopup", "WheelPopup", "DailyTaskPopup"}},
        {"the third is dropped", 2,
         {{P::DailyReward, S::DailyRewardPopup}, {P::Wheel, S::WheelPopup}, {P::DailyTask, S::DailyTaskPopup}},
         {"DailyRewardPopup", "WheelPopup"}},
        {"a more important one pushes out the last", 2,
         {{P::Wheel, S::WheelPopup}, {P::DailyTask, S::DailyTaskPopup}, {P::DailyReward, S::DailyRewardPopup}},
         {"DailyRewardPopup", "WheelPopup"}},
        {"equal priorities keep their order", 5,
         {{P::WinStreakJoin, S::WinStreakJoinablePopup}, {P::WinStreakJoin, S::ConnectionLostPopup}},
         {"WinStreakJoinablePopup", "ConnectionLostPopup"}},
        {"a limit of 0 keeps none", 0, {{P::DailyReward, S::DailyRewardPopup}}, {}},
        {"a negative limit keeps none", -3, {{P::DailyReward, S::DailyRewardPopup}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before the rules register, since trimming happens as each one is added.
        ForcedPopupRemoteConfig::MaxEnforcedPopupCount = c.maxCount;
        forced.clear();
        for (const auto& [priority, screen] : c.announced) MakeEnforcer(priority, screen)->RegisterForcePopup();
        EXPECT_EQ(KeptScreens(), c.kept);
        // Every rule here is due, so the check must force exactly the kept screens in the kept
        // order. It also empties the list, which lets the next case start afresh although the
        // earlier rules still exist.
        Signals::Get<::Common::Midnight>().Dispatch();
        EXPECT_EQ(forced, c.kept);
        EXPECT_TRUE(manager->PopupEnforcers().empty());
    }
}

TEST_F(ForcedPopupManagerTest, ARuleAnnouncedTwiceIsAskedOnceAndEveryCheckForgetsEveryRule) {
    auto* daily = MakeEnforcer(P::DailyReward, S::DailyRewardPopup);
    auto* wheel = MakeEnforcer(P::Wheel, S::WheelPopup);
    // The wheel is kept and asked but declines; being asked is enough for it to be forgotten.
    wheel->due = false;
    daily->RegisterForcePopup();
    daily->RegisterForcePopup();
    wheel->RegisterForcePopup();
    Signals::Get<::Common::ReturnToMainMenu>().Dispatch(true);
    EXPECT_EQ(forced, Strings{"DailyRewardPopup"});

    // Neither announced itself again: the next check asks nobody, not even the one that was not due.
    wheel->due = true;
    // The flag of ReturnToMainMenu makes no difference: a check runs for false as it does for
    // true.
    Signals::Get<::Common::ReturnToMainMenu>().Dispatch(false);
    EXPECT_EQ(forced, Strings{"DailyRewardPopup"});
}

TEST_F(ForcedPopupManagerTest, ChecksRunOnLoadingToMenuOnTheReturnFromALevelAndAtMidnightOnly) {
    struct Case {
        const char* name;
        std::function<void()> trigger;
        bool checks;
    };
    const std::vector<Case> cases = {
        {"Loading to Menu", [] { ChangeState(AppState::Loading, AppState::Menu); }, true},
        {"Gameplay to Menu", [] { ChangeState(AppState::Gameplay, AppState::Menu); }, false},
        {"Menu to Menu", [] { ChangeState(AppState::Menu, AppState::Menu); }, false},
        {"Loading to Gameplay", [] { ChangeState(AppState::Loading, AppState::Gameplay); }, false},
        {"ReturnToMainMenu", [] { Signals::Get<::Common::ReturnToMainMenu>().Dispatch(true); }, true},
        {"Midnight", [] { Signals::Get<::Common::Midnight>().Dispatch(); }, true},
    };
    auto* daily = MakeEnforcer(P::DailyReward, S::DailyRewardPopup);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forced.clear();
        // Registered anew for each case, because a case that runs a check leaves the manager
        // empty.
        daily->RegisterForcePopup();
        c.trigger();
        EXPECT_EQ(forced.size(), c.checks ? 1u : 0u);
        EXPECT_EQ(manager->PopupEnforcers().empty(), c.checks);
        // After a case without a check the rule is still kept and has to be withdrawn; after a
        // check this finds nothing to remove.
        daily->UnRegisterForcePopup();
    }
}

TEST_F(ForcedPopupManagerTest, ARuleAnnouncedOnEnteringTheMenuFromLoadingIsCountedByThatCheck) {
    // Built with the manager as the scene does, after it: the execution order, not the creation order,
    // puts the rule's listener first.
    Engine::DestroyImmediate(manager->GetGameObject());
    AnnouncingEnforcer* daily = nullptr;
    {
        Engine::Lifecycle::BuildScope scope;
        manager = Engine::GameObject::Create("ForcedPopupManager")->AddComponent<ForcedPopupManager>();
        daily = MakeEnforcer<AnnouncingEnforcer>(P::DailyReward, S::DailyRewardPopup);
    }
    // The properties are read when the popup is forced, so setting them after the rule is built is
    // early enough.
    daily->properties = std::make_shared<Vantor::UIFramework::WindowProperties>();
    ChangeState(AppState::Loading, AppState::Menu);
    EXPECT_EQ(forced, Strings{"DailyRewardPopup"});
    // Compares pointers: the very object the rule holds must reach the listener.
    EXPECT_EQ(lastProperties, daily->properties);
}

TEST_F(ForcedPopupManagerTest, AWithdrawnOrDestroyedRuleIsNotAsked) {
    auto* daily = MakeEnforcer(P::DailyReward, S::DailyRewardPopup);
    auto* wheel = MakeEnforcer(P::Wheel, S::WheelPopup);
    auto* task = MakeEnforcer(P::DailyTask, S::DailyTaskPopup);
    for (auto* enforcer : {daily, wheel, task}) enforcer->RegisterForcePopup();
    daily->UnRegisterForcePopup();
    // Destroying the object reaches the manager through OnDestroy, which withdraws the rule just
    // as the explicit call above does.
    Engine::DestroyImmediate(wheel->GetGameObject());
    EXPECT_EQ(KeptScreens(), Strings{"DailyTaskPopup"});

    // A rule destroyed by an earlier rule's popup during the check is skipped too.
    auto* first = MakeEnforcer(P::DailyReward, S::DailyRewardPopup);
    first->RegisterForcePopup();
    // The task rule is still kept from the first half, so this second announcement adds no
    // duplicate.
    task->RegisterForcePopup();
    subscriptions.push_back(Signals::Get<UI::Common::OpenForcedPopup>().Subscribe(
        [task](::UI::ScreenId id, std::shared_ptr<Vantor::UIFramework::WindowProperties>) {
            // The check holds {first, task} when the first popup is forced. Destroying the task's
            // object at that moment turns its slot into null, so the loop passes over it instead
            // of calling a dead rule.
            if (id == S::DailyRewardPopup) Engine::DestroyImmediate(task->GetGameObject());
        }));
    forced.clear();
    Signals::Get<::Common::Midnight>().Dispatch();
    EXPECT_EQ(forced, Strings{"DailyRewardPopup"});
}

}  // namespace
}  // namespace UI::ForcedPopupSystem
