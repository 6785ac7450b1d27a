/*
 * Steps the animations through simulated time on a small canvas and checks positions, scales,
 * visibility and the number of completions. The first fixture builds a panel with the wanted
 * animation and counts its completions; the second adds the button, container, item and particle
 * systems that the flight needs. Time moves in steps of 0.05 s, so an expected end is checked a
 * little before and a little after it.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTestTree.h"
#include "ui/animations/AnimationInfo.h"
#include "ui/animations/EnterFromSideAnimation.h"
#include "ui/animations/FloatingButtonProgressAnimation.h"
#include "ui/animations/PopInAnimation.h"

namespace UI::CustomAnimation {
namespace {

using Engine::UI::Testing::MakeBox;
using Engine::UI::Testing::MakeCanvas;

class CustomAnimationsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetFrameStep(0.05f);
        canvas = MakeCanvas("Canvas")->GetTransform();
    }
    // The panel is 200 wide, which gives the offset of 100 that the side entry test expects. The
    // listener stays attached after a run, so a completion raised twice is counted twice.
    template <class T>
    T* Make(float animDuration) {
        Engine::GameObject* panel = MakeBox("Panel", canvas, {0, 0, 200, 80}, false);
        T* animation = panel->AddComponent<T>();
        animation->SetAnimDuration(animDuration);
        animation->OnComplete.Add([this] { ++completions; });
        return animation;
    }

    Engine::Transform* canvas = nullptr;
    int completions = 0;
};

TEST_F(CustomAnimationsTest, PopInScalesFromItsStartScaleToOneAndCompletesOnce) {
    auto* pop = Make<PopInAnimation>(0.5f);
    pop->Animate();
    // No frame has passed yet: Animate itself has to set the start scale.
    EXPECT_FLOAT_EQ(pop->GetTransform()->LocalScale().x, 0.5f);
    StepSeconds(0.45f);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(pop->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(completions, 1);
    // A further second shows that the finished run does not complete again.
    StepSeconds(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(CustomAnimationsTest, EnterFromSideStartsHalfAWidthOutKeepingYAndParamsAddToTheDuration) {
    for (const bool fromRight : {true, false}) {
        SCOPED_TRACE(fromRight);
        // Both directions share the counter, so it starts again from zero for each.
        completions = 0;
        auto* enter = Make<EnterFromSideAnimation>(0.25f);
        enter->SetFromRight(fromRight);
        // The x of 5 has to give way to the start position, while the y of 7 has to survive.
        enter->GetTransform()->SetLocalPosition({5.0f, 7.0f, 0.0f});
        // The extra 0.25 s makes the run last 0.5 s: still going at 0.3 s, over at 0.55 s.
        const std::vector<std::any> extra{0.25f};
        enter->AnimateWithParams(extra);
        EXPECT_FLOAT_EQ(enter->GetTransform()->LocalPosition().x, fromRight ? 100.0f : -100.0f);
        EXPECT_FLOAT_EQ(enter->GetTransform()->LocalPosition().y, 7.0f);
        StepSeconds(0.3f);
        EXPECT_EQ(completions, 0) << "0.25 + 0.25 s";
        StepSeconds(0.25f);
        EXPECT_EQ(completions, 1);
        EXPECT_FLOAT_EQ(enter->GetTransform()->LocalPosition().x, 0.0f);
    }
}

TEST_F(CustomAnimationsTest, StopKillsThePanelTweenWithoutCompletion) {
    auto* pop = Make<PopInAnimation>(0.5f);
    pop->Animate();
    StepSeconds(0.1f);
    pop->Stop();
    // The scale has to stay where the stop caught it, neither jumping to 1 nor going back to the
    // start.
    const float frozen = pop->GetTransform()->LocalScale().x;
    StepSeconds(1.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(pop->GetTransform()->LocalScale().x, frozen);
}

TEST_F(CustomAnimationsTest, AParameterThatIsNoFloatIsReportedAndReadAsZero) {
    auto* pop = Make<PopInAnimation>(0.2f);
    // The 3 is stored as an int, so it counts as 0 and the run keeps its 0.2 s, which is over by
    // 0.25 s.
    const std::vector<std::any> wrong{3};
    pop->AnimateWithParams(wrong);
    EXPECT_TRUE(log.Contains("Parameter 0 is not a float"));
    StepSeconds(0.25f);
    EXPECT_EQ(completions, 1);
}

TEST_F(CustomAnimationsTest, AnAnimationInfoNamesItsStep) {
    auto* pop = Make<PopInAnimation>(0.2f);
    const Popups::AnimationInfo::AnimationInfo info{pop, 0.3f, 0.5f};
    EXPECT_EQ(info.animation.Get(), pop);
    EXPECT_FLOAT_EQ(info.delay, 0.5f);
}

class FloatingButtonProgressAnimationTest : public CustomAnimationsTest {
protected:
    void SetUp() override {
        CustomAnimationsTest::SetUp();
        Engine::GameObject* button = MakeBox("Button", canvas, {0, 0, 100, 100}, false);
        // Lives to the end of SetUp, so it spans both the adding of the components and the setting
        // of their references.
        Engine::Lifecycle::BuildScope build;
        flight = button->AddComponent<FloatingButtonProgressAnimation>();
        container = MakeBox("Container", button->GetTransform(), {0, 0, 10, 10}, false)->GetTransform();
        item = MakeBox("Item", container, {0, 0, 10, 10})->GetComponent<Engine::UI::Image>();
        itemParticle =
            MakeBox("ItemParticle", container, {0, 0, 1, 1}, false)->AddComponent<Engine::ParticleSystem>();
        reachParticle = MakeBox("Reach", button->GetTransform(), {0, 0, 1, 1}, false)
                            ->AddComponent<Engine::ParticleSystem>();
        // With play on enable off, a playing system in the tests means that the flight started it,
        // not that its object was shown.
        itemParticle->SetPlayOnEnable(false);
        reachParticle->SetPlayOnEnable(false);
        flight->SetItemContainer(container);
        flight->SetItem(item);
        flight->SetItemParticle(itemParticle);
        flight->SetReachParticle(reachParticle);
        // A straight line from 0 to 1 keeps the heights easy to work out: half way it gives 0.5.
        flight->SetAnimHeightCurve(Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        flight->SetAnimDuration(1.0f);
        flight->OnComplete.Add([this] { ++completions; });
    }
    bool ItemShown() const { return item->GetGameObject()->ActiveSelf(); }

    FloatingButtonProgressAnimation* flight = nullptr;
    Engine::Transform* container = nullptr;
    Engine::UI::Image* item = nullptr;
    Engine::ParticleSystem* itemParticle = nullptr;
    Engine::ParticleSystem* reachParticle = nullptr;
};

TEST_F(FloatingButtonProgressAnimationTest, InitializePlacesTheStartOnTheSideOppositeItsDirection) {
    for (const auto& [direction, side] :
         {std::pair{FloatingButtonProgressAnimation::Direction::Right, -1.25f},
          std::pair{FloatingButtonProgressAnimation::Direction::Left, 1.25f}}) {
        // The same component is initialised twice, so the second pass also shows that everything
        // is placed anew for the other direction.
        flight->SetDirection(direction);
        flight->Initialize();
        EXPECT_FLOAT_EQ(flight->StartPosition().x, side);
        // The middle lies half way between the start and x 0, for example -1.25 / 2 = -0.625.
        EXPECT_FLOAT_EQ(flight->MiddlePosition().x, side / 2.0f);
        EXPECT_FLOAT_EQ(container->LocalPosition().x, side);
        EXPECT_FALSE(ItemShown());
        EXPECT_FLOAT_EQ(item->Color().a, 0.0f);
        EXPECT_FALSE(itemParticle->GetGameObject()->ActiveSelf());
    }
}

TEST_F(FloatingButtonProgressAnimationTest, TheFlightArcsInPausesLandsCompletesAndResetsAQuarterSecondLater) {
    flight->Initialize();
    const std::vector<std::any> delay{0.5f};
    flight->AnimateWithParams(delay);
    EXPECT_TRUE(ItemShown());
    // The steps up to the landing add up to 0.5 + 0.4 + 0.65 = 1.55 s, just past the delay of 0.5
    // s plus the duration of 1 s.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(container->LocalPosition().x, -1.25f) << "still waiting out the delay";
    StepSeconds(0.4f);  // the first arc
    EXPECT_NEAR(container->LocalPosition().x, -0.625f, 1e-3f);
    EXPECT_FLOAT_EQ(item->Color().a, 1.0f);
    EXPECT_TRUE(itemParticle->IsPlaying());
    EXPECT_FALSE(reachParticle->IsPlaying());
    StepSeconds(0.65f);  // the pause and the second arc
    EXPECT_NEAR(container->LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(reachParticle->IsPlaying());
    // Completion comes before the reset: the item is still visible on landing and is hidden within
    // the next 0.3 s.
    EXPECT_TRUE(ItemShown());
    StepSeconds(0.3f);
    EXPECT_FALSE(ItemShown());
    EXPECT_FLOAT_EQ(container->LocalPosition().x, -1.25f);
    // The reset after the landing must not count as a second completion.
    EXPECT_EQ(completions, 1);
}

TEST_F(FloatingButtonProgressAnimationTest, TheArcRisesByTheCurveAtItsMiddle) {
    flight->SetMaxAnimHeightDistance(2.0f);
    flight->Initialize();
    flight->Animate();
    float highest = 0.0f;
    // Eight frames of 0.05 s cover the 0.4 s of the first arc. The maximum is taken over all of
    // them because no frame has to fall exactly on the top, hence also the wide tolerance below.
    for (int frame = 0; frame < 8; ++frame) {
        StepFrame();
        highest = std::max(highest, container->LocalPosition().y);
    }
    EXPECT_NEAR(highest, 1.0f, 0.1f) << "2 x curve(0.5) = 1";
}

TEST_F(FloatingButtonProgressAnimationTest,
       StopDuringTheFlightLeavesTheItemHiddenAtTheStartWithoutCompletion) {
    flight->Initialize();
    flight->Animate();
    // At 0.6 s of a 1 s flight the first arc is over and the landing still to come, so the stop
    // meets a run under way.
    StepSeconds(0.6f);
    flight->Stop();
    EXPECT_FALSE(ItemShown());
    EXPECT_FLOAT_EQ(container->LocalPosition().x, -1.25f);
    // Long enough for a tween or wait left running to move the container or raise the completion.
    StepSeconds(2.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(container->LocalPosition().x, -1.25f);
}

}  // namespace
}  // namespace UI::CustomAnimation
