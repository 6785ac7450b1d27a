/*
 * Presses real toggles and checks the lit stars, the reported ratings and the timing of the pops.
 * The fixture builds five stars, each with a check image, and records what the widget's three
 * events report. Tests that measure time fix the frame step at 0.025 s, so a number of frames
 * gives an exact moment; the others look at the state right after a press or let two seconds pass
 * to prove that nothing more happens.
 */
#include "ui/widgets/StarRatingWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "ui/toggles/CustomToggle.h"

namespace UI::Widgets {
namespace {

using Engine::UI::UiRect;

constexpr int kStars = 5;

class StarRatingWidgetTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        {
            // The inner block closes the build scope before the listeners are added. The widget's
            // Awake subscribes to the stars it finds in its list, so the list must be filled by
            // the time it runs.
            Engine::Lifecycle::BuildScope build;
            Engine::GameObject* root = Engine::GameObject::Create<UiRect>("StarRating");
            widget = root->AddComponent<StarRatingWidget>();
            for (int i = 0; i < kStars; ++i) {
                Engine::GameObject* star =
                    Engine::GameObject::Create<UiRect>("Star" + std::to_string(i), root->GetTransform());
                auto* control = star->AddComponent<Engine::UI::Toggle>();
                control->SetGraphic(Engine::GameObject::Create<UiRect>("Check", star->GetTransform())
                                        ->AddComponent<Engine::UI::Image>());
                auto* custom = star->AddComponent<Toggles::CustomToggle>();
                custom->toggle = control;
                widget->stars.emplace_back(custom);
                toggles.push_back(control);
            }
        }
        widget->OnRatingChanged.Add(this, "rating", [this](int rating) { ratings.push_back(rating); });
        widget->OnRatingAnimStart.Add(this, "start", [this] { ++starts; });
        widget->OnRatingAnimFinish.Add(this, "finish",
                                       [this] { finishes.push_back(Engine::Time::RealtimeSinceStartup()); });
    }

    // A tap on the star: the toggle flips and tells its listeners.
    void Press(int star) {
        // Flips the toggle rather than calling the widget, so the subscriptions made in Awake are
        // tested as well.
        toggles[static_cast<size_t>(star)]->SetIsOn(!toggles[static_cast<size_t>(star)]->IsOn());
    }
    // One character per star, '*' for on and '.' for off: a rating of 3 reads "***..".
    std::string Lit() const {
        std::string lit;
        for (const Engine::UI::Toggle* toggle : toggles) lit += toggle->IsOn() ? '*' : '.';
        return lit;
    }
    float CheckScale(int star) const {
        return toggles[static_cast<size_t>(star)]->Graphic()->GetTransform()->LocalScale().x;
    }

    StarRatingWidget* widget = nullptr;
    std::vector<Engine::UI::Toggle*> toggles;
    std::vector<int> ratings;
    int starts = 0;
    // The real time of each finish, so that both their number and their moment can be checked.
    std::vector<float> finishes;
};

TEST_F(StarRatingWidgetTest,
       TheThirdStarFromNothingPopsThreeStarsInTurnAndFinishesHalfASecondAfterTheLastPop) {
    SetFrameStep(0.025f);
    Press(2);
    EXPECT_EQ(Lit(), "***..");
    // Three toggles were switched on but only one rating came out: lighting a star from code must
    // not count as another press.
    EXPECT_EQ(ratings, std::vector<int>{3});
    EXPECT_EQ(starts, 1);
    StepFrames(2);  // 0.05 s: the first pop runs, the second (0.075 s) and third (0.15 s) wait
    EXPECT_GT(CheckScale(0), 0.0f);
    EXPECT_EQ(CheckScale(1), 0.0f);
    EXPECT_EQ(CheckScale(2), 0.0f);
    StepFrames(2);  // 0.1 s
    EXPECT_GT(CheckScale(1), 0.0f);
    EXPECT_EQ(CheckScale(2), 0.0f);
    StepFrames(12);  // 0.4 s: the third pop ended at 0.3 s
    EXPECT_FLOAT_EQ(CheckScale(2), 1.0f);
    EXPECT_TRUE(finishes.empty());
    StepFrames(20);  // 0.9 s
    ASSERT_EQ(finishes.size(), 1u);
    // The third pop ends at 0.3 s and the wait adds 0.5 s. The tolerance is a little more than one
    // frame of 0.025 s.
    EXPECT_NEAR(finishes[0], 0.8f, 0.03f);
}

TEST_F(StarRatingWidgetTest, TheFinishWaitsRealTimeWhateverTheTimeScale) {
    SetFrameStep(0.025f);
    Engine::Time::SetTimeScale(0.5f);
    Press(0);  // one pop of 0.15 scaled seconds: 0.3 real seconds, then 0.5 real seconds
    // 40 frames are 1 s of real time. If the wait followed the time scale, the finish would come
    // at 0.3 + 1.0 = 1.3 s and the list would still be empty.
    StepFrames(40);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_NEAR(finishes[0], 0.8f, 0.03f);
}

TEST_F(StarRatingWidgetTest, StarsWithoutACheckGraphicFinishAtOnce) {
    for (Engine::UI::Toggle* toggle : toggles) toggle->SetGraphic(nullptr);
    Press(2);
    EXPECT_EQ(Lit(), "***..");
    EXPECT_EQ(starts, 1);
    // With no check to scale, no pop is created and the finish is raised within the press itself,
    // before any frame runs.
    EXPECT_EQ(finishes.size(), 1u);
    // The extra two seconds show that no second, delayed finish follows.
    StepSeconds(2.0f);
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(StarRatingWidgetTest, ThePressedTopStarClearsTheRatingAndALowerStarDimsTheOnesAbove) {
    Press(3);
    EXPECT_EQ(Lit(), "****.");
    // Star 1 was lit, so the press switches its toggle off and the widget has to light it again.
    Press(1);
    EXPECT_EQ(Lit(), "**...");
    EXPECT_EQ(starts, 1);  // lowering pops nothing
    // Star 1 is now the top one, so the same press clears the rating instead.
    Press(1);
    EXPECT_EQ(Lit(), ".....");
    EXPECT_EQ(ratings, (std::vector<int>{4, 2, -1}));
    EXPECT_EQ(widget->CurrentIndex(), -1);
    Press(4);
    EXPECT_EQ(Lit(), "*****");
    // Three frames leave the pops unfinished, so Reset has running tweens to stop.
    StepFrames(3);
    widget->Reset();
    EXPECT_EQ(Lit(), ".....");
    StepSeconds(2.0f);
    for (int i = 0; i < kStars; ++i) EXPECT_EQ(CheckScale(i), 0.0f);  // the pops were stopped
    EXPECT_TRUE(finishes.empty());
}

}  // namespace
}  // namespace UI::Widgets
