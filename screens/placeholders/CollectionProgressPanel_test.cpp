/*
 * Tests the panel on a template registered for the purpose, with engine time moved by hand. The
 * animation tests step to moments before and after the 0.3 s end of a close or an opening and read
 * the container's active flag, its alpha and the scale of one part. The collection test plays the
 * menu queue itself: it catches the queued step and executes it. The last test destroys the panel
 * in the middle of a close.
 */
#include "screens/placeholders/CollectionProgressPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/signals/Signals.h"
#include "engine/events/Subscription.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TweenManager.h"
#include "features/collections/CollectionManager.h"
#include "screens/placeholders/PlaceholderTemplates.h"
#include "ui/menuqueue/MenuProcessData.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::RevovaZevuvi::CollectionSystem::UI {
namespace {

using ::UI::Placeholders::PlaceholderTemplates;
using ::UI::Placeholders::ScreenDefinition;
using ::UI::Placeholders::ScreenKind;
using Vantor::Utils::Signals;

class CollectionProgressPanelTest : public Engine::Testing::EngineTest {
protected:
    // The template has to be registered before it can be instantiated by name. The "Content" child
    // is looked for under the container, not the panel, because Awake has already moved the view
    // there.
    void SetUp() override {
        EngineTest::SetUp();
        ScreenDefinition definition;
        definition.name = "CollectionProgressPanel";
        definition.kind = ScreenKind::Panel;
        PlaceholderTemplates::Register({definition});
        panel = Engine::Templates::Instantiate<CollectionProgressPanel>("CollectionProgressPanel");
        for (Engine::Transform* child : panel->Container()->Children())
            if (child->Name() == "Content") content = child;
    }

    bool ContainerActive() const { return panel->Container()->GetGameObject()->ActiveSelf(); }
    float Alpha() const {
        return panel->Container()->GetGameObject()->GetComponent<Engine::UI::CanvasGroup>()->Alpha();
    }

    CollectionProgressPanel* panel = nullptr;
    // The part whose scale the tests follow; stays null if the container has no "Content" child.
    Engine::Transform* content = nullptr;
};

}  // namespace

TEST_F(CollectionProgressPanelTest, TheViewIsGatheredUnderAContainerChild) {
    ASSERT_NE(panel->Container(), nullptr);
    EXPECT_EQ(panel->Container()->Parent(), panel->GetTransform());
    EXPECT_EQ(panel->Container()->Name(), "Container");
    ASSERT_NE(content, nullptr);
    // One child means that nothing of the view was left beside the container.
    EXPECT_EQ(panel->GetTransform()->ChildCount(), 1u);
}

TEST_F(CollectionProgressPanelTest, CloseAnimateShrinksAndFadesThePartsThenHidesTheContainer) {
    // Starts hidden, to show that a close first makes the container visible.
    panel->ContainerSetActive(false);
    panel->CloseAnimate();
    EXPECT_TRUE(ContainerActive());
    StepSeconds(0.15f);
    // In-back: it first swells a little past full, then shrinks.
    EXPECT_GT(content->LocalScale().x, 1.0f);
    // 0.25 s in all, still inside the 0.3 s: the part is smaller than full but not gone, and the
    // container not yet hidden.
    StepSeconds(0.1f);
    EXPECT_GT(content->LocalScale().x, 0.0f);
    EXPECT_LT(content->LocalScale().x, 1.0f);
    EXPECT_TRUE(ContainerActive());
    // 0.35 s in all, past the end, so the final call has hidden the container.
    StepSeconds(0.1f);
    EXPECT_FALSE(ContainerActive());
    EXPECT_EQ(content->LocalScale(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Alpha(), 0.0f);

    // Shown again, the parts are whole.
    panel->ContainerSetActive(true);
    EXPECT_TRUE(ContainerActive());
    EXPECT_EQ(content->LocalScale(), (Engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(CollectionProgressPanelTest, KillStopsTheCloseWhereItStands) {
    panel->CloseAnimate();
    StepSeconds(0.2f);
    panel->Kill();
    const Engine::Vector3 stopped = content->LocalScale();
    // Long enough for the close to have ended had it gone on; the container is still active
    // because the final call was dropped with the sequence.
    StepSeconds(0.5f);
    EXPECT_TRUE(ContainerActive());
    EXPECT_EQ(content->LocalScale(), stopped);
    // Sequences are bound to the panel, so a count of 0 shows that Kill left none behind.
    EXPECT_EQ(Engine::TweenManager::Instance().KillByTarget(panel), 0);
}

TEST_F(CollectionProgressPanelTest, OpenAnimateAndDOFadeShowTheContainerWhole) {
    panel->ContainerSetActive(false);
    panel->OpenAnimate();
    EXPECT_TRUE(ContainerActive());
    // Checked before time moves: the opening sets the zero scale itself, so the parts don't appear
    // at full size first.
    EXPECT_EQ(content->LocalScale().x, 0.0f);
    StepSeconds(0.4f);
    EXPECT_EQ(content->LocalScale(), (Engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    panel->ContainerSetActive(false);
    panel->DOFade(1.0f, 0.2f, 0.0f);
    EXPECT_TRUE(ContainerActive());
    // The starting alpha of 0 wins over the 1 that showing the container sets.
    EXPECT_EQ(Alpha(), 0.0f);
    StepSeconds(0.1f);
    EXPECT_GT(Alpha(), 0.0f);
    // 0.3 s in all, past the fade's 0.2 s.
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

// A won level's collection check hides the menu's play button at once and queues the panel's step,
// which gives it back and completes.
TEST_F(CollectionProgressPanelTest, ACollectionCheckHidesThePlayButtonUntilTheQueuedStepRuns) {
    std::vector<bool> activated;
    std::vector<std::shared_ptr<::UI::Systems::MenuProcessQueueSystem::MenuProcessData>> queued;
    // The subscriptions are held in locals so that they last until the test ends.
    const Engine::Subscription activations = Signals::Get<::UI::Common::EnqueueMenuActivated>().Subscribe(
        [&](bool show) { activated.push_back(show); });
    const Engine::Subscription processes = Signals::Get<::UI::Common::EnqueueMenuProcess>().Subscribe(
        [&](const auto& process) { queued.push_back(process); });
    auto* manager = Engine::GameObject::Create("CollectionManager")->AddComponent<CollectionManager>();
    manager->CheckCollection();
    EXPECT_EQ(manager->CheckCollectionCount(), 1);
    // Only the false has come so far: the true waits for the step, which nothing has run yet.
    EXPECT_EQ(activated, std::vector<bool>{false});
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->GetMenuProcessPriority(),
              ::UI::MenuProcessQueueSystem::MenuProcessPriority::CollectionProgress);
    bool completed = false;
    // Added after the step was created and still called, since completion is looked up when the
    // step runs.
    queued[0]->onComplete.Add([&](const auto&) { completed = true; });
    queued[0]->Execute();
    EXPECT_EQ(activated, (std::vector<bool>{false, true}));
    EXPECT_TRUE(completed);
}

TEST_F(CollectionProgressPanelTest, ADestroyedPanelEndsItsClose) {
    panel->CloseAnimate();
    // One frame lets the close get under way before its panel is destroyed.
    StepFrame();
    Engine::DestroyImmediate(panel->GetGameObject());
    StepSeconds(0.5f);  // AddressSanitizer catches a step through the dead panel
}

}  // namespace GameSystem::RevovaZevuvi::CollectionSystem::UI
