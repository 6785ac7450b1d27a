/*
 * Checks the transform hierarchy through small trees of real game objects: composing and inverting
 * world values, reparenting, cycle refusal, sibling order and inherited activity. Expected values
 * are either worked out by hand or compared with a second route through the same API. The fixture
 * supplies the engine environment and the captured log that the cycle test reads.
 */
#include "engine/objects/Transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::EngineTest;

// Rotations leave small float errors, so points match within a distance of 1e-4 rather than
// exactly.
MATCHER_P(Near, expected, "") {
    return Vector3::Approximately(arg, expected) || (arg - expected).Magnitude() < 1e-4f;
}

class TransformTest : public EngineTest {
protected:
    // Without a parent the object becomes a root of the scene, which the sibling test relies on.
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->GetTransform();
    }
};

TEST_F(TransformTest, WorldValuesComposeParentPositionRotationAndScale) {
    Transform* parent = Make("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    Transform* child = Make("child", parent);
    child->SetLocalPosition({1, 0, 0});

    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees to (0, 2, 0) and moved by
    // the parent's position to (10, 2, 0).
    EXPECT_THAT(child->Position(), Near(Vector3(10, 2, 0)));
    EXPECT_THAT(child->LossyScale(), Near(Vector3(2, 2, 1)));
    EXPECT_THAT(child->Right(), Near(Vector3(0, 1, 0)));
    EXPECT_THAT(child->Up(), Near(Vector3(-1, 0, 0)));
    EXPECT_THAT(child->Left(), Near(Vector3(0, -1, 0)));
    EXPECT_THAT(child->Down(), Near(Vector3(1, 0, 0)));

    child->SetPosition({10, 4, 0});
    // The way back: (10, 4, 0) less the parent's position is (0, 4, 0), turning back gives (4, 0,
    // 0), and dividing by scale 2 gives (2, 0, 0).
    EXPECT_THAT(child->LocalPosition(), Near(Vector3(2, 0, 0)));
    EXPECT_THAT(parent->InverseTransformPoint(parent->TransformPoint({3, -1, 5})), Near(Vector3(3, -1, 5)));

    child->SetRotation(Quaternion::Euler(0, 0, 90));
    // The child's world rotation equals the parent's, so nothing is left over for the local one.
    EXPECT_TRUE(Quaternion::Approximately(child->LocalRotation(), Quaternion::Identity()));
    child->ResetLocal();
    EXPECT_EQ(child->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(child->LocalScale(), Vector3::One());
}

// The short walk to a transform above must land where the round trip through the world does.
TEST_F(TransformTest, APointGoesIntoTheSpaceOfATransformAboveOrBeside) {
    Transform* root = Make("root");
    root->SetLocalPosition({3, 1, 0});
    root->SetLocalEulerAngles({0, 0, 30});
    Transform* view = Make("view", root);
    view->SetLocalPosition({-4, 2, 0});
    view->SetLocalScale({2, 0.5f, 1});
    Transform* content = Make("content", view);
    content->SetLocalPosition({7, -3, 0});
    content->SetLocalEulerAngles({0, 0, -50});
    Transform* leaf = Make("leaf", content);
    leaf->SetLocalScale({1.5f, 1.5f, 1});
    Transform* beside = Make("beside", root);
    beside->SetLocalPosition({1, 9, 0});
    beside->SetLocalEulerAngles({0, 0, 15});

    const Vector3 point{2, -5, 0};
    // view, content and root lie above leaf and end the climb early; beside is on another branch
    // and takes the route through the world; leaf itself returns at the first step.
    for (Transform* other : {view, content, root, beside, leaf})
        EXPECT_THAT(leaf->TransformPointTo(*other, point),
                    Near(other->InverseTransformPoint(leaf->TransformPoint(point))))
            << other->GetGameObject()->Name();
    // Exact equality holds here because the point comes back before any arithmetic touches it.
    EXPECT_EQ(leaf->TransformPointTo(*leaf, point), point);
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalValues) {
    Transform* a = Make("a");
    a->SetLocalPosition({5, 5, 0});
    a->SetLocalScale({2, 2, 2});
    a->SetLocalEulerAngles({0, 0, 45});
    Transform* b = Make("b");
    b->SetLocalPosition({1, 2, 0});

    b->SetParent(a);  // keeps the world values
    EXPECT_THAT(b->Position(), Near(Vector3(1, 2, 0)));
    // a has scale 2, so b must have been given a local scale of 0.5 to stay at world scale 1.
    EXPECT_THAT(b->LossyScale(), Near(Vector3(1, 1, 1)));
    EXPECT_NEAR(b->EulerAngles().z, 0.0f, 1e-3f);

    b->SetParent(nullptr, false);  // keeps the local values
    // The local position is still the one computed under a, because the move to the root left
    // local values alone. It therefore differs from b's starting position, and reparenting must
    // carry it over unchanged.
    const Vector3 local = b->LocalPosition();
    b->SetParent(a, false);
    EXPECT_EQ(b->LocalPosition(), local);
    EXPECT_THAT(b->Position(), Near(a->TransformPoint(local)));
}

TEST_F(TransformTest, CyclesAreRefused) {
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    // b is already below a, so this would close a loop; the next call tries a as its own parent.
    // Both must leave the links as they were.
    a->SetParent(b);
    a->SetParent(a);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "cannot become a child of itself"));
    EXPECT_TRUE(b->IsChildOf(a));
    EXPECT_FALSE(a->IsChildOf(b));
    EXPECT_EQ(b->Root(), a);
}

TEST_F(TransformTest, SiblingIndexGetSetFirstLastAmongChildrenAndRoots) {
    Transform* p = Make("p");
    Transform* c0 = Make("c0", p);
    Transform* c1 = Make("c1", p);
    Transform* c2 = Make("c2", p);
    EXPECT_EQ(c2->GetSiblingIndex(), 2);
    c2->SetAsFirstSibling();
    EXPECT_THAT(p->Children(), ElementsAre(c2, c0, c1));
    c2->SetAsLastSibling();
    // c2 has just gone last, giving c0, c1, c2. Taking c0 out leaves c1, c2, and inserting at 1
    // puts it between them.
    c0->SetSiblingIndex(1);
    EXPECT_THAT(p->Children(), ElementsAre(c1, c0, c2));
    c1->SetSiblingIndex(99);
    EXPECT_THAT(p->Children(), ElementsAre(c0, c2, c1));
    EXPECT_EQ(p->GetChild(2), c1);
    EXPECT_THROW(p->GetChild(3), std::out_of_range);

    Transform* q = Make("q");
    // p was created first and holds index 0, so q follows it. Its children do not count, as they
    // are listed under p.
    EXPECT_EQ(q->GetSiblingIndex(), 1) << "roots of the scene";
    q->SetAsFirstSibling();
    EXPECT_EQ(p->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    Transform* off = Make("off");
    off->GetGameObject()->SetActive(false);
    Transform* t = Make("t");
    t->SetParent(off);
    // t's own active flag was never touched; the answer follows from the parent, so moving back to
    // the root makes it active again.
    EXPECT_FALSE(t->GetGameObject()->ActiveInHierarchy());
    t->SetParent(nullptr);
    EXPECT_TRUE(t->GetGameObject()->ActiveInHierarchy());
}

}  // namespace
}  // namespace Engine
