/*
 * Builds a bar with a fill image and a label from a template and checks fill, label, tint and
 * finish event through the public calls. The template reads startFill and timed when it is
 * instantiated, so a test sets them before Build. Build also attaches the counter behind the
 * finished checks.
 */
#include "ui/widgetlibrary/GenericProgressBar.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Widgets {
namespace {

using Engine::UI::UiRect;

constexpr const char* kBar = "TestGenericProgressBar";

class GenericProgressBarTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Captures the fixture, not the values, so changes made after SetUp still reach the bar.
        Engine::Templates::Register(kBar, [this] {
            Engine::GameObject* root = Engine::GameObject::Create<UiRect>(kBar);
            auto* image = Engine::GameObject::Create<UiRect>("Fill", root->GetTransform())
                              ->AddComponent<::UI::Common::AdvancedImage>();
            // The bar's Awake takes its starting value from this amount.
            image->SetFillAmount(startFill);
            auto* bar = root->AddComponent<GenericProgressBar>();
            bar->fillImage = image;
            bar->progressText = Engine::GameObject::Create<UiRect>("Text", root->GetTransform())
                                    ->AddComponent<Engine::UI::TextLabel>();
            bar->useTimedFill = timed;
            // Half a unit per second: a frame of 0.1 s moves the fill by 0.05.
            bar->timedFillSpeed = 0.5f;
            return root;
        });
    }

    GenericProgressBar* Build() {
        bar = Engine::Templates::Instantiate<GenericProgressBar>(kBar);
        bar->OnTimedFillFinished.Add(this, "finished", [this] { ++finished; });
        return bar;
    }
    std::string Label() const { return bar->progressText->Text(); }

    float startFill = 0.25f;
    bool timed = false;
    GenericProgressBar* bar = nullptr;
    int finished = 0;
};

TEST_F(GenericProgressBarTest, TheLabelShowsTheWholePercentOrTheCallersTextAndTheCurrentValueChangesNothing) {
    Build();
    EXPECT_EQ(Label(), "25%");  // refreshed with the image's own amount when created
    bar->SetFill(0.299f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.299f);
    // The percentage is cut, not rounded: 29.9 shows as 29.
    EXPECT_EQ(Label(), "29%");
    bar->SetFill(0.299f, false, "3/10");
    EXPECT_EQ(Label(), "29%");  // the same value keeps the old label
    bar->SetFill(0.5f, false, "5/10");
    EXPECT_EQ(Label(), "5/10");
    // Clamped to 1, and the missing text drops the "5/10" of the call before.
    bar->SetFill(2.0f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    EXPECT_EQ(Label(), "100%");
    bar->SetFill(-1.0f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
}

TEST_F(GenericProgressBarTest, TheDynamicColourBlendsFromTheStartColourToTheEndColourByTheValue) {
    Build();
    // Colouring can be switched on after Build because Refresh reads these fields each time it
    // runs.
    bar->useDynamicColoring = true;
    bar->startDynamicColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    bar->endDynamicColor = Engine::Color(0.0f, 1.0f, 0.0f, 0.5f);
    bar->SetFill(0.75f);
    const Engine::Color tint = bar->fillImage->Color();
    // Red is 1 + (0 - 1) * 0.75 = 0.25, and alpha is blended in the same way as the colour
    // channels.
    EXPECT_FLOAT_EQ(tint.r, 0.25f);
    EXPECT_FLOAT_EQ(tint.g, 0.75f);
    EXPECT_FLOAT_EQ(tint.b, 0.0f);
    EXPECT_FLOAT_EQ(tint.a, 0.625f);
}

TEST_F(GenericProgressBarTest, ATimedFillMovesAtItsSpeedAndStopsExactlyAtTheTargetRaisingTheEventOnce) {
    startFill = 0.9f;
    timed = true;
    Build();
    SetFrameStep(0.1f);
    bar->SetFill(0.6f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.9f);  // the value is reached over time
    StepFrame();
    // One frame down from 0.9 at 0.5 per second: 0.9 - 0.05.
    EXPECT_NEAR(bar->FillAmount(), 0.85f, 1e-5f);
    EXPECT_EQ(Label(), "85%");
    // The whole way of 0.3 takes six steps of 0.05. One has run, so five remain and the sixth
    // leaves room for float rounding.
    StepFrames(6);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.6f);
    EXPECT_EQ(finished, 1);
    // Further frames at the target must neither move the fill nor raise the event again.
    StepFrames(10);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.6f);
    EXPECT_EQ(finished, 1);
}

TEST_F(GenericProgressBarTest, AnInstantFillAfterATimedOneLeavesTheBarThereForTheFramesAfter) {
    timed = true;
    Build();
    // From 0.25 to 1 takes 1.5 s at this speed, so the fill is meant to be still under way after
    // three frames.
    bar->SetFill(1.0f);
    StepFrames(3);
    // The instant call moves the target too; otherwise later frames would pull the bar back
    // towards 1.
    bar->SetFill(0.1f, true);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f);
    StepFrames(30);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f);
    // Neither the abandoned fill nor the instant one counts as an arrival.
    EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace UI::Widgets
