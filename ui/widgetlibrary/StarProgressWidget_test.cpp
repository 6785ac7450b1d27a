/*
 * Checks the star row without animations, with the fill alone, and with the pop before the fill.
 * Build registers a template that sets the switches and short durations, creates the widget and
 * counts its OnPlayFinished events in finished. The tests then step through time and compare the
 * fills, written as one character per star, at moments between the start and end of single tweens.
 */
#include "ui/widgetlibrary/StarProgressWidget.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/AdvancedImage.h"
#include "ui/widgetlibrary/ProgressWidgetTemplates.h"

namespace UI::Widgets {
namespace {

class StarProgressWidgetTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ProgressWidgetTemplates::Register();
    }

    // Built with the animations switched before creation, as a screen's template sets them.
    StarProgressWidget* Build(bool start, bool fill) {
        Engine::Templates::Register("TestStars", [start, fill] {
            Engine::GameObject* root =
                Engine::Templates::Instantiate(ProgressWidgetTemplates::StarProgressWidgetName);
            auto* widget = root->GetComponent<StarProgressWidget>();
            // Reset reads this switch when Awake calls it, so it must be set while the object is
            // being built; otherwise the stars would not begin faded out.
            widget->useStartAnimation = start;
            widget->useFillAnimation = fill;
            widget->startAnimItemDuration = 0.2f;
            widget->fillAnimItemDuration = 0.5f;
            return root;
        });
        widget = Engine::Templates::Instantiate<StarProgressWidget>("TestStars");
        // Added before the first Play, because a play without animation raises the event inside
        // the call.
        widget->OnPlayFinished.Add(this, "finished", [this] { ++finished; });
        return widget;
    }
    // "1" filled, "0" empty, anything between as "~".
    std::string Fills() const {
        std::string fills;
        for (const StarItem& star : widget->starItems) {
            const float amount = star.fillImage->FillAmount();
            // The exact comparison is meant: a star counts as full or empty only at precisely 1 or
            // 0.
            fills += amount == 1.0f ? '1' : (amount == 0.0f ? '0' : '~');
        }
        return fills;
    }
    float Alpha(int star) const { return widget->starItems[static_cast<size_t>(star)].canvasGroup->Alpha(); }

    StarProgressWidget* widget = nullptr;
    int finished = 0;
};

TEST_F(StarProgressWidgetTest, WithoutAnimationsPlayFillsAtOnceAndACountAboveTheStarsFillsThemAll) {
    Build(false, false);
    widget->Play(2);
    EXPECT_EQ(Fills(), "110");
    EXPECT_EQ(finished, 1);
    widget->Play(5);
    EXPECT_EQ(widget->FilledStarCount(), 3);
    EXPECT_EQ(Fills(), "111");
    widget->SetStarsFilledInstant(1);
    EXPECT_EQ(Fills(), "100");
    widget->Reset();
    EXPECT_EQ(Fills(), "000");
    EXPECT_EQ(Alpha(0), 1.0f);  // no start animation: the stars stay visible
}

TEST_F(StarProgressWidgetTest, TheFillAnimationFillsOneStarAfterAnotherAndNoStarFinishesAtOnce) {
    Build(false, true);
    widget->Play(0);
    // A count of 0 starts no tween, so the event comes before any time has passed.
    EXPECT_EQ(finished, 1);
    widget->Play(2);
    StepSeconds(0.3f);
    // The first star is 0.3 s into its 0.5 s, and the second waits until 0.5 s.
    EXPECT_EQ(Fills(), "~00");
    StepSeconds(0.5f);
    // At 0.8 s the first star is done and the second is 0.3 s into its own fill.
    EXPECT_EQ(Fills(), "1~0");
    EXPECT_EQ(finished, 1);
    StepSeconds(0.3f);
    EXPECT_EQ(Fills(), "110");
    // The second fill ends at 1.0 s, so at 1.1 s the event has come once more, after that of
    // Play(0).
    EXPECT_EQ(finished, 2);
}

TEST_F(StarProgressWidgetTest, TheStarsPopInOneAfterAnotherBeforeTheyFill) {
    Build(true, true);
    EXPECT_EQ(Alpha(0), 0.0f);  // hidden until they pop in
    widget->Play(1);
    StepSeconds(0.1f);
    // Half of the first pop's 0.2 s is over, while the third star does not begin before 0.4 s.
    EXPECT_GT(Alpha(0), 0.0f);
    EXPECT_EQ(Alpha(2), 0.0f);
    const Engine::UI::UiRect& first = *widget->starItems[0].parentTransform;
    EXPECT_GT(first.LocalScale().x, 1.0f);
    StepSeconds(0.55f);  // the third star's pop ends at 0.6 s
    EXPECT_EQ(Alpha(2), 1.0f);
    EXPECT_FLOAT_EQ(first.LocalScale().x, 1.0f);
    EXPECT_TRUE(Engine::Quaternion::Approximately(first.LocalRotation(), Engine::Quaternion::Identity()));
    // The end of the pops only starts the fill; the event waits for that too.
    EXPECT_EQ(finished, 0);
    // One star fills in 0.5 s, so this step covers the rest of the play.
    StepSeconds(0.6f);
    EXPECT_EQ(Fills(), "100");
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace UI::Widgets
