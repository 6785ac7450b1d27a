/*
 * Checks the group queries and the change notices on a chain of three objects, Outer, Middle and
 * Leaf, with groups on the first two. The queries are mostly asked of Leaf, which has no group at
 * the start, so the results come from the walk upwards. The notice test counts calls on behaviours
 * at both ends of the chain, which shows that a notice travels down from the changed group and not
 * up.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiBehaviour.h"

namespace Engine::UI {

namespace {

// Counts the notices that reach its object; the tests reset the public counter between steps.
class GroupNoticeCounter : public UiBehaviour {
public:
    int notices = 0;

private:
    void OnCanvasGroupChanged() override { ++notices; }
};

class CanvasGroupTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        outer = GameObject::Create("Outer");
        middle = GameObject::Create("Middle", outer->GetTransform());
        leaf = GameObject::Create("Leaf", middle->GetTransform());
        outerGroup = outer->AddComponent<CanvasGroup>();
        middleGroup = middle->AddComponent<CanvasGroup>();
    }

    GameObject* outer = nullptr;
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;
    CanvasGroup* outerGroup = nullptr;
    CanvasGroup* middleGroup = nullptr;
};

}  // namespace

TEST_F(CanvasGroupTest, QueriesCombineTheLiveGroupsUpToOneThatIgnoresItsParents) {
    struct Case {
        const char* label;
        float outerAlpha, middleAlpha;
        bool outerInteractable, outerBlocks, middleIgnores, outerEnabled;
        float alpha;
        bool interactable, blocks;
    };
    // Outer alpha 0.5 and middle alpha 0.4 give 0.5 * 0.4 = 0.2 at the leaf; once the middle group
    // ignores its parents, only its own 0.4 remains.
    const std::vector<Case> cases = {
        {"all on", 1.0f, 1.0f, true, true, false, true, 1.0f, true, true},
        {"alphas multiply", 0.5f, 0.4f, true, true, false, true, 0.2f, true, true},
        {"outer locks and lets rays through", 1.0f, 1.0f, false, false, false, true, 1.0f, false, false},
        {"middle ignores the outer group", 0.5f, 0.4f, false, false, true, true, 0.4f, true, true},
        {"a disabled group does not count", 0.5f, 1.0f, false, false, false, false, 1.0f, true, true},
    };
    // The groups live on from case to case, so each pass sets every property that any case
    // changes.
    for (const Case& c : cases) {
        outerGroup->SetAlpha(c.outerAlpha);
        middleGroup->SetAlpha(c.middleAlpha);
        outerGroup->SetInteractable(c.outerInteractable);
        outerGroup->SetBlocksRaycasts(c.outerBlocks);
        middleGroup->SetIgnoreParentGroups(c.middleIgnores);
        outerGroup->SetEnabled(c.outerEnabled);
        EXPECT_NEAR(CanvasGroup::EffectiveAlpha(*leaf), c.alpha, 1e-6f) << c.label;
        EXPECT_EQ(CanvasGroup::IsInteractable(*leaf), c.interactable) << c.label;
        EXPECT_EQ(CanvasGroup::BlocksRaycasts(*leaf), c.blocks) << c.label;
    }
    // The last case left the outer alpha at 0.5 with the group disabled; enabling it brings that
    // value back without setting it again.
    outerGroup->SetEnabled(true);
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(*outer), 0.5f, 1e-6f) << "the object's own group counts";
}

TEST_F(CanvasGroupTest, AlphaIsClampedAndNotANumberReadsAsZero) {
    const std::vector<std::pair<float, float>> cases = {
        {0.25f, 0.25f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    // Exact comparison is fine here, because the values in range are stored untouched and the
    // others become exactly 0 or 1.
    for (const auto& [alpha, expected] : cases) {
        outerGroup->SetAlpha(alpha);
        EXPECT_EQ(outerGroup->Alpha(), expected) << alpha;
    }
}

TEST_F(CanvasGroupTest, ChangesAndGroupsComingOrGoingNotifyTheSubtreeOnce) {
    auto* leafCounter = leaf->AddComponent<GroupNoticeCounter>();
    // Sits above the middle group, so it must stay at 0 for the middle group's changes and count
    // only the outer group's.
    auto* outerCounter = outer->AddComponent<GroupNoticeCounter>();
    struct Step {
        const char* label;
        std::function<void()> apply;
        int leafNotices, outerNotices;
    };
    // The steps run in order on the same groups and build on each other: the second one expects no
    // notice only because the first has already set 0.5. Adding a group to the leaf reaches the
    // counter on that same object, since the subtree includes its top. Destroying the enabled
    // middle group must give one notice, the one from its disabling.
    const std::vector<Step> steps = {
        {"alpha", [&] { middleGroup->SetAlpha(0.5f); }, 1, 0},
        {"same alpha", [&] { middleGroup->SetAlpha(0.5f); }, 0, 0},
        {"interactable", [&] { middleGroup->SetInteractable(false); }, 1, 0},
        {"blocks", [&] { outerGroup->SetBlocksRaycasts(false); }, 1, 1},
        {"ignore parents", [&] { middleGroup->SetIgnoreParentGroups(true); }, 1, 0},
        {"disabled", [&] { middleGroup->SetEnabled(false); }, 1, 0},
        {"enabled", [&] { middleGroup->SetEnabled(true); }, 1, 0},
        {"added", [&] { leaf->AddComponent<CanvasGroup>(); }, 1, 0},
        {"destroyed", [&] { DestroyImmediate(middleGroup); }, 1, 0},
    };
    for (const Step& step : steps) {
        leafCounter->notices = 0;
        outerCounter->notices = 0;
        step.apply();
        EXPECT_EQ(leafCounter->notices, step.leafNotices) << step.label;
        EXPECT_EQ(outerCounter->notices, step.outerNotices) << step.label;
    }
    // The middle group's 0.5 went with it, and the outer group and the one added to the leaf both
    // have alpha 1.
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(*leaf), 1.0f, 1e-6f) << "the destroyed group is gone";
}

}  // namespace Engine::UI
