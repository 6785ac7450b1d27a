/*
 * Checks a stage row as a whole: layout, the pass sequence of knob, bar and next stage, refused
 * calls, and the reuse of items when the row gets shorter. The fixture registers the library's
 * templates plus a knob template with test sprites, and creates the widget from them. Row
 * condenses the state of the knobs and bars into a short string, while Passes moves time on and
 * reports how many callbacks have arrived so far.
 */
#include "ui/widgetlibrary/StageProgressWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/AdvancedImage.h"
#include "ui/widgetlibrary/ProgressWidgetTemplates.h"
#include "ui/widgetlibrary/StageProgressWidgetFillBar.h"
#include "ui/widgetlibrary/StageProgressWidgetKnob.h"

namespace UI::Widgets {
namespace {

std::shared_ptr<Engine::Sprite> Named(const char* name) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    return sprite;
}

constexpr const char* kTestKnob = "TestStageKnob";

class StageProgressWidgetTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ProgressWidgetTemplates::Register();
        // A screen's knobs carry its sprites: the copies come from its own template.
        Engine::Templates::Register(kTestKnob, [this] {
            // Starts from the library's knob and only adds sprites, so the copies keep the
            // standard layout.
            auto* knob = Engine::Templates::Instantiate<StageProgressWidgetKnob>(
                ProgressWidgetTemplates::StageKnobName);
            GiveSprites(*knob);
            return knob->GetGameObject();
        });
        widget = Engine::Templates::Instantiate<StageProgressWidget>(
            ProgressWidgetTemplates::StageProgressWidgetName);
        // Has to be set before Initialize, which makes the further knobs from the template named
        // here.
        widget->knobTemplate = kTestKnob;
        // The sample knob comes with the widget and not from kTestKnob, so it needs the sprites
        // separately; without them IsActive could not recognise it as active.
        GiveSprites(*widget->knobSample);
    }

    void GiveSprites(StageProgressWidgetKnob& knob) const {
        knob.standardBackgroundSprite = standard;
        knob.activeBackgroundSprite = active;
    }
    // The cast is unchecked: the item's transform must be a UiRect.
    static float X(const Engine::Component& item) {
        return static_cast<const Engine::UI::UiRect*>(item.GetTransform())->AnchoredPosition().x;
    }
    // Compares exactly with 1, so a check mark still fading or shrinking does not count as
    // checked.
    static bool Checked(const StageProgressWidgetKnob& knob) {
        const ::UI::Common::AdvancedImage& check = *knob.checkImage;
        return check.GetGameObject()->ActiveSelf() && check.Color().a == 1.0f &&
               check.GetTransform()->LocalScale().x == 1.0f;
    }
    // Compares the sprite pointers, not their names; standard and active are two separate objects.
    bool IsActive(const StageProgressWidgetKnob& knob) const {
        return knob.backgroundImage->Sprite() == active;
    }
    // Per knob: "c" checked, "A" active, "-" neither; per bar: "#" filled, "." empty.
    std::string Row() const {
        std::string row;
        for (int i = 0; i < widget->TotalItemCount(); ++i) {
            const StageProgressWidgetKnob& knob = *widget->Knob(i);
            // A knob that is both checked and active gives "C", the state of a stage just passed.
            // So "c#A.-" reads: first stage passed, bar full, second active, bar not full, third
            // still to come.
            row += Checked(knob) ? (IsActive(knob) ? "C" : "c") : (IsActive(knob) ? "A" : "-");
            // There is one bar fewer than knobs, so the last knob adds no bar character. A partly
            // filled bar also shows as ".".
            if (i + 1 < widget->TotalItemCount()) row += widget->FillBar(i)->FillAmount() == 1.0f ? "#" : ".";
        }
        return row;
    }
    int Passes(float seconds) {
        // Time moves first and the total is read afterwards. The result counts the passes since
        // the test began, not just those of this step.
        StepSeconds(seconds);
        return passes;
    }

    std::shared_ptr<Engine::Sprite> standard = Named("Standard");
    std::shared_ptr<Engine::Sprite> active = Named("Active");
    StageProgressWidget* widget = nullptr;
    int passes = 0;
};

TEST_F(StageProgressWidgetTest, ARowOfThreeIsCentredAndEachPassChecksTheKnobFillsTheBarAndMovesOn) {
    // Three stages with index 1 active: stage 0 starts out checked and the bar after it full.
    widget->Initialize(3, 1);
    ASSERT_EQ(widget->KnobCount(), 3);
    ASSERT_EQ(widget->FillBarCount(), 2);
    EXPECT_EQ(Row(), "c#A.-");
    // Knobs 60 wide, 100 apart: 160 from centre to centre; the bars between them, 110 long.
    EXPECT_FLOAT_EQ(X(*widget->Knob(0)), -160.0f);
    EXPECT_FLOAT_EQ(X(*widget->Knob(1)), 0.0f);
    EXPECT_FLOAT_EQ(X(*widget->Knob(2)), 160.0f);
    // The first bar is centred between knobs at -160 and 0. At a length of 110 across a gap of 100
    // it reaches 5 under the knob on each side, which is why the drawing order below matters.
    EXPECT_FLOAT_EQ(X(*widget->FillBar(0)), -80.0f);
    EXPECT_FLOAT_EQ(X(*widget->FillBar(1)), 80.0f);
    EXPECT_FLOAT_EQ(static_cast<const Engine::UI::UiRect*>(widget->FillBar(1)->GetTransform())->SizeDelta().x,
                    110.0f);
    // The bars are drawn behind the knobs.
    EXPECT_LT(widget->FillBar(1)->GetTransform()->GetSiblingIndex(),
              widget->Knob(0)->GetTransform()->GetSiblingIndex());

    widget->PlayStagePassAnimation([this] { ++passes; });
    StepFrame();
    const ::UI::Common::AdvancedImage& check = *widget->Knob(1)->checkImage;
    EXPECT_GT(check.GetTransform()->LocalScale().x, 1.0f);  // dropping in from scale 3
    EXPECT_LT(check.Color().a, 1.0f);
    // By now the knob's part is over and the bar's is under way: the check mark is complete, the
    // bar is partly filled and the callback is still due.
    EXPECT_EQ(Passes(0.4f), 0);
    EXPECT_TRUE(Checked(*widget->Knob(1)));
    EXPECT_GT(widget->FillBar(1)->FillAmount(), 0.0f);
    EXPECT_LT(widget->FillBar(1)->FillAmount(), 1.0f);
    // The callback comes once the bar is full, and by then the active index has moved from 1 to 2.
    EXPECT_EQ(Passes(0.6f), 1);
    EXPECT_EQ(widget->ActiveItemIndex(), 2);
    EXPECT_EQ(Row(), "c#C#A");  // the passed knob keeps its background until the row is set up again

    // The last knob has no bar after it: checked, no fill, and it stays the active one.
    widget->PlayStagePassAnimation([this] { ++passes; });
    // The total goes from 1 to 2 after 0.4 s, a time that was too short for the earlier pass with
    // its bar.
    EXPECT_EQ(Passes(0.4f), 2);
    EXPECT_EQ(widget->ActiveItemIndex(), 2);
    EXPECT_EQ(Row(), "c#C#C");
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

TEST_F(StageProgressWidgetTest, ASecondPassWhileOneRunsIsRefusedAndTheFirstStillFinishesOnce) {
    widget->Initialize(2, 0);
    int second = 0;
    widget->PlayStagePassAnimation([this] { ++passes; });
    // Started before any frame has run, so the first pass is still active and this callback must
    // be dropped.
    widget->PlayStagePassAnimation([&second] { ++second; });
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, StageProgressWidget::PassRunningError));
    EXPECT_EQ(Passes(1.0f), 1);
    EXPECT_EQ(second, 0);
    // Only one stage was passed: a second pass would have checked the last knob too and given
    // "C#C".
    EXPECT_EQ(Row(), "C#A");
}

TEST_F(StageProgressWidgetTest, WithEveryStagePassedAPassLogsAnErrorAndCallsBackAtOnce) {
    widget->Initialize(3, 7);  // clamped to 3: no active knob
    EXPECT_EQ(widget->ActiveItemIndex(), 3);
    EXPECT_EQ(Row(), "c#c#c");
    widget->PlayStagePassAnimation([this] { ++passes; });
    // No time has been stepped yet, so the callback ran inside the call itself.
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, StageProgressWidget::NoActiveKnobError));
    EXPECT_FALSE(widget->IsStagePassAnimationActive());
    // The total stays at 1: nothing was left running that could call back a second time.
    EXPECT_EQ(Passes(1.0f), 1);
}

TEST_F(StageProgressWidgetTest, AStageCountOfZeroIsRefusedWithItsErrorAndChangesNothing) {
    widget->Initialize(2, 1);
    widget->Initialize(0, 0);
    // The overload taking icons gets its count from the array, so an empty array is refused like a
    // count of 0. Together the two calls log two errors.
    widget->Initialize(std::vector<std::shared_ptr<Engine::Sprite>>{}, 0);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, StageProgressWidget::ItemCountError));
    // The row of the first call is still in place, with its count, check mark and active stage.
    EXPECT_EQ(widget->TotalItemCount(), 2);
    EXPECT_EQ(Row(), "c#A");
}

TEST_F(StageProgressWidgetTest, AnUnknownItemTemplateStopsTheRowShortWithAnErrorLine) {
    widget->knobTemplate = "NoSuchKnob";
    widget->Initialize(3, 0);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "no template \"NoSuchKnob\""));
    // The one knob left shows that the first does not depend on knobTemplate. The bars do not use
    // that name either, so both are made.
    EXPECT_EQ(widget->KnobCount(), 1);
    EXPECT_EQ(widget->FillBarCount(), 2);
}

TEST_F(StageProgressWidgetTest, AShorterRowHidesTheItemsItDoesNotUseAndIconsComeFromTheArray) {
    widget->Initialize(4, 0);
    // The array's length sets the row to two stages, and its null entry stands for a stage without
    // an icon.
    widget->Initialize({Named("A"), nullptr}, 0);
    // KnobCount includes the hidden knobs of the longer row, whereas TotalItemCount covers only
    // the stages in use.
    EXPECT_EQ(widget->KnobCount(), 4);
    EXPECT_TRUE(widget->Knob(1)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(widget->Knob(2)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(widget->FillBar(1)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(widget->Knob(0)->iconImage->Sprite()->name, "A");
    EXPECT_FALSE(widget->Knob(1)->iconImage->GetGameObject()->ActiveSelf());
    // The positions are worked out again for two knobs: 160 apart and centred on 0, they stand at
    // -80 and 80 with the bar at 0.
    EXPECT_FLOAT_EQ(X(*widget->Knob(0)), -80.0f);
    EXPECT_FLOAT_EQ(X(*widget->FillBar(0)), 0.0f);
}

}  // namespace
}  // namespace UI::Widgets
