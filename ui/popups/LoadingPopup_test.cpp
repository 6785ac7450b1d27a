/*
 * Opens the loading popup twice in simulated time and follows the spinner's angle to see that a
 * single tween keeps turning it at one turn a second. Angles are folded into one turn, so the
 * expected values repeat as the spinner goes round.
 */
#include "ui/popups/LoadingPopup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/transitions/SimpleFadeTransition.h"

namespace UI::Popups {
namespace {

class LoadingPopupTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Lifecycle::BuildScope scope;
        Engine::GameObject* root = Engine::GameObject::Create<Engine::UI::UiRect>("LoadingPopup");
        popup = root->AddComponent<LoadingPopup>();
        spinner =
            Engine::GameObject::Create<Engine::UI::UiRect>("Circle", root->GetTransform())->GetTransform();
        popup->circle = spinner;
        // Its fades, as the template gives them: an opening while it fades out opens it again.
        auto* fadeOut = root->AddComponent<Vantor::UIFramework::SimpleFadeTransition>();
        fadeOut->SetFadeOut(true);
        popup->SetAnimOut(fadeOut);
        root->SetActive(false);
    }
    // The spinner's z angle, from 0 down to -360.
    float Angle() const {
        // The folding makes either sign read the same: 270 becomes -90, and so does -450.
        const float z = std::fmod(spinner->LocalEulerAngles().z, 360.0f);
        return z > 0.0f ? z - 360.0f : z;
    }

    LoadingPopup* popup = nullptr;
    Engine::Transform* spinner = nullptr;
};

TEST_F(LoadingPopupTest, OpenedTwiceItKeepsOneTweenTurningClockwiseOnceASecondUntilClosed) {
    popup->Show(nullptr);
    StepSeconds(0.25f);
    EXPECT_NEAR(Angle(), -90.0f, 3.0f);
    popup->Show(nullptr);
    // The second opening has to replace the first tween, not add one to it.
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 1);
    // A whole turn a second from wherever the spinner stood.
    StepSeconds(0.5f);
    EXPECT_NEAR(Angle(), -270.0f, 3.0f);
    StepSeconds(1.0f);
    // A whole second brings the spinner back to the same angle and shows that it goes on turning
    // after the first loop.
    EXPECT_NEAR(Angle(), -270.0f, 3.0f);
    StepSeconds(0.5f);
    // Half a turn on from -270 is -450, which folds to -90.
    EXPECT_NEAR(Angle(), -90.0f, 3.0f);

    popup->Hide(false);
    // The turning loops without end, so the count reaches zero only if closing kills it.
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 0);
}

}  // namespace
}  // namespace UI::Popups
