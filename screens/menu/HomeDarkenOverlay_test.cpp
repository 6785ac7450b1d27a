/*
 * Drives the overlay through its signals alone, as the menu does, and reads the result from the
 * canvas group. The fixture builds a faded-out overlay, and the test steps time through an
 * interrupted fade-in, a full fade-out and a full fade-in.
 */
#include "screens/menu/HomeDarkenOverlay.h"

#include <gtest/gtest.h>

#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Windows::MainMenu {
namespace {

using Vantor::Utils::Signals;

class HomeDarkenOverlayTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Lifecycle::BuildScope scope;
        Engine::GameObject* object = Engine::GameObject::Create("DarkenOverlay");
        group = object->AddComponent<Engine::UI::CanvasGroup>();
        // The group starts as a finished fade-out would leave it, so the first expectations can
        // pass only through the dispatched fade-in.
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        object->AddComponent<HomeDarkenOverlay>()->canvasGroup = group;
    }

    Engine::UI::CanvasGroup* group = nullptr;
};

TEST_F(HomeDarkenOverlayTest, AFadeTakesTouchesAtOnceAndLeavesThemTakenOnlyWhenFadedIn) {
    Signals::Get<::UI::Common::HomeDarkenOverlayFadeIn>().Dispatch(0.4f);
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_TRUE(group->Interactable());
    // 0.2 s of a 0.4 s fade: the alpha must lie strictly between the ends, whatever the easing.
    StepSeconds(0.2f);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);

    // Faded out half-way: the fade-in is dropped, the overlay still blocks while it fades.
    Signals::Get<::UI::Common::HomeDarkenOverlayFadeOut>().Dispatch(0.2f);
    EXPECT_TRUE(group->BlocksRaycasts());
    // 0.3 s outlasts the 0.2 s fade, so the completion callback has run and touches are released.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_FALSE(group->Interactable());

    Signals::Get<::UI::Common::HomeDarkenOverlayFadeIn>().Dispatch(0.2f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_TRUE(group->Interactable());
}

}  // namespace
}  // namespace UI::Windows::MainMenu
