/*
 * Steps frames through the marker's wobble and samples its angle, covering the full swing, the
 * rest, stopping, replaying and disabling. The widgets share one set of timings: swings of 0.1 s
 * to 20 degrees and a rest of 1 s.
 */
#include "ui/widgets/NotifierWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiRect.h"

namespace UI::Widgets {
namespace {

class NotifierWidgetTest : public Engine::Testing::EngineTest {
protected:
    NotifierWidget* Build(bool autoPlay) {
        // Awake bakes the angle and times into the sequence, so the fields must be set before it
        // runs; the build scope stays open until the return for that.
        Engine::Lifecycle::BuildScope build;
        auto* widget =
            Engine::GameObject::Create<Engine::UI::UiRect>("Notifier")->AddComponent<NotifierWidget>();
        widget->rotationAngle = 20.0f;
        widget->duration = 0.1f;
        widget->loopDelay = 1.0f;
        widget->autoPlayOnEnable = autoPlay;
        return widget;
    }
    static float Angle(const NotifierWidget& widget) {
        float z = widget.GetTransform()->LocalRotation().EulerAngles().z;
        // Maps the upper half of the circle to negative angles, so 340 reads as -20 and the two
        // sides can be compared by sign.
        return z > 180.0f ? z - 360.0f : z;
    }
};

TEST_F(NotifierWidgetTest, TheWobbleSwingsToBothSidesThenRestsUpright) {
    NotifierWidget* widget = Build(false);
    StepFrames(10);
    EXPECT_FLOAT_EQ(Angle(*widget), 0.0f);  // built paused
    widget->Play();
    float highest = 0.0f;
    float lowest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {  // five swings of 0.1 s
        StepFrame();
        highest = std::max(highest, Angle(*widget));
        lowest = std::min(lowest, Angle(*widget));
    }
    // The limits stay below the full 20 degrees because a frame need not fall exactly on a peak.
    EXPECT_GT(highest, 15.0f);
    EXPECT_LT(lowest, -15.0f);
    // Thirty frames made up the 0.5 s of swings, so thirty more end near 1.0 s, before the rest is
    // over at 1.5 s.
    StepFrames(30);  // resting
    EXPECT_NEAR(Angle(*widget), 0.0f, 0.01f);
}

TEST_F(NotifierWidgetTest, AStopRightAfterPlayPausesAndSquaresTheMarkerAndTheNextPlayStartsAfresh) {
    NotifierWidget* widget = Build(true);  // plays when enabled
    EXPECT_TRUE(widget->IsPlaying());
    StepFrames(4);
    ASSERT_GT(std::abs(Angle(*widget)), 1.0f);
    widget->Stop();
    EXPECT_FALSE(widget->IsPlaying());
    EXPECT_TRUE(Engine::Quaternion::Approximately(widget->GetTransform()->LocalRotation(),
                                                  Engine::Quaternion::Identity()));
    // Further frames show that the paused sequence no longer writes the rotation.
    StepFrames(10);
    EXPECT_FLOAT_EQ(Angle(*widget), 0.0f);
    widget->Play();
    // Three frames are about half of the first swing, so the angle must lie strictly between 0 and
    // 20. A sequence resumed from where it stopped could not be told apart by the flag alone.
    StepFrames(3);
    const float early = Angle(*widget);
    EXPECT_GT(early, 0.0f);  // the first swing, towards +angle, again
    EXPECT_LT(early, 20.0f);
    widget->GetGameObject()->SetActive(false);  // disabling stops it
    EXPECT_FALSE(widget->IsPlaying());
    EXPECT_FLOAT_EQ(Angle(*widget), 0.0f);
}

}  // namespace
}  // namespace UI::Widgets
