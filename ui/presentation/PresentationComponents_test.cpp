/*
 * Tests three small components: the orientation lock, the wheel pointer's haptic tick and the rect
 * follower. Each test puts the component on a fresh object, drives it through device values,
 * raised contacts or stepped frames, and reads the effect from the engine's rotation state, the
 * recorded haptic calls or the transform.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/haptics/HapticHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/Contacts2D.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenRotation.h"
#include "engine/services/HapticsService.h"
#include "engine/testing/EngineTest.h"
#include "ui/presentation/OrientationManager.h"
#include "ui/presentation/RectTransformFollower.h"
#include "ui/presentation/WheelSelector.h"

namespace UI::Presentation {
namespace {

using Engine::AutoRotationFlags;
using Engine::ScreenOrientation;
using Engine::ScreenRotation;

class PresentationComponentsTest : public Engine::Testing::EngineTest {};

TEST_F(PresentationComponentsTest, TheOrientationIsLockedToPortraitOnPhonesAndFreeOnTablets) {
    const struct {
        float dpi;
        bool tablet;
    } cases[] = {
        {420.0f, false},  // a 5.2 inch diagonal
        {240.0f, true},   // 9.2 inches
        {0.0f, false},    // the screen cannot tell: a phone, not the distance fallback's 13.8 inches
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        // Undoes the portrait lock of the case before. On a tablet the component leaves the
        // orientation alone, so the second case would otherwise still read Portrait.
        ScreenRotation::SetOrientation(ScreenOrientation::AutoRotation);
        // The pixels stay the same in all three cases; only the dpi decides the diagonal.
        Engine::Platform::Device().screenWidth = 1080;
        Engine::Platform::Device().screenHeight = 1920;
        Engine::Platform::Device().screenDpi = c.dpi;
        EXPECT_EQ(OrientationManager::IsTablet(), c.tablet);
        // The lock is set in Awake, so adding the component is enough and no frame is stepped.
        Engine::GameObject::Create("Orientation")->AddComponent<OrientationManager>();
        EXPECT_EQ(ScreenRotation::AutoRotation(), (AutoRotationFlags{true, true, c.tablet, c.tablet}));
        EXPECT_EQ(ScreenRotation::Orientation(),
                  c.tablet ? ScreenOrientation::AutoRotation : ScreenOrientation::Portrait);
    }
}

TEST_F(PresentationComponentsTest, TheWheelPointerTicksOncePerContact) {
    ::Common::HapticHelper::Init();
    // Drops whatever was recorded so far, so that only the contacts below are counted.
    Engine::HapticsService::Instance().ClearCalls();
    Engine::GameObject* pointer = Engine::GameObject::Create("Pointer");
    pointer->AddComponent<WheelSelector>();
    Engine::GameObject* peg = Engine::GameObject::Create("Peg");
    // The same peg twice: a repeated contact ticks again.
    for (int i = 0; i < 2; ++i) Engine::Contacts2D::RaiseCollisionEnter(*pointer, {.gameObject = peg});
    // Reads the calls anew at each use and keeps only the emphasis ones, so other kinds don't
    // disturb the count.
    const auto ticks = [] {
        std::vector<Engine::HapticsCall> found;
        for (const Engine::HapticsCall& call : Engine::HapticsService::Instance().Calls())
            if (call.kind == Engine::HapticsCallKind::PlayEmphasis) found.push_back(call);
        return found;
    };
    ASSERT_EQ(ticks().size(), 2u);
    // The amplitude reaches the service as its square root, about 0.63 for 0.4, while the
    // frequency stays 0.2.
    EXPECT_NEAR(ticks()[0].amplitude, std::sqrt(WheelSelector::kTickAmplitude), 1e-5f);
    EXPECT_NEAR(ticks()[0].frequency, WheelSelector::kTickFrequency, 1e-5f);

    pointer->GetComponent<WheelSelector>()->SetEnabled(false);
    // The contact is still raised, but the count must stay at 2.
    Engine::Contacts2D::RaiseCollisionEnter(*pointer, {.gameObject = peg});
    EXPECT_EQ(ticks().size(), 2u) << "a disabled pointer";
}

TEST_F(PresentationComponentsTest, AFollowerWithoutATargetOnlyChecksAndFollowsFromTheFrameAfterOneIsSet) {
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    target->GetTransform()->SetLocalPosition({10.0f, 20.0f, 0.0f});
    target->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    target->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    Engine::GameObject* object = Engine::GameObject::Create("Follower");
    auto* follower = object->AddComponent<RectTransformFollower>();
    follower->followPositionOffset = {1.0f, 2.0f, 0.0f};
    follower->followRotation = true;
    follower->followRotationOffset = {0.0f, 0.0f, 15.0f};
    follower->followScale = true;
    follower->followScaleOffset = {0.5f, 0.5f, 0.0f};
    // Awake found no target, so this frame's LateUpdate only checks again and the object stays at
    // the origin.
    StepFrame();
    EXPECT_FALSE(follower->IsValid());
    EXPECT_EQ(object->GetTransform()->Position(), Engine::Vector3{});

    follower->targetRectTransform = target->GetTransform();
    StepFrame();  // the check finds the target
    EXPECT_TRUE(follower->IsValid());
    EXPECT_EQ(object->GetTransform()->Position(), Engine::Vector3{});
    StepFrame();
    const Engine::Transform& followed = *object->GetTransform();
    // Target plus offset: 10 + 1 and 20 + 2 for the position, 30 + 15 degrees for the turn, 2 +
    // 0.5 for the scale. The z scale has an offset of 0 and stays 1.
    EXPECT_NEAR(followed.Position().x, 11.0f, 1e-4f);
    EXPECT_NEAR(followed.Position().y, 22.0f, 1e-4f);
    EXPECT_NEAR(followed.EulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(followed.LocalScale().x, 2.5f, 1e-5f);
    EXPECT_NEAR(followed.LocalScale().z, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace UI::Presentation
