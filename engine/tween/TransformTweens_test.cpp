/*
 * Tweens run on a child whose parent sits at x = 10, so its world and local positions differ by a
 * known offset. Each test starts tweens, moves the clock with Step and reads the transform back,
 * mostly half-way, where linear easing makes the expected value a plain average. Blocks within a
 * test build on each other: the end state of one tween is the start of the next, so changing one
 * step shifts the numbers after it.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/tween/TweenTestFixture.h"
#include "engine/tween/Tweens.h"

namespace Engine {

namespace {
class TransformTweensTest : public TweenTestFixture {
protected:
    void SetUp() override {
        TweenTestFixture::SetUp();
        parent = GameObject::Create("Parent")->GetTransform();
        child = GameObject::Create("Child", parent)->GetTransform();
        parent->SetPosition({10, 0, 0});
    }

    Transform* parent = nullptr;
    Transform* child = nullptr;
};
}  // namespace

TEST_F(TransformTweensTest, MovesInWorldOrLocalSpaceAndByAxis) {
    // The child starts at world (10, 0, 0), so half-way to (20, 4, 0) is (15, 2, 0).
    TransformTweens::Move(*child, {20, 4, 0}, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_TRUE(Vector3::Approximately(child->Position(), {15, 2, 0}));
    Step(0.5f);

    // World (20, 4, 0) is local (10, 4, 0). Two tweens share the position here, so each must write
    // its own axis alone for the half-way point to be (5, 2, 0).
    TransformTweens::MoveX(*child, 0.0f, 1.0f, TweenSpace::Local).SetEase(Ease::Linear);
    TransformTweens::MoveY(*child, 0.0f, 1.0f, TweenSpace::Local).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_TRUE(Vector3::Approximately(child->LocalPosition(), {5, 2, 0}));
    Step(0.5f);

    // With one jump of height 1 the peak falls half-way, at x = 1 and y = 1.
    TransformTweens::Jump(*child, {2, 0, 0}, 1.0f, 1, 1.0f, TweenSpace::Local).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_TRUE(Vector3::Approximately(child->LocalPosition(), {1, 1, 0}));
    Step(0.5f);

    TransformTweens::MovePath(*child, {{2, 2, 0}, {2, 4, 0}}, 1.0f, 10, TweenSpace::Local)
        .SetEase(Ease::Linear);
    Step(1.0f);
    EXPECT_TRUE(Vector3::Approximately(child->LocalPosition(), {2, 4, 0}));
    EXPECT_TRUE(Vector3::Approximately(child->Position(), {12, 4, 0}));
}

TEST_F(TransformTweensTest, ScalesAndRotations) {
    // Linear half-way values: 1 to 2 gives 1.5, and 1 to 3 gives 2 on the y axis alone.
    TransformTweens::Scale(*child, 2.0f, 1.0f).SetEase(Ease::Linear);
    TransformTweens::ScaleY(*parent, 3.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(child->LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(parent->LocalScale(), Vector3(1, 2, 1));
    Step(0.5f);

    // Scale from 0: applied at once, then grows back to the scale it had.
    TransformTweens::Scale(*child, 0.0f, 1.0f).SetEase(Ease::Linear).FromGivenValue();
    EXPECT_EQ(child->LocalScale(), Vector3::Zero());
    Step(1.0f);
    // The first tween of this test left the scale at 2, which is what the tween from 0 runs back
    // to.
    EXPECT_EQ(child->LocalScale(), Vector3(2, 2, 2));

    struct Case {
        RotateMode mode;
        float halfway;  // z read back half-way from 0 to 270 degrees
    };
    // The shortest way to 270 is 90 degrees backwards, so half-way is -45, read back as 315. Going
    // through the angles passes 135 instead.
    for (const Case& c : {Case{RotateMode::Shortest, 315.0f}, Case{RotateMode::ThroughAngles, 135.0f}}) {
        child->SetLocalEulerAngles({0, 0, 0});
        TransformTweens::RotateZ(*child, 270.0f, 1.0f, c.mode, TweenSpace::Local).SetEase(Ease::Linear);
        Step(0.5f);
        EXPECT_NEAR(child->LocalEulerAngles().z, c.halfway, 1e-2f);
        Step(0.5f);
        EXPECT_NEAR(child->LocalEulerAngles().z, 270.0f, 1e-2f);
    }

    // A spinner: one full clockwise turn per second, for ever.
    child->SetLocalEulerAngles({0, 0, 0});
    Tween spin = TransformTweens::RotateZ(*child, -360.0f, 1.0f, RotateMode::ThroughAngles, TweenSpace::Local)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopMode::Incremental);
    // Five quarter-second steps make 1.25 turns, or -450 degrees, which reads back as 270.
    Step(0.25f, 5);
    EXPECT_NEAR(child->LocalEulerAngles().z, 270.0f, 1e-2f);
    EXPECT_TRUE(spin.IsActive());
}

TEST_F(TransformTweensTest, PunchAndShakeComeBackAndKillByTarget) {
    Tween punch = TransformTweens::PunchScale(*child, {0.2f, 0.2f, 0.2f}, 0.3f, 10, 1.0f);
    TransformTweens::ShakeRotation(*child, {0, 0, 15}, 0.2f, 60, 90.0f);
    TransformTweens::ShakePosition(*parent, {5, 5, 5}, 0.3f, 10, 90.0f);
    Step(0.05f);
    EXPECT_NE(child->LocalScale(), Vector3::One());
    EXPECT_NE(parent->LocalPosition(), Vector3(10, 0, 0));

    // The punch and the rotation shake count as the child's; the parent's shake has another target
    // and runs on.
    EXPECT_EQ(TweenManager::Instance().KillByTarget(child), 2);
    EXPECT_FALSE(punch.IsActive());
    // Both tweens were cut off before their end, yet the scale and rotation they disturbed are put
    // back.
    EXPECT_EQ(child->LocalScale(), Vector3::One());
    EXPECT_NEAR(child->LocalEulerAngles().z, 0.0f, 1e-3f);
    // Together with the first 0.05 seconds this reaches the shake's 0.3, so it completes and
    // auto-kill leaves nothing active.
    Step(0.25f);
    EXPECT_TRUE(Vector3::Approximately(parent->LocalPosition(), {10, 0, 0}));
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TransformTweensTest, ATweenDiesWithItsObjectWithoutTouchingIt) {
    int callbacks = 0;
    Tween move = TransformTweens::Move(*child, {0, 9, 0}, 1.0f).OnKill([&] { ++callbacks; });
    TweenSequence sequence = Tweens::Sequence();
    sequence.Then(TransformTweens::Scale(*child, 3.0f, 1.0f))
        .Then(TransformTweens::Scale(*parent, 3.0f, 1.0f));
    Step(0.25f);
    DestroyImmediate(child->GetGameObject());
    Step(0.25f);  // the nested scale of the dead child is skipped; the sequence goes on
    EXPECT_FALSE(move.IsActive());
    // A broken link kills silently: OnKill must not run, since it could reach the destroyed
    // object.
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(sequence.IsActive());
    // The sequence is now at 1.5 of its 2 seconds, half-way through the parent's scale. It must
    // still be running here, or the link check below would prove nothing.
    Step(1.0f);
    EXPECT_NE(parent->LocalScale(), Vector3::One());

    // A sequence linked to an object goes with it.
    sequence.LinkTo(*parent->GetGameObject());
    DestroyImmediate(parent->GetGameObject());
    // Destroying the object does not kill the sequence by itself; the link is looked at when the
    // tweens next advance.
    Step(0.1f);
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace Engine
