/*
 * Drives a TargetWidget through the two map signals and reads back its label, completed view and
 * object state. The fixture builds one Zibbet widget under the test window and initializes it but
 * does not call Prepare, so both signals have to reach the widget outside its per-level listeners.
 * MapInitialized sets the total and resets the finds, TargetCountUpdated then moves the found
 * count, and stepped time plays the completed view's pop.
 */
#include "gameplay/ui/widgets/TargetWidget.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/containers/InsertionOrderedMap.h"
#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "gameplay/signals/MapSignals.h"
#include "gameplay/ui/widgets/WidgetTestFixture.h"

namespace UI::Widgets {

namespace {

using GameSystem::RevovaZevuvi::ObjectType;
using Vantor::Utils::Signals;
using Counts = ::Common::InsertionOrderedMap<ObjectType, int32_t>;

// The Zibbet widget with the found colour (0.2, 0.4, 0.6): "336699".
class TargetWidgetTest : public GameSystem::RevovaZevuvi::UI::Testing::WidgetTest {
protected:
    // The base SetUp goes first because it makes the window the widget is built under.
    void SetUp() override {
        WidgetTest::SetUp();
        widget = TargetWidget::Build(window, ObjectType::Zibbet, Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
        widget->Initialize(::UI::ScreenId::GameplayWindow);
    }

    // Takes the counts by value, so a test can dispatch the same map again for a next level.
    static void MapInitialized(Counts counts) {
        Signals::Get<GameSystem::Gameplay::MapInitialized>().Dispatch(std::make_shared<const Counts>(std::move(counts)));
    }
    // The count is the total found so far, not an increment: 2 followed by 3 reads as 3 of 3.
    static void Found(ObjectType type, int32_t count) {
        Signals::Get<GameSystem::Gameplay::TargetCountUpdated>().Dispatch(type, count);
    }
    std::string Text() const { return widget->targetCountText->Text(); }
    bool CountShown() const { return widget->targetCountText->GetGameObject()->ActiveSelf(); }
    bool CompletedShown() const { return widget->completedView->ActiveSelf(); }
    float CompletedScale() const { return widget->completedView->GetTransform()->LocalScale().x; }

    TargetWidget* widget = nullptr;
};

TEST_F(TargetWidgetTest, CountsTheFindsInTheFoundColourAndShowsTheCompletedViewOnce) {
    Counts counts;
    counts[ObjectType::Cat] = 2;
    counts[ObjectType::Zibbet] = 3;
    MapInitialized(counts);
    EXPECT_EQ(widget->Name(), "TargetWidget_Zibbet");
    EXPECT_TRUE(widget->IsTargetExist());
    EXPECT_EQ(widget->TargetCount(), 3);
    // Each channel is scaled to a byte and written in hex: 0.2 * 255 = 51 = 33, 0.4 gives 102 = 66
    // and 0.6 gives 153 = 99.
    EXPECT_EQ(Text(), "<color=#336699>0</color>/3");
    EXPECT_TRUE(CountShown());
    EXPECT_FALSE(CompletedShown());

    // Cat reaches its own total of 2 here, which must not complete the Zibbet widget.
    Found(ObjectType::Cat, 2);
    Found(ObjectType::Zibbet, 2);
    EXPECT_EQ(Text(), "<color=#336699>2</color>/3") << "only its own type";
    EXPECT_FALSE(CompletedShown());

    Found(ObjectType::Zibbet, 3);
    EXPECT_EQ(Text(), "<color=#336699>3</color>/3");
    EXPECT_FALSE(CountShown());
    EXPECT_TRUE(CompletedShown());
    // The pop starts from zero within the dispatch, before any frame has run.
    EXPECT_EQ(CompletedScale(), 0.0f);
    StepSeconds(0.1f);
    const float growing = CompletedScale();
    EXPECT_GT(growing, 0.0f);
    // Repeats the final count in mid-pop. A restart would put the scale back to 0, and one frame
    // could not bring it past the value reached after 0.1 s.
    Found(ObjectType::Zibbet, 3);
    StepFrame();
    EXPECT_GT(CompletedScale(), growing) << "not started again";
    // 0.1 s, one frame and 0.25 s add up to more than the 0.3 s of CompletedPopSeconds.
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(CompletedScale(), 1.0f);

    // The next level's map puts the count back.
    MapInitialized(counts);
    EXPECT_EQ(Text(), "<color=#336699>0</color>/3");
    EXPECT_TRUE(CountShown());
    EXPECT_FALSE(CompletedShown());
}

TEST_F(TargetWidgetTest, AWidgetOfATypeTheLevelLacksStaysHidden) {
    struct Case {
        const char* name;
        int32_t zibbets;  // 0: none in the map
        bool shown;
    };
    const Case cases[] = {{"absent", 0, false}, {"present", 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Counts counts;
        counts[ObjectType::Dog] = 1;
        if (c.zibbets > 0) counts[ObjectType::Zibbet] = c.zibbets;
        MapInitialized(counts);
        EXPECT_EQ(widget->TargetCount(), c.zibbets);
        // The object is first put in the opposite state, so the check passes only if Open, and
        // later Show, really sets it.
        widget->GetGameObject()->SetActive(!c.shown);
        widget->Open();
        EXPECT_EQ(widget->GetGameObject()->ActiveSelf(), c.shown);
        widget->GetGameObject()->SetActive(!c.shown);
        widget->Show();
        EXPECT_EQ(widget->GetGameObject()->ActiveSelf(), c.shown);
    }
}

}  // namespace

}  // namespace UI::Widgets
