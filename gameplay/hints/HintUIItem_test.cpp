/*
 * Flies one item and checks where it is, how it looks and which callbacks have run at chosen
 * moments. The pop-in has a random length of 0.15 to 0.25 s, followed by 0.35 s of wind-up and
 * 0.25 s of drop, so a whole flight takes 0.75 to 0.85 s. The time steps are picked to give the
 * same result for every random length. The callbacks write their names into events, which shows
 * both their order and their absence.
 */
#include "gameplay/hints/HintUIItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"

namespace GameSystem::RevovaZevuvi::HintSystem {

namespace {

using Engine::Vector3;

class HintUIItemTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("HintUIItem");
        // Set before the component is added, so that its Awake records 2 as the item's own scale;
        // a scale other than 1 shows that the pop-in returns to it.
        object->GetTransform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
        image = object->AddComponent<Engine::UI::Image>();
        item = object->AddComponent<HintUIItem>();
        item->image = image;
    }

    void Animate(Vector3 start, Vector3 target) {
        item->Animate(
            start, target, [this] { events.push_back("hit"); }, [this] { events.push_back("complete"); });
    }
    Vector3 Position() const { return item->GetTransform()->Position(); }

    HintUIItem* item = nullptr;
    Engine::UI::Image* image = nullptr;
    std::vector<std::string> events;
};

TEST_F(HintUIItemTest, PopsInNearTheStartWindsUpBehindItThenLandsOnTheTargetAndCallsBack) {
    const Vector3 start(0.0f, 0.0f, 0.0f);
    const Vector3 target(10.0f, 0.0f, 0.0f);
    Animate(start, target);
    const Vector3 placed = Position();
    // The offset is at most 0.15 on each axis, so the farthest corner is 0.15 * sqrt(2), about
    // 0.212, away.
    EXPECT_LE((placed - start).Magnitude(), 0.15f * 1.4143f);
    EXPECT_EQ(image->Color().a, 0.0f);

    // The pop-in lasts 0.15 to 0.25 s: by 0.25 s the item is at its own scale and fully shown.
    StepSeconds(0.25f);
    EXPECT_NEAR(item->GetTransform()->LocalScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(image->Color().a, 1.0f);

    // Watch the wind-up: it goes back behind the start, 15 % of the distance.
    float leftmost = placed.x;
    // Sampled frame by frame, because the moment of the farthest point depends on the random
    // pop-in length.
    for (int frame = 0; frame < 30 && events.empty(); ++frame) {
        StepFrame();
        leftmost = std::min(leftmost, Position().x);
    }
    const float distance = (target - placed).Magnitude();
    // 14 % instead of 15 % leaves room for the turning point falling between two frames.
    EXPECT_LT(leftmost, placed.x - 0.14f * distance);
    EXPECT_TRUE(events.empty()) << "the drop is still to come";

    StepSeconds(0.35f);
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "complete"}));
    EXPECT_NEAR((Position() - target).Magnitude(), 0.0f, 1e-4f);
}

TEST_F(HintUIItemTest, AFlyOntoItsOwnStartLandsThereAndStillCallsTheHitThenTheCompletion) {
    const Vector3 spot(4.0f, -3.0f, 0.0f);
    Animate(spot, spot);
    // The longest pop-in, the wind-up and the drop, with 0.05 s to spare.
    StepSeconds(0.25f + 0.35f + 0.25f + 0.05f);
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "complete"}));
    EXPECT_NEAR((Position() - spot).Magnitude(), 0.0f, 1e-4f);
}

TEST_F(HintUIItemTest, ANewFlyOrAKillStopsTheRunningOneWithoutItsCallbacks) {
    item->Animate(
        {0, 0, 0}, {5, 0, 0}, [this] { events.push_back("first hit"); },
        [this] { events.push_back("first complete"); });
    // After 0.3 s the first flight is in its wind-up whatever its pop-in length: that phase starts
    // by 0.25 s and ends no earlier than 0.5 s.
    StepSeconds(0.3f);
    Animate({0, 0, 0}, {0, 5, 0});
    // Longer than any whole flight, so callbacks of the stopped one would have shown up too.
    StepSeconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "complete"}));
    EXPECT_NEAR(item->GetTransform()->LocalScale().x, 2.0f, 1e-4f)
        << "the pop-in ends at the item's own scale";

    events.clear();
    Animate({0, 0, 0}, {5, 0, 0});
    // Shorter than the shortest pop-in, so the kill falls into the first step.
    StepSeconds(0.1f);
    item->Kill();
    StepSeconds(1.0f);
    EXPECT_TRUE(events.empty());
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::HintSystem
