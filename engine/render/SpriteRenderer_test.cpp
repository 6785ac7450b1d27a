/*
 * Checks a sprite renderer's bounds, its answer to a bad sprite scale and the separation of
 * materials between renderers. The fixture makes a fresh renderer for each test, and MakeSprite
 * supplies a sprite whose off-centre pivot shows up in the results.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/render/MaterialProperty.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

class SpriteRendererTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        renderer = GameObject::Create("Item")->AddComponent<SpriteRenderer>();
    }

    // 200 x 100 pixels at 100 per unit: 2 x 1 units, the pivot at its bottom left quarter point.
    static std::shared_ptr<Sprite> MakeSprite(float pixelsPerUnit = 100.0f) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "Zibbet";
        sprite->textureSize = {512.0f, 512.0f};
        sprite->rect = {10.0f, 20.0f, 200.0f, 100.0f};
        sprite->pivot = {0.25f, 0.0f};
        sprite->pixelsPerUnit = pixelsPerUnit;
        return sprite;
    }

    SpriteRenderer* renderer = nullptr;
};

// Bounds pass through divisions and rotations, so they are compared with a tolerance.
bool Near(Vector3 a, Vector3 b) {
    return Vector3::Approximately(a, b);
}

TEST_F(SpriteRendererTest, BoundsComeFromTheSpritesRectPivotAndScaleAndArePlacedByTheTransform) {
    EXPECT_EQ(renderer->LocalBounds(), Bounds{});
    EXPECT_EQ(renderer->Color(), Color::White());

    renderer->SetSprite(MakeSprite());
    const Bounds local = renderer->LocalBounds();
    // The pivot (0.25, 0) puts the centre at (0.5 - 0.25) * 2 = 0.5 and (0.5 - 0) * 1 = 0.5.
    EXPECT_TRUE(Near(local.center, {0.5f, 0.5f, 0.0f}));
    EXPECT_TRUE(Near(local.size, {2.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(Near(local.Max(), {1.5f, 1.0f, 0.0f}));

    Transform* transform = renderer->GetTransform();
    transform->SetPosition({10.0f, 5.0f, 0.0f});
    transform->SetLocalScale({2.0f, 3.0f, 1.0f});
    Bounds world = renderer->WorldBounds();
    // The scale applies to the centre before the position is added: 10 + 0.5 * 2 = 11 and 5 + 0.5
    // * 3 = 6.5.
    EXPECT_TRUE(Near(world.center, {11.0f, 6.5f, 0.0f}));
    EXPECT_TRUE(Near(world.size, {4.0f, 3.0f, 0.0f}));
    EXPECT_EQ(renderer->LocalBounds(), local);

    // Turned a quarter: the box around the turned corners.
    transform->SetLocalScale(Vector3::One());
    transform->SetEulerAngles({0.0f, 0.0f, 90.0f});
    world = renderer->WorldBounds();
    // A quarter turn takes (x, y) to (-y, x), so the centre offset becomes (-0.5, 0.5) and the
    // width and height swap.
    EXPECT_TRUE(Near(world.center, {9.5f, 5.5f, 0.0f}));
    EXPECT_TRUE(Near(world.size, {1.0f, 2.0f, 0.0f}));
}

TEST_F(SpriteRendererTest, ASpriteWithoutPositivePixelsPerUnitHasEmptyBoundsAndAnErrorLine) {
    renderer->SetSprite(MakeSprite(0.0f));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Sprite 'Zibbet' has 0 pixels per unit"));
    EXPECT_EQ(renderer->LocalBounds(), Bounds{});
    // The object stands at the origin, so the empty box placed in the world equals the default
    // one.
    EXPECT_EQ(renderer->WorldBounds(), Bounds{});
}

// Floats and vectors are kept apart under one id: fill holds 1 and a vector at once, and range,
// set only as a vector, still reads 0 as a float. The other renderer sees none of it.
TEST_F(SpriteRendererTest, EachRendererHasItsOwnMaterialWithFloatAndVectorPropertiesById) {
    const int fill = MaterialProperty::Id("_FillPercent");
    const int range = MaterialProperty::Id("_URange");
    EXPECT_NE(fill, range);
    EXPECT_EQ(MaterialProperty::Id("_FillPercent"), fill);

    SpriteRenderer* other = GameObject::Create("Other")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(renderer->Material().GetFloat(fill), 0.0f);
    renderer->Material().SetFloat(fill, 0.5f);
    renderer->Material().SetFloat(fill, 1.0f);
    renderer->Material().SetVector(range, Vector2{0.25f, 0.75f});
    renderer->Material().SetVector(fill, {1.0f, 2.0f, 3.0f, 4.0f});

    EXPECT_EQ(renderer->Material().GetFloat(fill), 1.0f);
    // A two-part vector is filled up with zeros.
    EXPECT_EQ(renderer->Material().GetVector(range), (Vector4{0.25f, 0.75f, 0.0f, 0.0f}));
    EXPECT_EQ(renderer->Material().GetVector(fill), (Vector4{1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(renderer->Material().GetFloat(range), 0.0f);
    EXPECT_EQ(other->Material().GetFloat(fill), 0.0f);
}

}  // namespace

}  // namespace Engine
