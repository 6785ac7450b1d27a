/*
 * Exercises template instantiation with a small panel hierarchy that is registered again before
 * each test. The two components append their names to a shared list when they awake, so the tests
 * can check both whether Awake ran and in which order. The list is global and has to be cleared
 * wherever a test needs a fresh count.
 */
#include "engine/objects/Templates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::EngineTest;

std::vector<std::string> awakes;

// Its Awake reads a reference that the builder sets after AddComponent, as an editor would.
class Panel : public Component {
public:
    Transform* label = nullptr;
    std::string seenLabel;

protected:
    void Awake() override {
        // Reads "none" if Awake ran inside AddComponent, before the builder had set the reference.
        seenLabel = label != nullptr ? label->Name() : "none";
        awakes.push_back("Panel");
    }
};

class PanelStore : public Component {
public:
    // Puts this Awake ahead of Panel's, although the component is added later and sits on the
    // child.
    static constexpr int ExecutionOrder = -100;

protected:
    void Awake() override { awakes.push_back("PanelStore"); }
};

class TemplatesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        awakes.clear();
        Templates::Register("Panel", [] {
            GameObject* root = GameObject::Create("Panel");
            auto* panel = root->AddComponent<Panel>();
            GameObject* label = GameObject::Create("Label", root->GetTransform());
            label->GetTransform()->SetLocalPosition({0, 1, 0});
            label->AddComponent<PanelStore>();
            // Set last on purpose: both components exist by now, so the reference is seen in Awake
            // only if Awake was deferred.
            panel->label = label->GetTransform();
            return root;
        });
    }
};

TEST_F(TemplatesTest, AwakeRunsAfterTheWholeCopyIsBuiltByExecutionOrder) {
    auto* panel = Templates::Instantiate<Panel>("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->seenLabel, "Label");
    EXPECT_THAT(awakes, ElementsAre("PanelStore", "Panel"));
    EXPECT_EQ(panel->GetTransform()->Parent(), nullptr);
}

TEST_F(TemplatesTest, UnderAParentAtAPositionOrInactive) {
    Transform* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetLocalPosition({10, 0, 0});
    GameObject* underParent = Templates::Instantiate("Panel", parent);
    EXPECT_EQ(underParent->GetTransform()->Parent(), parent);
    // The root keeps its local position of (0, 0, 0), so under a parent at (10, 0, 0) it lands at
    // (10, 0, 0) in the world.
    EXPECT_EQ(underParent->GetTransform()->Position(), Vector3(10, 0, 0)) << "local values kept";

    InstantiateOptions at;
    at.position = Vector3(3, 4, 0);
    EXPECT_EQ(Templates::Instantiate("Panel", at)->GetTransform()->Position(), Vector3(3, 4, 0));

    // The two copies made above have already added their names.
    awakes.clear();
    InstantiateOptions inactive;
    inactive.active = false;
    GameObject* hidden = Templates::Instantiate("Panel", inactive);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_TRUE(awakes.empty());
    // Activation outside a build must still awaken the whole copy in execution order, child
    // component first.
    hidden->SetActive(true);
    EXPECT_THAT(awakes, ElementsAre("PanelStore", "Panel"));
}

TEST_F(TemplatesTest, UnknownOrEmptyTemplatesThrow) {
    EXPECT_THROW(Templates::Instantiate("Missing"), std::out_of_range);
    // This builder is callable but yields a null object, which is a different failure from the
    // unknown name above.
    Templates::Register("Empty", [] { return nullptr; });
    EXPECT_THROW(Templates::Instantiate("Empty"), std::runtime_error);
    EXPECT_TRUE(Templates::Contains("Panel"));
}

}  // namespace
}  // namespace Engine
