/*
 * Checks that moving the shine marks the object's graphic for a vertex rebuild only when the
 * stored location changes, and that the location needs no graphic to be kept.
 */
#include "engine/ui/ShineEffect.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "engine/ui/UiTestTree.h"

namespace Engine::UI {
namespace {

class ShineEffectTest : public ::Engine::Testing::EngineTest {};

TEST_F(ShineEffectTest, AMovedBandRebuildsTheGraphicAndAnUnchangedOneDoesNot) {
    Canvas* canvas = ::Engine::UI::Testing::MakeCanvas("Canvas");
    GameObject* box = ::Engine::UI::Testing::MakeBox("Box", canvas->GetTransform(), {0, 0, 100, 20});
    auto* image = box->GetComponent<Image>();
    auto* shine = box->AddComponent<ShineEffect>();
    // The frame builds the new image and clears its dirty flag, so the flag seen next comes from
    // SetLocation.
    StepFrames(1);
    ASSERT_FALSE(image->VerticesDirty());

    shine->SetLocation(0.5f);
    EXPECT_TRUE(image->VerticesDirty());
    StepFrames(1);
    ASSERT_FALSE(image->VerticesDirty());

    shine->SetLocation(0.5f);
    EXPECT_FALSE(image->VerticesDirty());
    shine->SetLocation(2.0f);  // clamped to 1: still a move
    EXPECT_TRUE(image->VerticesDirty());
    EXPECT_EQ(shine->Location(), 1.0f);
}

TEST_F(ShineEffectTest, WithoutAGraphicTheLocationIsStillKept) {
    // Only a UiRect and the effect, so SetLocation has no graphic to mark.
    GameObject* object = GameObject::Create<UiRect>("Bare");
    auto* shine = object->AddComponent<ShineEffect>();
    shine->SetLocation(0.25f);
    EXPECT_EQ(shine->Location(), 0.25f);
}

}  // namespace
}  // namespace Engine::UI
