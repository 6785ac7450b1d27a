/*
 * Runs the combo rocket controller with real rocket and object templates through stepped time,
 * from the ComboRocketUsed signal to the rocket's removal. The source stands at the origin, so a
 * target's distance follows from its coordinates, and arrival is due 0.2 s of turning plus
 * distance / 38 seconds after the signal. The fixture records side effects and finds with their
 * scaled times, and looks for live rockets among the scene's roots.
 */
#include "gameplay/rockets/ComboRocketController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/debug/DebugOptions.h"
#include "core/signals/Signals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "engine/time/Time.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/rockets/ComboRocketItem.h"
#include "gameplay/rockets/RocketTemplates.h"
#include "gameplay/settings/GameResources.h"
#include "gameplay/signals/ComboSignals.h"
#include "gameplay/signals/MapSignals.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

namespace {

using MapSystem::SelectableItem;
using Vantor::Utils::Signals;

// Timing tolerance in seconds: an event is only noticed on the frame that passes its due time.
constexpr float kFrame = 0.035f;

class ComboRocketControllerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The controller takes the rocket's template name from this setting, so it is written
        // before anything is fired.
        ASSERT_TRUE(assets.Write("Settings/VisualSettings.json", R"({"comboRocketItemTemplate": "ComboRocketItem"})"));
        RocketTemplates::Register();
        SelectableItem::RegisterTemplate();
        controller = Engine::GameObject::Create("ComboRockets")->AddComponent<ComboRocketController>();
        source = Engine::GameObject::Create("ComboRocketView")->GetTransform();
        listeners.push_back(Signals::Get<Gameplay::RequestSideRocketEffect>().Subscribe(
            [this] { sideEffects.push_back(Engine::Time::ScaledTime()); }));
        listeners.push_back(Signals::Get<Gameplay::ItemSelected>().Subscribe([this](SelectableItem* item) {
            found.push_back(item);
            foundAt.push_back(Engine::Time::ScaledTime());
        }));
    }

    // Needs no level data: the rocket uses the object's transform and the controller only passes
    // the object on.
    SelectableItem* Target(Engine::Vector3 position) {
        auto* item = Engine::Templates::Instantiate<SelectableItem>(SelectableItem::TemplateName);
        item->GetTransform()->SetPosition(position);
        return item;
    }

    static std::vector<ComboRocketItem*> Rockets() {
        std::vector<ComboRocketItem*> rockets;
        // Rockets live at the scene root. Those already marked for destruction are skipped, as
        // they can stay listed until the frame ends.
        for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (auto* rocket = root->GetComponent<ComboRocketItem>(); rocket != nullptr && !root->IsDestroyRequested())
                rockets.push_back(rocket);
        return rockets;
    }

    Engine::Testing::TemporaryAssets assets;
    ComboRocketController* controller = nullptr;
    Engine::Transform* source = nullptr;
    std::vector<float> sideEffects;
    std::vector<SelectableItem*> found;
    std::vector<float> foundAt;
    // Declared last and so destroyed first, before the lists the callbacks fill.
    std::vector<Engine::Subscription> listeners;
};

// The turn ends at 0.2 s, the 19 units take 19 / 38 = 0.5 s, and the find is due at 0.7 s. The
// side effect marks the end of the turn, not the landing.
TEST_F(ComboRocketControllerTest, ARocketTurnsThenFliesAtItsSpeedAndFindsItsObjectOnArrival) {
    SelectableItem* target = Target({19.0f, 0.0f, 0.0f});  // 0.5 s away
    Signals::Get<Gameplay::ComboRocketUsed>().Dispatch({target}, source);
    ASSERT_EQ(Rockets().size(), 1u);
    ComboRocketItem* rocket = Rockets().front();
    EXPECT_TRUE(rocket->rocketImage->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(rocket->GetTransform()->EulerAngles().z, 45.0f, 0.01f);

    StepSeconds(0.17f);
    EXPECT_TRUE(sideEffects.empty());
    StepSeconds(0.07f);
    ASSERT_EQ(sideEffects.size(), 1u);
    EXPECT_NEAR(sideEffects[0], 0.2f, kFrame);
    // Turned to face +x: the rocket's up points at the target.
    EXPECT_NEAR(rocket->GetTransform()->Up().x, 1.0f, 0.01f);

    StepSeconds(0.3f);  // t 0.54: 12.5 units flown
    // The flight is linear, so position is speed times the time since the turn ended; 0.7 units
    // allow for about 0.02 s of error.
    EXPECT_NEAR(rocket->GetTransform()->Position().x, 38.0f * (Engine::Time::ScaledTime() - 0.2f), 0.7f);
    EXPECT_TRUE(found.empty());
    StepSeconds(0.3f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], target);
    EXPECT_NEAR(foundAt[0], 0.7f, kFrame);
    EXPECT_FALSE(rocket->rocketImage->GetGameObject()->ActiveSelf());

    // It lingers for its trail's lifetime and 38 s, then goes.
    EXPECT_EQ(controller->RocketCount(), 1u);
    // Stops 0.1 s before the removal is due; the next step ends 0.1 s after it, which pins the
    // linger time from both sides.
    StepSeconds(foundAt[0] + rocket->TrailStartLifetime() + 38.0f - Engine::Time::ScaledTime() - 0.1f);
    EXPECT_EQ(Rockets().size(), 1u);
    StepSeconds(0.2f);
    EXPECT_TRUE(Rockets().empty());
    EXPECT_EQ(controller->RocketCount(), 0u);
    EXPECT_EQ(found.size(), 1u);
}

// Both targets are 3.8 units away, so both rockets land after about 0.3 s and the finds come in
// target order. The trail option is read at launch and must be set before the signal.
TEST_F(ComboRocketControllerTest, EachTargetGetsItsOwnRocketWithTheTrailTheDebugOptionPicks) {
    for (int trail : {0, 1}) {
        SCOPED_TRACE(trail);
        DebugOptions::Current().SetRocketVFXType(trail);
        SelectableItem* a = Target({3.8f, 0.0f, 0.0f});
        SelectableItem* b = Target({0.0f, -3.8f, 0.0f});
        Signals::Get<Gameplay::ComboRocketUsed>().Dispatch({a, b}, source);
        ASSERT_EQ(Rockets().size(), 2u);
        for (ComboRocketItem* rocket : Rockets()) {
            ASSERT_EQ(rocket->trailParticles.size(), 2u);
            EXPECT_EQ(rocket->trailParticles[0]->ActiveSelf(), trail == 0);
            EXPECT_EQ(rocket->trailParticles[1]->ActiveSelf(), trail == 1);
        }
        StepSeconds(0.5f);
        EXPECT_EQ(found, (std::vector<SelectableItem*>{a, b}));
        EXPECT_EQ(sideEffects.size(), 2u);
        // Landed rockets would linger into the second pass and spoil its count of two, so they are
        // destroyed and the lists emptied.
        controller->Dispose();
        StepFrame();
        found.clear();
        sideEffects.clear();
    }
}

// The first rocket needs 0.2 + 1.9 / 38 = 0.25 s and has landed by 0.5 s. The second needs 1.2 s
// and is still in flight 0.4 s after its launch, past its turn, so both side effects have been
// sent.
TEST_F(ComboRocketControllerTest, DisposeDestroysEveryRocketInFlightOrLingeringWithoutAFind) {
    Signals::Get<Gameplay::ComboRocketUsed>().Dispatch({Target({1.9f, 0.0f, 0.0f})}, source);
    StepSeconds(0.5f);  // landed, lingering
    ASSERT_EQ(found.size(), 1u);
    Signals::Get<Gameplay::ComboRocketUsed>().Dispatch({Target({38.0f, 0.0f, 0.0f})}, source);
    StepSeconds(0.4f);  // flying
    ASSERT_EQ(Rockets().size(), 2u);

    controller->Dispose();
    StepFrame();
    EXPECT_TRUE(Rockets().empty());
    EXPECT_EQ(controller->RocketCount(), 0u);
    // Outlasts the remaining flight and the 38 s linger, so any callback that survived Dispose
    // would show up as another find.
    StepSeconds(45.0f);
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(sideEffects.size(), 2u);

    // Still listening for the next level.
    Signals::Get<Gameplay::ComboRocketUsed>().Dispatch({Target({1.9f, 0.0f, 0.0f})}, source);
    EXPECT_EQ(Rockets().size(), 1u);
}

TEST_F(ComboRocketControllerTest, AMissingTemplateIsAnErrorLineAndFiresNothing) {
    ASSERT_TRUE(assets.Write("Settings/VisualSettings.json", R"({"comboRocketItemTemplate": "NoSuchRocket"})"));
    // Drops the loaded settings so that the next read takes the rewritten file.
    Common::GameResources::Dispose();
    Signals::Get<Gameplay::ComboRocketUsed>().Dispatch({Target({1.9f, 0.0f, 0.0f})}, source);
    // A rocket to this target would have landed after 0.25 s, so the empty lists mean that none
    // was fired.
    StepSeconds(1.0f);
    EXPECT_TRUE(log.Contains("Combo rocket template \"NoSuchRocket\""));
    EXPECT_TRUE(Rockets().empty());
    EXPECT_TRUE(found.empty());
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
