/*
 * Checks the transform, bounds, array and shuffle helpers against small scenes whose results can
 * be worked out by hand. Each test builds its own objects through the engine fixture, calls the
 * helper and compares the whole result, so a change to a neighbouring component or element also
 * fails. Destruction needs a stepped frame before its effect can be seen, and the shuffle test
 * controls the random generator by seed or by scripted values.
 */
#include "ui/generic_utilities/Extensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/EngineTest.h"

namespace Kelmwick::Utility::GenericUtilities {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class ExtensionsTest : public Engine::Testing::EngineTest {};

// 200 x 100 pixels at 100 per unit, pivot at the bottom centre: 2 x 1 units standing on the origin.
std::shared_ptr<Engine::Sprite> ExtensionsTestSprite() {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "Crate";
    // Larger than the rect on purpose of the numbers: bounds taken from the texture would be 2.56
    // units wide, not 2.
    sprite->textureSize = {256.0f, 256.0f};
    sprite->rect = {0.0f, 0.0f, 200.0f, 100.0f};
    // Around the object's position the sprite covers x -1..1 and y 0..1.
    sprite->pivot = {0.5f, 0.0f};
    sprite->pixelsPerUnit = 100.0f;
    return sprite;
}

// The tolerance absorbs the rounding that rotation and scaling bring in; each component is
// reported separately on failure.
void ExtensionsExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ExtensionsTest, CumulativeBoundsHoldEveryRendererOrColliderOfTheActiveHierarchy) {
    GameObject* root = GameObject::Create("Root");
    // Runs before any component is added, so it covers the empty case of both measurements.
    EXPECT_EQ(Extensions::CalculateCumulativeBoundsByRenderer(*root), Engine::Bounds{});
    EXPECT_EQ(Extensions::CalculateCumulativeBoundsByCollider(*root), Engine::Bounds{});

    root->GetTransform()->SetPosition({10, 10, 0});  // away from the origin, so no zero box sneaks in
    root->AddComponent<Engine::SpriteRenderer>()->SetSprite(ExtensionsTestSprite());
    GameObject* child = GameObject::Create("Child", root->GetTransform());
    // This puts the child at world (14, 7, 2) and its sprite at x 13..15, y 7..8; the root's
    // sprite covers x 9..11, y 10..11.
    child->GetTransform()->SetLocalPosition({4, -3, 2});
    child->AddComponent<Engine::SpriteRenderer>()->SetSprite(ExtensionsTestSprite());
    GameObject* hidden = GameObject::Create("Hidden", root->GetTransform());
    // At world (110, 110, 0), so counting either of its components would push the maximum past
    // 100.
    hidden->GetTransform()->SetLocalPosition({100, 100, 0});
    hidden->AddComponent<Engine::SpriteRenderer>()->SetSprite(ExtensionsTestSprite());
    hidden->AddComponent<Engine::CircleCollider2D>()->SetRadius(1.0f);
    hidden->SetActive(false);

    // Renderers: x 9..15, y 7..11, z 0..2.
    const Engine::Bounds byRenderer = Extensions::CalculateCumulativeBoundsByRenderer(*root);
    ExtensionsExpectNear(byRenderer.Min(), {9, 7, 0});
    ExtensionsExpectNear(byRenderer.Max(), {15, 11, 2});

    root->AddComponent<Engine::BoxCollider2D>()->SetSize({4, 2});
    child->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.5f);
    // Colliders: the box 8..12 x 9..11 at z 0, the circle 13.5..14.5 x 6.5..7.5 at z 2, flat each.
    const Engine::Bounds byCollider = Extensions::CalculateCumulativeBoundsByCollider(*root);
    ExtensionsExpectNear(byCollider.Min(), {8, 6.5f, 0});
    // The maximum x is 14.5 although the child's sprite reaches 15, which shows that sprites do
    // not enter the collider bounds.
    ExtensionsExpectNear(byCollider.Max(), {14.5f, 11, 2});
}

TEST_F(ExtensionsTest, TransformComponentsAreReplacedOneAtATime) {
    using Setter = void (*)(Engine::Transform&, float);
    using Getter = Vector3 (*)(const Engine::Transform&);
    // Lambdas without captures convert to plain function pointers, so each getter fits the table's
    // one signature.
    const Getter position = [](const Engine::Transform& t) { return t.Position(); };
    const Getter localPosition = [](const Engine::Transform& t) { return t.LocalPosition(); };
    const Getter localScale = [](const Engine::Transform& t) { return t.LocalScale(); };
    const Getter euler = [](const Engine::Transform& t) { return t.EulerAngles(); };
    const Getter localEuler = [](const Engine::Transform& t) { return t.LocalEulerAngles(); };
    struct Case {
        const char* what;
        Setter set;
        Getter get;
        // The whole vector, so a setter that disturbs the other two components fails as well.
        Vector3 expected;
    };
    // The parent stands at (1, 2, 3), scaled 2, turned 90 degrees about z; the child's start values
    // are position (1, 1, 1) local (so (-1, 4, 5) in the world), scale 1, no rotation.
    const Case cases[] = {
        {"position x", &Extensions::SetPositionX, position, {7, 4, 5}},
        {"position y", &Extensions::SetPositionY, position, {-1, 7, 5}},
        {"position z", &Extensions::SetPositionZ, position, {-1, 4, 7}},
        {"local position x", &Extensions::SetLocalPositionX, localPosition, {7, 1, 1}},
        {"local position y", &Extensions::SetLocalPositionY, localPosition, {1, 7, 1}},
        {"local position z", &Extensions::SetLocalPositionZ, localPosition, {1, 1, 7}},
        {"local scale x", &Extensions::SetLocalScaleX, localScale, {7, 1, 1}},
        {"local scale y", &Extensions::SetLocalScaleY, localScale, {1, 7, 1}},
        {"local scale z", &Extensions::SetLocalScaleZ, localScale, {1, 1, 7}},
        {"euler z", &Extensions::SetEulerAnglesZ, euler, {0, 0, 7}},
        {"euler x", &Extensions::SetEulerAnglesX, euler, {7, 0, 90}},
        {"local euler y", &Extensions::SetLocalEulerAnglesY, localEuler, {0, 7, 0}},
        {"local euler x", &Extensions::SetLocalEulerAnglesX, localEuler, {7, 0, 0}},
        {"local euler z", &Extensions::SetLocalEulerAnglesZ, localEuler, {0, 0, 7}},
        {"euler y", &Extensions::SetEulerAnglesY, euler, {0, 7, 90}},
    };
    // The parent is moved, scaled and turned so that world and local values differ; with an
    // identity parent, a setter working in the wrong space would still pass.
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({1, 2, 3});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh child for each row keeps one setter's change out of the next row.
        Engine::Transform* t = GameObject::Create("Child", parent->GetTransform())->GetTransform();
        t->SetLocalPosition({1, 1, 1});
        // No start value contains a 7, so the replaced component cannot match by chance.
        c.set(*t, 7.0f);
        ExtensionsExpectNear(c.get(*t), c.expected);
    }
}

TEST_F(ExtensionsTest, ReparentingResetsTheLocalValuesAndChildrenAreDestroyedLastFirstAtTheFrameEnd) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({5, 5, 5});
    Engine::Transform* moved = GameObject::Create("Moved")->GetTransform();
    // Position, scale and rotation all start away from their defaults, so the checks below cannot
    // pass without the reset.
    moved->SetPosition({1, 2, 3});
    moved->SetLocalScale({3, 3, 3});
    moved->SetLocalEulerAngles({0, 0, 45});
    Extensions::SetParentAndResetTransform(*moved, parent->GetTransform());
    EXPECT_EQ(moved->Parent(), parent->GetTransform());
    EXPECT_EQ(moved->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(moved->LocalScale(), Vector3::One());
    EXPECT_EQ(moved->LocalRotation(), Engine::Quaternion::Identity());

    // Writes its object's name to the log when destroyed, which makes the order visible. The log
    // pointer must be set before that happens.
    struct DestroyOrder : Engine::Component {
        std::vector<std::string>* log = nullptr;
        void OnDestroy() override { log->push_back(GetGameObject()->Name()); }
    };
    // The components keep a raw pointer to this vector, so it has to outlive the frame step that
    // destroys them.
    std::vector<std::string> destroyed;
    for (const char* name : {"A", "B"}) {
        GameObject::Create(name, parent->GetTransform())->AddComponent<DestroyOrder>()->log = &destroyed;
    }
    Extensions::DestroyAllChildren(*parent->GetTransform());
    // The three are Moved, A and B.
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 3u);  // until the frame ends
    StepFrame();
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 0u);
    // Moved carries no logging component and so leaves no entry.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"B", "A"}));
}

TEST_F(ExtensionsTest, RowsAndColumnsAreCopiedAndAnIndexOutsideThrows) {
    // Unequal dimensions expose swapped indices, and each cell spells its place: row 1, column 2
    // holds 12.
    Array2D<int> grid(2, 3);
    for (size_t r = 0; r < 2; ++r)
        for (size_t c = 0; c < 3; ++c) grid.At(r, c) = static_cast<int>(10 * r + c);
    EXPECT_EQ(Extensions::GetColumnCopy(grid, 2), (std::vector<int>{2, 12}));
    EXPECT_EQ(Extensions::GetRowCopy(grid, 1), (std::vector<int>{10, 11, 12}));
    // Both indices are the first one outside. Index 2 is a valid column but not a valid row, so
    // mixing up the two limits would show.
    EXPECT_THROW(Extensions::GetColumnCopy(grid, 3), std::out_of_range);
    EXPECT_THROW(Extensions::GetRowCopy(grid, 2), std::out_of_range);
}

TEST_F(ExtensionsTest, ShuffleDrawsAsTheEnginesShuffleAndLeavesASingleElementAlone) {
    std::vector<int> single{7};
    // A draw spent on a single element would shift every later random result, so the count must
    // not move.
    const uint64_t before = Engine::Random::DrawCount();
    Extensions::Shuffle(single);
    EXPECT_EQ(Engine::Random::DrawCount(), before);
    EXPECT_EQ(single, std::vector<int>{7});

    Engine::Random::InitState(11);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    Extensions::Shuffle(list);
    // Seeding again with the same number replays the draws for the engine's own shuffle.
    Engine::Random::InitState(11);
    std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8};
    Engine::Shuffle(expected);
    EXPECT_EQ(list, expected);
    // Without this, two shuffles that both did nothing would pass the comparison above.
    EXPECT_NE(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    int array[] = {1, 2, 3};
    Engine::Random::ScriptValues({0.0f, 0.0f});  // k 0 each time: 3 <-> 1, then 2 <-> 3
    // The span is spelled out because template deduction does not convert a plain array to one.
    Extensions::Shuffle(std::span<int>(array));
    // The swaps go from 1, 2, 3 to 3, 2, 1 and then to 2, 3, 1.
    EXPECT_EQ((std::vector<int>(array, array + 3)), (std::vector<int>{2, 3, 1}));
}

}  // namespace
}  // namespace Kelmwick::Utility::GenericUtilities
