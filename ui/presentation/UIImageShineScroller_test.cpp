/*
 * Drives the shine scroller through its three ways to start: the mask-checked Initialize,
 * enabling, and enabling with a delay. Build makes the scene, and the tests step time and compare
 * position, alpha and width with values worked out from a 200 wide parent and a 40 wide image.
 */
#include "ui/presentation/UIImageShineScroller.h"

#include <gtest/gtest.h>

#include "core/delayedcall/MicroDelayedCallManager.h"
#include "core/logging/AppLog.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiRect.h"

namespace UI::Presentation {
namespace {

using Engine::UI::UiRect;

// A 200-unit wide parent, masked when asked, holding a 40 x 100 shine image; the scroller starts
// disabled so that each test starts it its own way.
class UIImageShineScrollerTest : public Engine::Testing::EngineTest {
protected:
    void Build(bool masked) {
        Engine::Lifecycle::BuildScope scope;
        // The delayed-start test needs this manager in the scene.
        Engine::GameObject::Create("DelayedCalls")
            ->AddComponent<Utils::MicroDelayedCall::MicroDelayedCallManager>();
        // A root rect stands for the screen.
        Engine::GameObject* screen = Engine::GameObject::Create<UiRect>("Screen");
        Engine::GameObject* parent = Engine::GameObject::Create<UiRect>("Button", screen->GetTransform());
        static_cast<UiRect*>(parent->GetTransform())->SetSizeDelta({200.0f, 100.0f});
        if (masked) parent->AddComponent<Engine::UI::RectMask>();
        Engine::GameObject* shine = Engine::GameObject::Create<UiRect>("Shine", parent->GetTransform());
        rect = static_cast<UiRect*>(shine->GetTransform());
        // Set before the scroller is added, because its Awake remembers the size it finds as the
        // one to restore.
        rect->SetSizeDelta({40.0f, 100.0f});
        image = shine->AddComponent<Engine::UI::Image>();
        scroller = shine->AddComponent<UIImageShineScroller>();
        scroller->SetEnabled(false);
        scroller->scrollDuration = 1.0f;
        scroller->restartInterval = 0.5f;
        scroller->isFadeInOut = true;
        scroller->isScaleInOut = true;
    }

    UiRect* rect = nullptr;
    Engine::UI::Image* image = nullptr;
    UIImageShineScroller* scroller = nullptr;
};

TEST_F(UIImageShineScrollerTest, WithoutAMaskAboveItWarnsAndStaysStill) {
    ::Common::AppLog::SetLogLevel(::Common::LogLevel::Warning, true);
    Build(false);
    // Called directly, since enabling the scroller would skip the mask check.
    scroller->Initialize();
    EXPECT_TRUE(log.Contains("Parent Object is Missing A Mask!"));
    EXPECT_FALSE(scroller->IsScrolling());
}

TEST_F(UIImageShineScrollerTest, ItSweepsPastBothEdgesFadingInAndWideningThenWaitsAndStartsOver) {
    Build(true);
    scroller->SetEnabled(true);
    ASSERT_TRUE(scroller->IsScrolling());
    // No frame has run yet: the start itself clears the alpha and halves the width from 40 to 20.
    EXPECT_FLOAT_EQ(image->Color().a, 0.0f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 20.0f);
    StepFrame();
    EXPECT_NEAR(rect->AnchoredPosition().x, -110.0f, 10.0f);  // one frame along
    // Past the 1 s sweep but inside the 0.5 s wait, so the image rests at its end, 100 + 10.
    StepSeconds(1.05f);
    EXPECT_NEAR(rect->AnchoredPosition().x, 110.0f, 1e-3f);
    EXPECT_NEAR(image->Color().a, 1.0f, 1e-3f);
    EXPECT_NEAR(rect->SizeDelta().x, 30.0f, 1e-3f);  // 20 x 1.5
    StepSeconds(0.5f);                               // the interval, then the next sweep from the start
    // The next sweep is only a few hundredths of a second old. At 220 units a second it has barely
    // left -110.
    EXPECT_LT(rect->AnchoredPosition().x, -70.0f);

    scroller->SetEnabled(false);
    EXPECT_FALSE(scroller->IsScrolling());
    // The image was made at the origin, so that is where disabling puts it back.
    EXPECT_EQ(rect->AnchoredPosition(), Engine::Vector2{});
}

TEST_F(UIImageShineScrollerTest, ADelayedStartWaitsItsDelayAndADisableCancelsIt) {
    Build(true);
    scroller->isDelayedStart = true;
    scroller->delayStartDuration = 0.5f;
    scroller->SetEnabled(true);
    // Short of the 0.5 s delay, so the call is still pending when the scroller is disabled.
    StepSeconds(0.3f);
    EXPECT_FALSE(scroller->IsScrolling());
    scroller->SetEnabled(false);
    // Now 0.8 s after enabling, beyond the moment the cancelled call was due.
    StepSeconds(0.5f);
    EXPECT_FALSE(scroller->IsScrolling()) << "cancelled";
    scroller->SetEnabled(true);
    // Enabling again begins a full new delay, and 0.6 s outlasts it.
    StepSeconds(0.6f);
    EXPECT_TRUE(scroller->IsScrolling());
}

}  // namespace
}  // namespace UI::Presentation
