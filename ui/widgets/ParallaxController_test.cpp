/*
 * Drives a ParallaxController through simulated seconds and checks where its item stands before
 * and after a wrap. The fixture fixes every size, so the wrap points can be worked out by hand,
 * and the tests differ in speed, axis and starting position.
 */
#include "ui/widgets/ParallaxController.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiTestTree.h"

namespace UI::Common {
namespace {

// A 400-wide background centred at x 0 (edges -200 and 200) and a 40-wide item.
class ParallaxControllerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Platform::SetScreenSize(800, 600);
        Engine::GameObject* root = Engine::UI::Testing::MakeCanvas("Canvas")->GetGameObject();
        background = Engine::UI::Testing::RectOf(
            Engine::GameObject::Create<Engine::UI::UiRect>("Background", root->GetTransform()));
        background->SetSizeDelta({400, 300});
        background->SetAnchoredPosition({0, 0});
        item = Engine::UI::Testing::RectOf(
            Engine::GameObject::Create<Engine::UI::UiRect>("Cloud", background->GetTransform()));
        item->SetSizeDelta({40, 20});
        item->SetAnchoredPosition({0, 50});
        controller = root->AddComponent<ParallaxController>();
        controller->SetBackground(background);
    }

    // The reference points into the controller's vector, so it is good only until another item is
    // added.
    ParallaxItemConfigs& AddItem(float speed) {
        ParallaxItemConfigs config;
        config.rectTransform = item;
        config.speed = speed;
        config.extraMoveOffset = 10;
        return controller->Items().emplace_back(config);
    }

    Engine::UI::UiRect* background = nullptr;
    Engine::UI::UiRect* item = nullptr;
    ParallaxController* controller = nullptr;
};

TEST_F(ParallaxControllerTest, ANegativeSpeedWrapsFromTheLeftEdgeToTheRightEdge) {
    AddItem(-100);
    // One frame first, so that Start has run before the timed steps.
    StepFrame();
    // Leaves past -200 - 20 - 10 = -230 after 2.3 s, then jumps to 230.
    StepSeconds(2.2f);
    // About -220 after 2.2 s: outside the background but still short of the wrap point.
    EXPECT_LT(item->AnchoredPosition().x, -200);
    StepSeconds(0.2f);
    // At 2.4 s the item is some 0.1 s past the wrap, near 220.
    EXPECT_GT(item->AnchoredPosition().x, 200.0f);  // jumped to 230 and moved on
    EXPECT_LE(item->AnchoredPosition().x, 230.0f);
    EXPECT_FLOAT_EQ(item->AnchoredPosition().y, 50.0f);
}

TEST_F(ParallaxControllerTest, AStillItemNeverWraps) {
    AddItem(0);
    StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(item->AnchoredPosition().x, 0.0f);
}

TEST_F(ParallaxControllerTest, AVerticalItemWrapsFromTheTopToTheBottomAndKeepsItsColumn) {
    // The column of 30 differs from the default 0, so a wrap that reset the cross axis would show.
    // The randomizer stays at 0, which adds no spread.
    item->SetAnchoredPosition({30, 0});
    AddItem(100).isHorizontal = false;
    StepFrame();
    // Leaves past 150 + 10 + 10 = 170 after 1.7 s, then jumps to -170.
    StepSeconds(1.6f);
    // Near 160 after 1.6 s, between the top edge and the wrap point.
    EXPECT_GT(item->AnchoredPosition().y, 150.0f);
    StepSeconds(0.2f);
    // Near -160 after 1.8 s.
    EXPECT_GE(item->AnchoredPosition().y, -170.0f);  // jumped to -170 and moved on
    EXPECT_LT(item->AnchoredPosition().y, -150.0f);
    EXPECT_FLOAT_EQ(item->AnchoredPosition().x, 30.0f);
}

}  // namespace
}  // namespace UI::Common
