/*
 * Checks how a scroll view moves its content when dragged, released, flung, stopped or placed by
 * normalized position. The fixture builds one vertical view whose content starts at its top end,
 * and the tests drive it either through queued touches or by setting position and velocity
 * directly. Nothing moves until frames are stepped, so each test steps them before it reads the
 * result. Positions are compared as the content's anchored y, which grows as the content is
 * dragged up.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/TouchScreen.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiTestTree.h"

namespace Engine::UI {

namespace {

using UI::Testing::MakeBox;
using UI::Testing::MakeCanvas;
using UI::Testing::RectOf;

// A 200 x 200 view at (100, 100) on an 800 x 600 screen; its content is 600 high, shown at its top.
class ScrollViewTest : public Engine::Testing::EngineTest {
protected:
    // The content's bottom lies at -400 and it is 600 high, so its top meets the view's top at
    // 200. That leaves 600 - 200 = 400 units of travel: y is -400 at the top end and 0 at the
    // bottom end.
    void SetUp() override {
        EngineTest::SetUp();
        Platform::SetScreenSize(800, 600);
        Canvas* canvas = MakeCanvas("Canvas");
        GameObject* view = MakeBox("View", canvas->GetTransform(), {100, 100, 200, 200});
        content = RectOf(MakeBox("Content", view->GetTransform(), {0, -400, 200, 600}));
        scroll = view->AddComponent<ScrollView>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        StepFrame();
    }

    // A drag of the view's centre: first past the threshold (10 px at 160 dpi) to begin, then by dy
    // pixels in `frames` moves, the finger kept down.
    void DragBy(float dy, int frames) {
        Platform::Device().screenDpi = 160;
        // The threshold move goes the same way as dy. The later moves are measured from this
        // point, so the content follows dy alone and not dy plus 10.
        const Vector2 begun{200, 200 + std::copysign(10.0f, dy)};
        TouchScreen::Begin(0, {200, 200});
        TouchScreen::Move(0, begun);
        for (int i = 1; i <= frames; ++i)
            TouchScreen::Move(0, begun + Vector2{0, dy * static_cast<float>(i) / static_cast<float>(frames)});
        // One frame for each queued touch event: the begin, the threshold move and the `frames`
        // moves.
        StepFrames(frames + 2);
    }
    void Release() {
        TouchScreen::End(0);
        StepFrame();
    }
    float ContentY() const { return content->AnchoredPosition().y; }

    UiRect* content = nullptr;
    ScrollView* scroll = nullptr;
};

}  // namespace

TEST_F(ScrollViewTest, AFlungContentGlidesWithFallingSpeedAndStops) {
    std::vector<float> positions;
    scroll->OnValueChanged().Add([&](Vector2 normalized) { positions.push_back(normalized.y); });
    const float start = ContentY();
    DragBy(100, 5);
    Release();
    const float released = ContentY();
    EXPECT_GT(released, start + 99);
    const float speed = scroll->Velocity().y;
    // 100 px in five moves is 20 px a frame, or 1200 px/s at 60 frames a second. Closing 10/60 of
    // the gap five times gives 1200 x (1 - (5/6)^5), about 718, so 600 leaves room for the decay
    // in the release frame.
    EXPECT_GT(speed, 600) << "following 1200 px/s at 10 per second for five frames";
    StepFrame();
    EXPECT_GT(ContentY(), released);
    EXPECT_LT(scroll->Velocity().y, speed);
    StepSeconds(5);
    // Decay alone would leave about 700 x 0.135^5 = 0.03 units per second, so exact zero needs the
    // remainder to be cut off.
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
    const float rest = ContentY();
    const size_t events = positions.size();
    StepSeconds(1);
    EXPECT_EQ(ContentY(), rest) << "stopped";
    EXPECT_EQ(positions.size(), events) << "no value change at rest";
    ASSERT_FALSE(positions.empty());
    EXPECT_FLOAT_EQ(positions.back(), scroll->NormalizedPosition().y);
    EXPECT_LT(positions.back(), 1.0f);
}

TEST_F(ScrollViewTest, InertiaFollowsTheDecelerationRateAndAStopEndsIt) {
    scroll->SetVelocity({0, 1000});
    scroll->SetDecelerationRate(0.5f);
    SetFrameStep(0.5f);
    StepFrame();
    // Half a second at a rate of 0.5 leaves 0.5^0.5 = 0.7071 of the velocity.
    EXPECT_NEAR(scroll->Velocity().y, 1000 * 0.70710678f, 0.01f);
    scroll->StopMovement();
    const float at = ContentY();
    StepFrame();
    EXPECT_EQ(ContentY(), at);
    scroll->SetDecelerationRate(1.5f);
    // The refused rate leaves the earlier one in place and logs a single error.
    EXPECT_EQ(scroll->DecelerationRate(), 0.5f);
    EXPECT_EQ(log.Count(LogChannel::Error), 1u);
}

// Dragged 100 px past the top end of a 200 high view the rubber band holds the content at
// (1 - 1 / (100 x 0.55 / 200 + 1)) x 200 = 43.14 past it.
TEST_F(ScrollViewTest, PastAnEndTheMovementTypeDecidesAndTheElasticEndReturns) {
    struct Case {
        ScrollView::MovementType movement;
        float whileDragged;
        float afterRelease;
    };
    const float start = ContentY();
    const std::vector<Case> cases = {
        {ScrollView::MovementType::Elastic, -43.137f, 0},
        {ScrollView::MovementType::Clamped, 0, 0},
        {ScrollView::MovementType::Unrestricted, -100, -100},
    };
    for (const Case& c : cases) {
        // Each case starts from the top end again, since the unrestricted one leaves the content
        // 100 px away.
        content->SetAnchoredPosition({0, start});
        scroll->SetMovement(c.movement);
        // Without inertia the release adds no glide, so the unrestricted content must stay at
        // exactly the dragged -100.
        scroll->SetInertia(false);
        StepFrame();
        DragBy(-100, 4);
        EXPECT_NEAR(ContentY() - start, c.whileDragged, 0.01f) << static_cast<int>(c.movement);
        Release();
        StepSeconds(2);
        EXPECT_NEAR(ContentY() - start, c.afterRelease, 0.05f) << static_cast<int>(c.movement);
    }
}

TEST_F(ScrollViewTest, TheElasticSpringTakesAboutTheElasticity) {
    // Placed at -450, 50 past the top end, with no drag, so the spring alone moves it.
    content->SetAnchoredPosition({0, ContentY() - 50});
    SetFrameStep(0.01f);
    // Ten frames of 0.01 s make up one default elasticity of 0.1 s.
    StepSeconds(0.1f);
    EXPECT_GT(ContentY(), -450.0f + 25.0f) << "most of the way after one elasticity";
    EXPECT_LT(ContentY(), -400.5f);
    StepSeconds(1.9f);
    EXPECT_NEAR(ContentY(), -400, 0.05f) << "back within a few";
}

TEST_F(ScrollViewTest, TheNormalizedPositionReadsAndPlacesTheContent) {
    EXPECT_EQ(scroll->NormalizedPosition(), (Vector2{0, 1}));
    scroll->SetNormalizedPosition({0, 0.25f});
    // 0.25 of the 400 units of travel, counted from the bottom end at 0, puts the content at -100.
    EXPECT_FLOAT_EQ(ContentY(), -100);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.25f);
    EXPECT_TRUE(scroll->CanScroll(1));
    EXPECT_FALSE(scroll->CanScroll(0)) << "horizontal is off";
}

}  // namespace Engine::UI
