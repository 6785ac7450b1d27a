/*
 * Builds a small tree of groups, holders and buttons under one controller and checks the delays
 * handed to the buttons. Build makes the tree and fills `buttons` in creation order; the recording
 * buttons keep each delay they receive, and Delays joins those lists so a test can compare them
 * with exact values.
 */
#include "screens/menu/FloatingButtonsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/buttons/CustomFloatingButton.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/testing/EngineTest.h"
#include "ui/animations/FloatingButtonContentAnimator.h"

namespace UI::Windows::MainMenu {
namespace {

// A floating button that records the delays its content animation was started with.
class RecordingFloatingButton : public Buttons::CustomFloatingButton {
public:
    void PlayContentAnimation(float delay) override { delays.push_back(delay); }
    std::vector<float> delays;
};

class FloatingButtonsControllerTest : public Engine::Testing::EngineTest {
protected:
    // Groups of buttons under one controller (an empty group stands for a child without buttons); the
    // first button's animator waits `loopWait` between loops, when given.
    Engine::GameObject* Build(const std::vector<int>& groups, float loopWait) {
        Engine::Lifecycle::BuildScope scope;
        Engine::GameObject* root = Engine::GameObject::Create("FloatingButtons");
        for (size_t g = 0; g < groups.size(); ++g) {
            Engine::GameObject* group =
                Engine::GameObject::Create("Group" + std::to_string(g), root->GetTransform());
            for (int b = 0; b < groups[g]; ++b) {
                // Nested one level down: a group holds every button under it.
                Engine::GameObject* holder = Engine::GameObject::Create("Holder", group->GetTransform());
                auto* button = Engine::GameObject::Create("Button", holder->GetTransform())
                                   ->AddComponent<RecordingFloatingButton>();
                // `buttons` is empty only until the first button is stored, so a single button
                // gets the animator, and it is the one whose loop wait the controller reads.
                if (loopWait > 0.0f && buttons.empty()) {
                    auto* animator = button->GetGameObject()
                                         ->AddComponent<CustomAnimation::FloatingButtonContentAnimator>();
                    animator->SetOverrideDefaultDuration(true);
                    animator->SetAnimationDuration(loopWait);
                    button->contentAnimator = animator;
                }
                buttons.push_back(button);
            }
        }
        // Added last: the controller's Awake collects what is already under the root.
        controller = root->AddComponent<FloatingButtonsController>();
        return root;
    }
    std::vector<float> Delays() const {
        std::vector<float> all;
        for (const auto* button : buttons)
            all.insert(all.end(), button->delays.begin(), button->delays.end());
        return all;
    }

    std::vector<RecordingFloatingButton*> buttons;
    FloatingButtonsController* controller = nullptr;
};

TEST_F(FloatingButtonsControllerTest, ButtonsStartHalfASecondApartAfterTheFirstOnesLoopWaitAtEachEnable) {
    // The wait of 4.0 plus 0.5 per button gives 4.5 and 5.0 in group 0 and 5.5 in group 2. The
    // empty group takes no slot.
    Engine::GameObject* root = Build({2, 0, 1}, 4.0f);
    ASSERT_EQ(controller->FloatingButtons().size(), 3u);
    EXPECT_EQ(controller->FloatingButtons()[0].size(), 2u);
    EXPECT_TRUE(controller->FloatingButtons()[1].empty());
    EXPECT_EQ(Delays(), (std::vector<float>{4.5f, 5.0f, 5.5f}));
    root->SetActive(false);
    root->SetActive(true);
    // Delays joins button by button, so the second enable shows up as pairs. It starts from 4.0
    // again instead of going on from 5.5.
    EXPECT_EQ(Delays(), (std::vector<float>{4.5f, 4.5f, 5.0f, 5.0f, 5.5f, 5.5f})) << "again, per button";
}

TEST_F(FloatingButtonsControllerTest, WithoutAnAnimatorOnTheFirstButtonTheStaggerStartsAtNothing) {
    Build({1, 1}, 0.0f);
    // The first button adds no wait, so the delays are 0 + 0.5 and 0.5 + 0.5.
    EXPECT_EQ(Delays(), (std::vector<float>{0.5f, 1.0f}));
}

}  // namespace
}  // namespace UI::Windows::MainMenu
