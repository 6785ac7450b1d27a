/*
 * Checks how the scaler turns screen sizes into a factor and passes it to the root rect. The
 * fixture starts with the screen equal to the 1080 x 1920 reference, so the factor begins at 1,
 * and match 0.5 gives both sides equal weight. Tests then change the screen through Platform,
 * which drives the scaler by its event, and read the factor at once; rect sizes and resize notices
 * are read after a refresh or a frame step.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

class ResizeCounter : public UiBehaviour {
public:
    int resized = 0;

private:
    void OnRectResized() override { ++resized; }
};

class CanvasScalerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::SetScreenSize(1080, 1920);
        // Created with a UiRect as its transform, which makes the cast below valid and gives the
        // scaler something to scale.
        object = GameObject::Create<UiRect>("Canvas");
        root = static_cast<UiRect*>(object->GetTransform());
        scaler = object->AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetMatchWidthOrHeight(0.5f);
    }

    GameObject* object = nullptr;
    UiRect* root = nullptr;
    CanvasScaler* scaler = nullptr;
};

}  // namespace

// Reference 1080 x 1920, match 0.5: the factor is the geometric mean of the width and height ratios.
TEST_F(CanvasScalerTest, FactorFollowsTheScreenAndTheRootRectIsTheScreenOverIt) {
    struct Case {
        int width, height;
        float factor;
    };
    // With match 0.5 the factor is the square root of the two ratios multiplied: 1125 / 1080 =
    // 1.0417 and 2436 / 1920 = 1.2688 multiply to 1.3216, whose root is 1.1496.
    const std::vector<Case> cases = {
        {1080, 1920, 1.0f}, {540, 960, 0.5f}, {2160, 3840, 2.0f},
        {2160, 960, 1.0f},  // twice as wide, half as high
        {1080, 960, 0.70710678f}, {1440, 2560, 1.33333333f}, {1125, 2436, 1.149615f},
    };
    for (const Case& c : cases) {
        Platform::SetScreenSize(c.width, c.height);
        UiRect::RefreshAll();
        EXPECT_NEAR(scaler->ScaleFactor(), c.factor, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(root->ScaleFactor(), c.factor, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(root->Rect().width, static_cast<float>(c.width) / c.factor, 1e-2f) << c.width;
        EXPECT_NEAR(root->Rect().height, static_cast<float>(c.height) / c.factor, 1e-2f) << c.height;
    }
}

TEST_F(CanvasScalerTest, MatchPicksWidthOrHeightAndIsClamped) {
    Platform::SetScreenSize(2160, 960);
    // This screen has a width ratio of 2 and a height ratio of 0.5, so match 0 gives 2 and match 1
    // gives 0.5; -3 and 7 must behave like those two ends.
    const std::vector<std::pair<float, float>> cases = {{0.0f, 2.0f}, {1.0f, 0.5f}, {-3.0f, 2.0f}, {7.0f, 0.5f}};
    for (const auto& [match, factor] : cases) {
        scaler->SetMatchWidthOrHeight(match);
        EXPECT_NEAR(root->ScaleFactor(), factor, 1e-5f) << match;
    }
}

TEST_F(CanvasScalerTest, AScreenChangeRaisesTheNoticeAndResizesTheRoot) {
    auto* counter = object->AddComponent<ResizeCounter>();
    int changes = 0;
    Subscription subscription = Platform::ScreenSizeChanged().Subscribe([&](int, int) { ++changes; });
    // Lets the resize from the set-up pass first, so that the count reset below starts from a
    // settled layout.
    StepFrame();
    counter->resized = 0;
    Platform::SetScreenSize(540, 960);
    EXPECT_EQ(changes, 1);
    StepFrame();
    EXPECT_EQ(counter->resized, 0) << "same size in canvas units: 1080 x 1920 at factor 0.5";
    // Here the factor is about 0.707 and the root becomes roughly 1527 x 1358 units, a real change
    // of size and so one notice.
    Platform::SetScreenSize(1080, 960);
    StepFrame();
    EXPECT_EQ(counter->resized, 1);
    EXPECT_EQ(changes, 2);
}

TEST_F(CanvasScalerTest, ABadReferenceResolutionIsRefused) {
    scaler->SetReferenceResolution({0, 1920});
    scaler->SetReferenceResolution({1080, -1});
    // Both refused values must leave the resolution from the fixture in place, not just part of
    // it.
    EXPECT_EQ(scaler->ReferenceResolution(), (Vector2{1080, 1920}));
    EXPECT_TRUE(log.Contains("reference resolution (0, 1920) of 'Canvas' is not positive"));
}

TEST_F(CanvasScalerTest, ADisabledScalerNoLongerFollowsTheScreen) {
    scaler->SetEnabled(false);
    Platform::SetScreenSize(540, 960);
    EXPECT_FLOAT_EQ(root->ScaleFactor(), 1.0f);
    // No further screen change follows, so the 0.5 must come from enabling itself.
    scaler->SetEnabled(true);
    EXPECT_FLOAT_EQ(root->ScaleFactor(), 0.5f);
}

}  // namespace Engine::UI
