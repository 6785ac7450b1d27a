/*
 * Shows a tutorial panel with three pages in simulated time and checks which pages are active at
 * chosen moments. With delays of 0.5, 0.5 and 1 second the pages are due 0.5, 1 and 2 seconds
 * after Show. One test follows a full schedule up to the close with its callback and haptic, the
 * other shows the panel again midway.
 */
#include "ui/popups/EventTutorialPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/haptics/HapticHelper.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/services/HapticsService.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiRect.h"
#include "ui/buttons/CustomButtonWithText.h"

namespace UI::Popups {
namespace {

// The constructor of EventTutorialPanel is protected, so creating one takes a derived class.
class TestTutorialPanel : public EventTutorialPanel {};

class EventTutorialPanelTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Lifecycle::BuildScope scope;
        Engine::GameObject* root = Engine::GameObject::Create<Engine::UI::UiRect>("Tutorial");
        panel = root->AddComponent<TestTutorialPanel>();
        panel->closeButton =
            Engine::GameObject::Create<Engine::UI::UiRect>("CloseButton", root->GetTransform())
                ->AddComponent<Buttons::CustomButtonWithText>();
        // A straight curve makes the scale easy to predict partway through a page's 0.2 s growth.
        panel->scaleAnimationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        const float delays[] = {0.5f, 0.5f, 1.0f};
        for (float delay : delays) {
            Engine::GameObject* page =
                Engine::GameObject::Create<Engine::UI::UiRect>("Page", root->GetTransform());
            pages.push_back(page);
            panel->eventTutorialAnimInfos.push_back({.panelToOpen = page, .duration = 0.2f, .delay = delay});
        }
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const Engine::GameObject* page : pages) shown.push_back(page->ActiveSelf());
        return shown;
    }

    TestTutorialPanel* panel = nullptr;
    std::vector<Engine::GameObject*> pages;
};

TEST_F(EventTutorialPanelTest, PagesPopInAfterTheRunningSumOfTheirDelaysAndTheCloseRunsTheCallbackOnce) {
    int closed = 0;
    panel->Show([&closed] { ++closed; });
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    StepSeconds(0.55f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    // At 0.55 s the first page is 0.05 s into its 0.2 s growth, so its scale is about 0.25.
    EXPECT_LT(pages[0]->GetTransform()->LocalScale().x, 0.5f) << "growing from 0";
    StepSeconds(0.5f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    EXPECT_FLOAT_EQ(pages[0]->GetTransform()->LocalScale().x, 1.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));

    ::Common::HapticHelper::Init();
    // Cleared so that the last call found below comes from the close.
    Engine::HapticsService::Instance().ClearCalls();
    panel->OnCloseButtonClicked();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    ASSERT_FALSE(Engine::HapticsService::Instance().Calls().empty());
    EXPECT_EQ(Engine::HapticsService::Instance().Calls().back().preset,
              static_cast<int>(::Common::HapticType::SoftImpact));
}

TEST_F(EventTutorialPanelTest, ShownAgainBeforeItsPagesCameItStartsTheScheduleOver) {
    panel->Show({});
    StepSeconds(0.3f);
    // Starting over at 0.3 s moves the first page from 0.5 s to 0.8 s.
    panel->Show({});
    StepSeconds(0.3f);
    // 0.6 s in all: past the first schedule's 0.5 s, but short of the new 0.8 s.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "the first schedule's page is cancelled";
    StepSeconds(0.3f);
    // 0.9 s in all, when only the first page of the new schedule is due.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace UI::Popups
