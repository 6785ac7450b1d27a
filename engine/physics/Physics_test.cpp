/*
 * Checks point casts through the real engine world: the exact areas of boxes and circles, the
 * order and cutting of hits, entering and leaving the world, following transforms, and resets. No
 * step runs between a change and a cast; the cast itself brings the areas up to date, so a check
 * may directly follow a move. The helpers build one collider per object and reduce a cast to a
 * list of colliders or a yes or no.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

class PhysicsTest : public Testing::EngineTest {
protected:
    static BoxCollider2D* MakeBox(Vector2 position, Vector2 size, float edgeRadius = 0.0f) {
        GameObject* object = GameObject::Create("Box");
        object->GetTransform()->SetPosition({position.x, position.y, 0.0f});
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetEdgeRadius(edgeRadius);
        return box;
    }

    static CircleCollider2D* MakeCircle(Vector2 position, float radius) {
        GameObject* object = GameObject::Create("Circle");
        object->GetTransform()->SetPosition({position.x, position.y, 0.0f});
        auto* circle = object->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        return circle;
    }

    // The colliders under the point, in the order the cast lists them.
    static std::vector<Collider2D*> CollidersAt(Vector2 point, size_t bufferSize = 8) {
        // The buffer's size caps the list, so a test with more than 8 colliders under a point must
        // pass a larger one.
        std::vector<PhysicsHit2D> hits(bufferSize);
        const int count = Physics::CastPoint(point, hits);
        std::vector<Collider2D*> colliders;
        for (int i = 0; i < count; ++i) colliders.push_back(hits[static_cast<size_t>(i)].collider);
        return colliders;
    }

    static bool Hits(Vector2 point) { return !CollidersAt(point).empty(); }
};

struct AreaCase {
    const char* what;
    float edgeRadius;
    Vector2 point;
    bool hit;
};

TEST_F(PhysicsTest, ABoxHoldsThePointsWithinItsEdgeRadiusAndNoneOfBox2DsSkin) {
    // A 2 x 2 box around (10, 0).
    const AreaCase cases[] = {
        {"centre", 0.0f, {10.0f, 0.0f}, true},
        {"on the edge", 0.0f, {11.0f, 0.5f}, true},
        {"on the corner", 0.0f, {11.0f, 1.0f}, true},
        {"within Box2D's polygon skin only", 0.0f, {11.005f, 0.0f}, false},
        {"on the grown edge", 0.5f, {11.5f, 0.0f}, true},
        {"just past the grown edge", 0.5f, {11.51f, 0.0f}, false},
        {"by the rounded corner", 0.5f, {11.3f, 1.3f}, true},
        {"in the grown box's square corner", 0.5f, {11.4f, 1.4f}, false},
    };
    // The rounded corner is measured from (11, 1) with radius 0.5: (11.3, 1.3) is 0.42 away and
    // inside, while (11.4, 1.4) is 0.57 away and outside, though the bounding box reaches (11.5,
    // 1.5).
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        BoxCollider2D* box = MakeBox({10.0f, 0.0f}, {2.0f, 2.0f}, c.edgeRadius);
        EXPECT_EQ(Hits(c.point), c.hit);
        // All cases use the same spot, so a box left behind could answer for a later one.
        DestroyImmediate(box->GetGameObject());
    }
}

TEST_F(PhysicsTest, ACircleHoldsThePointsWithinItsRadius) {
    MakeCircle({-5.0f, 2.0f}, 1.0f);
    EXPECT_TRUE(Hits({-4.0f, 2.0f}));
    EXPECT_TRUE(Hits({-4.3f, 2.7f}));     // 0.98 from the centre
    EXPECT_FALSE(Hits({-4.28f, 2.72f}));  // 1.02: inside the circle's bounding box only
}

TEST_F(PhysicsTest, HitsComeInCreationOrderCutToTheBuffer) {
    std::vector<Collider2D*> made;
    for (int i = 0; i < 6; ++i) {
        // Sizes shrink so the broad phase's own order differs from creation order; the third one lies
        // elsewhere.
        const Vector2 position = i == 2 ? Vector2{30.0f, 0.0f} : Vector2{0.0f, 0.0f};
        const float size = 6.0f - static_cast<float>(i);
        // Boxes and circles alternate, so the order is shown to run across both kinds of collider.
        made.push_back(i % 2 == 0 ? static_cast<Collider2D*>(MakeBox(position, {size, size}))
                                  : MakeCircle(position, size / 2.0f));
    }
    // Leaving and re-entering the world keeps a collider's place.
    made[0]->SetEnabled(false);
    made[0]->SetEnabled(true);

    EXPECT_EQ(CollidersAt({0.0f, 0.0f}),
              (std::vector<Collider2D*>{made[0], made[1], made[3], made[4], made[5]}));
    // A full buffer keeps the earliest created, whatever order the tree offers them in: room for 4
    // drops made[5] and room for 1 leaves made[0]. An empty buffer returns 0 before any query.
    EXPECT_EQ(CollidersAt({0.0f, 0.0f}, 4), (std::vector<Collider2D*>{made[0], made[1], made[3], made[4]}));
    EXPECT_EQ(CollidersAt({0.0f, 0.0f}, 1), (std::vector<Collider2D*>{made[0]}));
    EXPECT_EQ(Physics::CastPoint({0.0f, 0.0f}, {}), 0);
}

TEST_F(PhysicsTest, AHitNamesItsColliderObjectLayerAndTheCastPoint) {
    BoxCollider2D* box = MakeBox({1.0f, 1.0f}, {1.0f, 1.0f});
    box->GetGameObject()->SetLayer(9);
    std::array<PhysicsHit2D, 4> hits;
    // The point is off the box's centre at (1, 1), so the last check tells the cast point from the
    // object's position.
    ASSERT_EQ(Physics::CastPoint({1.25f, 0.75f}, hits), 1);
    EXPECT_EQ(hits[0].collider, box);
    EXPECT_EQ(hits[0].object, box->GetGameObject());
    EXPECT_EQ(hits[0].layer, 9);
    EXPECT_EQ(hits[0].point, (Vector2{1.25f, 0.75f}));
}

TEST_F(PhysicsTest, DisabledInactiveAndDestroyedCollidersAreAbsent) {
    GameObject* parent = GameObject::Create("Parent");
    BoxCollider2D* box = MakeBox({0.0f, 0.0f}, {1.0f, 1.0f});
    box->GetTransform()->SetParent(parent->GetTransform());

    box->SetEnabled(false);
    EXPECT_FALSE(Hits({0.0f, 0.0f}));
    box->SetEnabled(true);
    EXPECT_TRUE(Hits({0.0f, 0.0f}));

    // Only the parent is switched off; the box leaves and re-enters the world with it while its
    // own enabled state stays true.
    parent->SetActive(false);
    EXPECT_FALSE(box->InWorld());
    EXPECT_FALSE(Hits({0.0f, 0.0f}));
    parent->SetActive(true);
    EXPECT_TRUE(Hits({0.0f, 0.0f}));

    // Made on an inactive object: out of the world until it is activated.
    GameObject* late = GameObject::Create("Late");
    late->SetActive(false);
    late->AddComponent<CircleCollider2D>();
    EXPECT_EQ(CollidersAt({0.0f, 0.0f}), (std::vector<Collider2D*>{box}));

    // The box goes with its parent, and the circle on the inactive object never entered the world,
    // so nothing is left to hit.
    DestroyImmediate(parent);
    EXPECT_FALSE(Hits({0.0f, 0.0f}));
}

TEST_F(PhysicsTest, BodiesFollowTheirObjectsPositionScaleAndSize) {
    GameObject* parent = GameObject::Create("Parent");
    BoxCollider2D* box = MakeBox({0.0f, 0.0f}, {1.0f, 1.0f});
    CircleCollider2D* circle = MakeCircle({10.0f, 0.0f}, 0.5f);
    box->GetTransform()->SetParent(parent->GetTransform());
    ASSERT_TRUE(Hits({0.0f, 0.0f}));

    parent->GetTransform()->SetPosition({5.0f, 5.0f, 0.0f});
    EXPECT_FALSE(Hits({0.0f, 0.0f}));
    EXPECT_TRUE(Hits({5.4f, 5.4f}));

    // The negative scale must not turn the area inside out: the half sizes count as 2 and 1, so
    // the box spans x 3 to 7 and y 4 to 6.
    parent->GetTransform()->SetLocalScale({4.0f, -2.0f, 1.0f});  // 4 x 2 around (5, 5)
    EXPECT_TRUE(Hits({6.9f, 5.9f}));
    EXPECT_FALSE(Hits({5.0f, 6.1f}));

    box->SetSize({1.0f, 2.0f});  // 4 x 4
    EXPECT_TRUE(Hits({5.0f, 6.9f}));
    // The top edge rises from y 7 to 8, so 7.9 is in and 8.1 out. Scaled by 2 in y, the radius
    // would have reached 9.
    box->SetEdgeRadius(1.0f);  // in world units, not scaled
    EXPECT_TRUE(Hits({5.0f, 7.9f}));
    EXPECT_FALSE(Hits({5.0f, 8.1f}));

    circle->GetTransform()->SetLocalScale({1.0f, 3.0f, 1.0f});  // the larger scale: radius 1.5
    // The radius of 1.5 applies along x as well, where the scale is 1, so the circle reaches x
    // 11.5.
    EXPECT_TRUE(Hits({11.4f, 0.0f}));
    EXPECT_FALSE(Hits({11.6f, 0.0f}));
}

TEST_F(PhysicsTest, ACrowdHeapedOnOneSpotCastsAsEachAreaSays) {
    // 600 boxes overlapping one another around the origin; then every third moved away and every
    // fifth removed. Each cast lists exactly the colliders whose own area holds the point.
    std::vector<BoxCollider2D*> crowd;
    for (int i = 0; i < 600; ++i)
        crowd.push_back(MakeBox({static_cast<float>(i % 7) * 0.1f, static_cast<float>(i % 11) * 0.1f},
                                {1.0f + static_cast<float>(i % 3), 1.0f}));
    // The moved boxes gather at (20, 0), giving the cast at (20.5, 0.4) a crowd of its own, while
    // (5, 5) lies in no box.
    for (size_t i = 0; i < crowd.size(); i += 3) crowd[i]->GetTransform()->SetPosition({20.0f, 0.0f, 0.0f});
    for (size_t i = 0; i < crowd.size(); i += 5) {
        DestroyImmediate(crowd[i]->GetGameObject());
        // The null marks a destroyed box, which the scan below must skip rather than follow.
        crowd[i] = nullptr;
    }
    for (const Vector2 point : {Vector2{0.0f, 0.0f}, Vector2{1.2f, 0.9f}, Vector2{-1.4f, 0.2f},
                                Vector2{20.5f, 0.4f}, Vector2{5.0f, 5.0f}}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        // The expected list comes from a plain scan of current shapes in creation order, without
        // the tree. A box the tree lost, kept too long or left at its old place would show as a
        // difference.
        std::vector<Collider2D*> expected;
        for (BoxCollider2D* box : crowd)
            if (box != nullptr && box->CurrentShape().Contains(point)) expected.push_back(box);
        // A buffer as large as the crowd keeps cutting from hiding a mismatch.
        EXPECT_EQ(CollidersAt(point, crowd.size()), expected);
    }
}

TEST_F(PhysicsTest, NegativeOrNaNRadiiReadAsZero) {
    BoxCollider2D* box = MakeBox({0.0f, 0.0f}, {1.0f, 1.0f}, -1.0f);
    EXPECT_EQ(box->EdgeRadius(), 0.0f);
    box->SetEdgeRadius(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(box->EdgeRadius(), 0.0f);
    // With radius 0 the plain 1 x 1 box remains: its corner (0.5, 0.5) is held and x 0.6 is not.
    EXPECT_TRUE(Hits({0.5f, 0.5f}));
    EXPECT_FALSE(Hits({0.6f, 0.5f}));
}

TEST_F(PhysicsTest, TheEngineWorldResetEmptiesThePhysicsWorldAndRestartsCreationOrder) {
    MakeBox({0.0f, 0.0f}, {1.0f, 1.0f});
    MakeCircle({0.0f, 0.0f}, 1.0f);
    Resettables::ResetAll();

    EXPECT_FALSE(Hits({0.0f, 0.0f}));
    // The two colliders above already took numbers, so an order of 0 shows that the counter
    // restarted.
    EXPECT_EQ(MakeCircle({0.0f, 0.0f}, 1.0f)->CreationOrder(), 0u);
    EXPECT_EQ(CollidersAt({0.0f, 0.0f}).size(), 1u);
}

TEST_F(PhysicsTest, AColliderLeftAliveByAPhysicsResetIsOutOfTheWorldUntilReEnabled) {
    BoxCollider2D* box = MakeBox({0.0f, 0.0f}, {1.0f, 1.0f});
    // Resets physics alone: the object and its collider live on, but the old world detaches the
    // collider as it goes.
    Physics::Reset();
    EXPECT_FALSE(box->InWorld());
    EXPECT_FALSE(Hits({0.0f, 0.0f}));
    // The box still counts as enabled, so it is switched off first; switching it on again is what
    // enters it into the new world.
    box->SetEnabled(false);
    box->SetEnabled(true);
    EXPECT_TRUE(Hits({0.0f, 0.0f}));
    DestroyImmediate(box->GetGameObject());
    EXPECT_FALSE(Hits({0.0f, 0.0f}));
}

}  // namespace

}  // namespace Engine
