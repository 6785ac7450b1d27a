/*
 * Checks that the template names in the visual settings lead to complete rockets, and that the UI
 * rocket's turn depends on frame time as intended. The fixture registers the templates before each
 * test, because both tests instantiate them by name.
 */
#include "gameplay/rockets/RocketTemplates.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/rockets/ComboRocketItem.h"
#include "gameplay/rockets/RocketItem.h"
#include "gameplay/rockets/RocketUIItem.h"
#include "gameplay/settings/GameResources.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

namespace {

class RocketTemplatesTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the templates are registered into an engine that is
        // ready.
        EngineTest::SetUp();
        RocketTemplates::Register();
    }
};

// T is the concrete rocket type, so a name bound to another rocket's builder fails the null check.
template <class T>
void ExpectRocketTemplate(const std::string& name) {
    SCOPED_TRACE(name);
    // A failed ASSERT leaves only this helper; the calling test goes on to the next template.
    ASSERT_TRUE(Engine::Templates::Contains(name));
    auto* rocket = Engine::Templates::Instantiate<T>(name);
    ASSERT_NE(rocket, nullptr);
    ASSERT_NE(rocket->visual, nullptr);
    ASSERT_NE(rocket->pivot, nullptr);
    EXPECT_FALSE(rocket->visual->ActiveSelf());
    EXPECT_FALSE(rocket->IsFired());
}

TEST_F(RocketTemplatesTest, TheVisualSettingsNameTemplatesThatBuildTheirRockets) {
    const auto visuals = Common::GameResources::VisualSettings();
    ExpectRocketTemplate<RocketUIItem>(visuals->RocketUIItem().Name());
    ExpectRocketTemplate<RocketItem>(visuals->RocketItem().Name());
    ExpectRocketTemplate<ComboRocketItem>(visuals->ComboRocketItemTemplate().Name());
    // Guards against the settings having logged a complaint while the names were read.
    EXPECT_FALSE(log.Contains("VisualSettings"));
}

TEST_F(RocketTemplatesTest, TheUIRocketTurnsTowardItsTargetByTwentyTimesTheFrameTimeAtMostAllTheWay) {
    struct Case {
        float step;
        float share;  // of the turn left after one frame
    };
    // The share left is 1 - min(1, 20 * step): 0.01 s leaves 0.8, 0.025 s leaves 0.5, and 0.1 s
    // gives a factor of 2, clamped to 1, leaving nothing.
    for (const Case& c : {Case{0.01f, 0.8f}, Case{0.025f, 0.5f}, Case{0.1f, 0.0f}}) {
        SCOPED_TRACE(c.step);
        SetFrameStep(c.step);
        Engine::Transform* start = Engine::GameObject::Create("Start")->GetTransform();
        Engine::Transform* end = Engine::GameObject::Create("End")->GetTransform();
        end->SetPosition({-100.0f, 0.0f, 0.0f});  // to the left: the rocket's up turns to -x (90 degrees)
        auto* rocket = Engine::Templates::Instantiate<RocketUIItem>(RocketTemplates::RocketUIItemName);
        rocket->Fire(start, end, nullptr, nullptr);
        const Engine::Quaternion aim = rocket->CalculateRocketRotation();
        EXPECT_NEAR(aim.EulerAngles().z, 90.0f, 0.01f);
        const float before = Engine::Quaternion::Angle(rocket->GetTransform()->Rotation(), aim);
        // The rocket leaves at LaunchAngle, 45 degrees, and the aim is 90, so 45 remain.
        EXPECT_NEAR(before, 45.0f, 0.01f);
        StepFrame();
        // Expected remainders are 36, 22.5 and 0 degrees.
        EXPECT_NEAR(Engine::Quaternion::Angle(rocket->GetTransform()->Rotation(), aim), c.share * before, 0.05f);
        // Removed at once so that this rocket does not live on into the next case.
        Engine::DestroyImmediate(rocket->GetGameObject());
    }
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
