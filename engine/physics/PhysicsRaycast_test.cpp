/*
 * Checks ray casts against flat collider areas, each lying in its object's z plane: which area
 * wins by distance, layer, reach and creation order, and what a miss leaves in the hit. The casts
 * search the whole world through Physics::Raycast, except in the last test, which asks a single
 * collider.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Ray.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

class PhysicsRaycastTest : public Testing::EngineTest {
protected:
    // A 2 x 2 box around (x, y) in the plane z.
    static BoxCollider2D* MakeBoxAt(Vector3 position, int layer = 0) {
        GameObject* object = GameObject::Create("Box");
        object->GetTransform()->SetPosition(position);
        object->SetLayer(layer);
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize({2.0f, 2.0f});
        return box;
    }

    // With unlimited reach, a direction component of 0 times infinity would give NaN; Reach
    // returns the origin for such a component, so rays straight along z still get a usable path.
    static constexpr float kFar = std::numeric_limits<float>::infinity();
};

TEST_F(PhysicsRaycastTest, TheNearestAreaOnTheMasksLayersWithinTheDistanceIsHit) {
    BoxCollider2D* back = MakeBoxAt({0, 0, 5}, 0);
    BoxCollider2D* front = MakeBoxAt({0.5f, 0, 2}, 8);
    MakeBoxAt({0, 0, -3}, 0);  // behind the origin
    // From z -1 the front box is 3 away and the back one 6, so a reach of 3 just includes the
    // front and 2.5 includes neither.
    const Ray ray({0, 0, -1}, {0, 0, 1});

    struct Case {
        const char* what;
        float maxDistance;
        int layerMask;
        Collider2D* expected;
    };
    const Case cases[] = {
        {"nearest of all layers", kFar, Physics::kAllLayers, front},
        {"its layer masked out", kFar, ~(1 << 8), back},
        {"only its layer", 100.0f, 1 << 8, front},
        {"reach ends exactly at the front plane", 3.0f, Physics::kAllLayers, front},
        {"reach short of every plane ahead", 2.5f, Physics::kAllLayers, nullptr},
        {"no layer", kFar, 0, nullptr},
        {"negative reach", -1.0f, Physics::kAllLayers, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsRayHit hit;
        // A stale value shows that a miss clears the hit rather than leaving it untouched.
        hit.distance = 42.0f;
        EXPECT_EQ(Physics::Raycast(ray, c.maxDistance, c.layerMask, hit), c.expected != nullptr);
        EXPECT_EQ(hit.collider, c.expected);
        if (c.expected == nullptr) {
            EXPECT_EQ(hit.distance, 0.0f);  // cleared
            continue;
        }
        const float z = c.expected->GetTransform()->Position().z;
        EXPECT_EQ(hit.object, c.expected->GetGameObject());
        EXPECT_EQ(hit.layer, c.expected->GetGameObject()->Layer());
        EXPECT_FLOAT_EQ(hit.distance, z + 1.0f);
        EXPECT_EQ(hit.point, (Vector3{0, 0, z}));
    }
}

TEST_F(PhysicsRaycastTest, AnObliqueRayMeetsEachAreaInItsOwnPlane) {
    BoxCollider2D* far = MakeBoxAt({0, 0, 10});
    MakeBoxAt({0, 0, 5});  // the ray crosses z 5 at x -5, outside this box
    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform()->SetPosition({-20, 0, 10});
    ball->AddComponent<CircleCollider2D>()->SetRadius(1.0f);  // on the ray's path across x-y, wrong plane

    // At z 10 the ray has also moved 10 in x, arriving at (0, 0, 10). The distance is the length
    // of that path, about 14.14, not the 10 travelled in z.
    const Ray ray({-10, 0, 0}, {1, 0, 1});
    PhysicsRayHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, kFar, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, far);
    EXPECT_NEAR(hit.distance, 10.0f * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(hit.point.x, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(hit.point.z, 10.0f);

    // Areas have no thickness: a ray along the planes meets none, even in a box's own plane.
    EXPECT_FALSE(Physics::Raycast(Ray({-10, 0, 10}, {1, 0, 0}), kFar, Physics::kAllLayers, hit));
    // The hit was filled by the cast before, so this shows it was emptied.
    EXPECT_EQ(hit.collider, nullptr);
}

TEST_F(PhysicsRaycastTest, AreasMetAtTheSameDistanceGiveTheEarliestCreated) {
    BoxCollider2D* first = MakeBoxAt({0, 0, 4});
    MakeBoxAt({0.5f, 0.5f, 4});
    PhysicsRayHit hit;
    // Both boxes hold (0.2, 0.2): the first spans -1 to 1 on each axis, the second -0.5 to 1.5.
    // Equal distances leave creation order to decide.
    ASSERT_TRUE(Physics::Raycast(Ray({0.2f, 0.2f, 0}, {0, 0, 1}), kFar, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, first);
}

TEST_F(PhysicsRaycastTest, AColliderAloneIsCastWhateverItsLayerWhileInTheWorld) {
    BoxCollider2D* box = MakeBoxAt({3, 0, 6}, 9);
    MakeBoxAt({3, 0, 1});  // nearer, but not the one asked
    const Ray ray({3, 0.5f, 0}, {0, 0, 1});
    PhysicsRayHit hit;
    ASSERT_TRUE(box->Raycast(ray, kFar, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_FLOAT_EQ(hit.distance, 6.0f);
    EXPECT_EQ(hit.point, (Vector3{3, 0.5f, 6}));

    // Three ways to miss: the plane at 6 is past a reach of 5, x 5 is outside the box's span of 2
    // to 4, and a disabled box is out of the world.
    EXPECT_FALSE(box->Raycast(ray, 5.0f, hit));
    EXPECT_FALSE(box->Raycast(Ray({5, 0, 0}, {0, 0, 1}), kFar, hit));
    box->SetEnabled(false);
    EXPECT_FALSE(box->Raycast(ray, kFar, hit));
    EXPECT_EQ(hit.collider, nullptr);
}

}  // namespace

}  // namespace Engine
