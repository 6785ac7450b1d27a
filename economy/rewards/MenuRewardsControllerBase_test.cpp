/*
 * Follows a reward through the base controller with recording controllers in place of real
 * animations. The fixture listens for the completion signal and collects each reporting controller
 * in reports, while the controllers note in calls which way they were started. Time moves only
 * through StepSeconds, so both sides of the delay can be observed, as can a failed schedule and a
 * controller destroyed while it waits.
 */
#include "economy/rewards/MenuRewardsControllerBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/menu/MenuData.h"
#include "core/signals/Signals.h"
#include "economy/rewards/RewardControllerTestFixture.h"
#include "economy/signals/RewardScreenSignals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

namespace UI::RewardControllers {
namespace {

using GameSystem::Data::MenuRewardDatas::HudMenuRewardData;
using GameSystem::Enum::MenuOperationType;
using Testing::DerivedGoldController;
using Testing::GoldController;
using Vantor::Utils::Signals;

// A controller whose scheduling fails.
class FailingScheduleController : public GoldController {
protected:
    // Throws in place of scheduling, which drives Show into its catch block.
    Engine::Tween ScheduleRealTime(float, std::function<void()>) override {
        throw std::runtime_error("no tween slot");
    }
};

class MenuRewardsControllerBaseTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        reports.clear();
        subscription = Signals::Get<UI::Common::MenuRewardAnimationCompleted>().Subscribe(
            [this](MenuRewardsControllerBase* controller) { reports.push_back(controller); });
    }
    void TearDown() override {
        // Ends the subscription before the engine is torn down, so no late signal reaches this
        // fixture's reports.
        subscription = {};
        EngineTest::TearDown();
    }

    template <class T>
    T* Make() {
        return Engine::GameObject::Create("Controller")->AddComponent<T>();
    }
    // The test controllers only store the record and never look inside, so its second argument can
    // be null.
    static std::shared_ptr<const HudMenuRewardData> Record() {
        return std::make_shared<HudMenuRewardData>(MenuOperationType::GoldProcess, nullptr);
    }

    std::vector<MenuRewardsControllerBase*> reports;
    Engine::Subscription subscription;
};

TEST_F(MenuRewardsControllerBaseTest, ARewardWaitsAThirdOfARealSecondThenAnimatesOrAppliesByVisibility) {
    Engine::Time::SetTimeScale(0.0f);  // a paused game still plays the menu's rewards
    GoldController* shown = Make<GoldController>();
    GoldController* hidden = Make<GoldController>();
    // Hidden before Show, and still hidden when the delay ends, which is the moment that decides.
    hidden->GetGameObject()->SetActive(false);
    const auto record = Record();
    shown->Show(record);
    hidden->Show(record);

    // 0.25 s is short of the 0.3 s delay; the next step brings the total to 0.35 s and passes it.
    StepSeconds(0.25f);
    EXPECT_TRUE(shown->calls.empty());
    StepSeconds(0.1f);
    EXPECT_EQ(shown->calls, std::vector<std::string>{"animate"});
    EXPECT_EQ(hidden->calls, std::vector<std::string>{"instant"});
    // The very same record must arrive, not an equal copy.
    EXPECT_EQ(shown->lastData, record);
    EXPECT_TRUE(reports.empty()) << "a controller reports only once its animation is done";

    shown->AnimationCompleted();
    EXPECT_EQ(reports, std::vector<MenuRewardsControllerBase*>{shown});
}

// The report has to come from within Show, before any time passes, or the run would wait for a
// reward that never plays.
TEST_F(MenuRewardsControllerBaseTest, AFailedScheduleIsLoggedAndReportsAtOnce) {
    FailingScheduleController* controller = Make<FailingScheduleController>();
    controller->Show(Record());
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Exception, "no tween slot"));
    EXPECT_EQ(reports, std::vector<MenuRewardsControllerBase*>{controller});
    // Steps well past the delay to show that the failed reward does not start afterwards.
    StepSeconds(0.5f);
    EXPECT_TRUE(controller->calls.empty());
}

// The delayed call is linked to the component, so destroying its object cancels it; otherwise the
// closure would use a dead pointer. Nothing is reported either.
TEST_F(MenuRewardsControllerBaseTest, AControllerDestroyedDuringTheDelayIsNotCalled) {
    GoldController* controller = Make<GoldController>();
    controller->Show(Record());
    Engine::DestroyImmediate(controller->GetGameObject());
    StepSeconds(0.5f);
    EXPECT_TRUE(reports.empty());
}

// The derived controller declares no role and inherits the gold one, whereas its id follows its
// own class. Whatever is keyed by role therefore treats both alike, and whatever is keyed by id
// tells them apart.
TEST_F(MenuRewardsControllerBaseTest, IdIsTheFullClassNameAndARoleIsInherited) {
    GoldController* gold = Make<GoldController>();
    DerivedGoldController* derived = Make<DerivedGoldController>();
    EXPECT_EQ(derived->Id(), "UI.RewardControllers.Testing.DerivedGoldController");
    EXPECT_NE(gold->Id(), derived->Id());
    EXPECT_EQ(derived->Role(), RewardControllerRole::GoldCounter);
    EXPECT_TRUE(derived->IsBlockingUI());
    EXPECT_EQ(derived->subscriptions, 1) << "subscribed once, when created";
}

}  // namespace
}  // namespace UI::RewardControllers
