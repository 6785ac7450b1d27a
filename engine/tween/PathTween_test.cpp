#include "engine/tween/PathTween.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/tween/TweenTestFixture.h"
#include "engine/tween/Tweens.h"

namespace Engine {

namespace {
class PathTweenTest : public TweenTestFixture {
protected:
    Vector3 position;
    Tweens::Vector3Getter Get() {
        return [this] { return position; };
    }
    Tweens::Vector3Setter Set() {
        return [this](Vector3 p) { position = p; };
    }
};
}  // namespace

TEST_F(PathTweenTest, StartsWhereTheValueIsAndKeepsAnEvenSpeed) {
    position = {0, 0, 0};
    Tweens::Path(Get(), Set(), {{1, 0, 0}, {4, 0, 0}}, 2.0f).SetEase(Ease::Linear);
    position = {-4, 0, 0};  // moved before the start: the path begins here
    Step(1.0f);
    EXPECT_NEAR(position.x, 0.0f, 1e-3f);
    Step(1.0f);
    EXPECT_EQ(position, Vector3(4, 0, 0));

    // Speed-based along the path's length (two units of a straight path at 4 per second).
    position = {0, 0, 0};
    Tween bySpeed = Tweens::Path(Get(), Set(), {{2, 0, 0}}, 4.0f, 5).SetSpeedBased().SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_NEAR(position.x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(bySpeed.Duration(), 0.5f);

    LogCapture capture;
    Tweens::Path(Get(), Set(), {{1, 1, 1}}, 1.0f, 0);
    EXPECT_TRUE(capture.Contains(LogChannel::Error, "at least 1 sample"));
}

TEST_F(PathTweenTest, JumpsHopAlongTheWay) {
    position = {0, 0, 0};
    Tween jump = Tweens::Jump(Get(), Set(), {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_FLOAT_EQ(position.x, 1.0f);
    EXPECT_FLOAT_EQ(position.y, 2.0f);  // top of the first hop
    Step(0.25f);
    EXPECT_FLOAT_EQ(position.x, 2.0f);
    EXPECT_NEAR(position.y, 0.0f, 1e-6f);  // landed between the hops
    Step(0.5f);
    EXPECT_EQ(position, Vector3(4, 0, 0));
    EXPECT_FALSE(jump.IsActive());
}

}  // namespace Engine
