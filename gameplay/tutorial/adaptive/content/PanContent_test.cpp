/*
 * Builds the real overlay, activates the drag hint's object and samples the hand at chosen moments
 * of its strokes. Times are measured in scaled time from the activation, so shownAt must be set
 * right after the object becomes active. The test ends by deactivating the object and checking
 * that the hand stays put.
 */
#include "gameplay/tutorial/adaptive/content/PanContent.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "gameplay/tutorial/TutorialPanelController.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::Content {
namespace {

// The drag tutorial's hand as the overlay builds it.
class PanContentTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        overlay = TutorialPanelController::BuildForScene(nullptr);
        object = overlay->adaptiveContent.at(AdaptiveTutorialType::Pan).Get();
        pan = object->GetComponent<PanContent>();
        hand = pan->handImage->Rect();
    }

    // Steps frames until `seconds` have passed since the hand was shown.
    void StepTo(float seconds) {
        while (Engine::Time::ScaledTime() - shownAt < seconds) StepFrame();
    }
    float Angle() const {
        const float z = hand->LocalEulerAngles().z;
        // Euler angles can be read back as 0 to 360, so a turn of -35 degrees may come back as
        // 325; 325 - 360 gives -35 again.
        return z > 180.0f ? z - 360.0f : z;
    }

    TutorialPanelController* overlay = nullptr;
    Engine::GameObject* object = nullptr;
    PanContent* pan = nullptr;
    Engine::UI::UiRect* hand = nullptr;
    float shownAt = 0.0f;
};

TEST_F(PanContentTest, TheHandStrokesRightAndLeftInTurnWhileItsObjectIsActive) {
    EXPECT_FALSE(pan->IsAnimating()) << "built inactive";
    object->SetActive(true);
    shownAt = Engine::Time::ScaledTime();
    EXPECT_TRUE(pan->IsAnimating());
    StepTo(0.05f);
    EXPECT_EQ(hand->AnchoredPosition(), (Engine::Vector2{0.0f, PanContent::StartY}));
    EXPECT_GT(hand->LocalScale().x, 1.1f) << "growing in from 1.2";
    EXPECT_FLOAT_EQ(pan->handImage->Color().a, 1.0f);

    struct Stroke {
        float x;
        float degrees;
    };
    // A stroke: 0.66 s growing, 0.5 s swiping with the turn, 0.15 s fading.
    constexpr float kStroke = 0.66f + 0.5f + 0.15f;
    // Strokes follow one another without a gap, so they begin at 0, 1.31 and 2.62 s. The sequence
    // holds only two strokes, so the third proves that it loops.
    float start = 0.0f;
    for (const Stroke stroke : {Stroke{150.0f, -35.0f}, Stroke{-150.0f, 35.0f}, Stroke{150.0f, -35.0f}}) {
        SCOPED_TRACE(stroke.x);
        // Half-way through the swipe. The product is positive when the hand is on the stroke's own
        // side, so one check serves both directions.
        StepTo(start + 0.66f + 0.25f);
        EXPECT_GT(hand->AnchoredPosition().x * stroke.x, 0.0f) << "swiping";
        // Just after the swipe, when position and turn are final and the next reset is still more
        // than 0.1 s away.
        StepTo(start + 0.66f + 0.5f + 0.02f);
        EXPECT_NEAR(hand->AnchoredPosition().x, stroke.x, 1.0f);
        EXPECT_NEAR(Angle(), stroke.degrees, 1.0f);
        EXPECT_NEAR(hand->LocalScale().x, 1.0f, 1e-3f);
        // By now 0.12 s of the 0.15 s fade have run. The 0.03 s left over keep an overshooting
        // frame from reaching the next reset, which makes the hand opaque again.
        StepTo(start + kStroke - 0.03f);
        EXPECT_LT(pan->handImage->Color().a, 0.3f) << "fading out";
        start += kStroke;
    }

    object->SetActive(false);
    EXPECT_FALSE(pan->IsAnimating());
    const Engine::Vector2 stopped = hand->AnchoredPosition();
    StepSeconds(1.0f);
    EXPECT_EQ(hand->AnchoredPosition(), stopped);
}

}  // namespace
}  // namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::Content
