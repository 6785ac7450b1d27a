/*
 * Checks how scenes load, unload, become active and hold objects. The fixture registers three
 * builders, each making one root object with a probe that logs its creation and destruction to a
 * shared event list. Tests load some of those scenes, drive pending operations with StepFrame,
 * then compare the log and the scene list with what they expect. Registration has to come before a
 * load, since an unregistered index throws.
 */
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/WeakRef.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::EngineTest;

// Shared by the tests here, so SetUp empties it; entries left by one test would otherwise break
// the next one's comparison.
std::vector<std::string> events;

class Probe : public Component {
protected:
    // The suffix is the loaded-scene count at that moment: "Sdk.Awake@2" means two scenes were
    // counted when the Sdk probe awoke.
    void Awake() override {
        events.push_back(Name() + ".Awake@" + std::to_string(SceneManager::SceneCount()));
    }
    void OnDestroy() override { events.push_back(Name() + ".OnDestroy"); }
};

class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
        for (int index : {0, 1, 2}) {
            const std::string name = index == 0 ? "Boot" : index == 1 ? "Sdk" : "Game";
            // Captures name by copy because the builder runs after this loop pass has ended.
            SceneManager::Register(index, name,
                                   [name](Scene) { GameObject::Create(name)->AddComponent<Probe>(); });
        }
    }
};

TEST_F(SceneManagerTest, AsyncLoadReportsProgressThenBuildsAdditively) {
    const Scene boot = SceneManager::LoadScene(0, LoadSceneMode::Single);
    auto op = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    // Holds the value before any frame. Four frames follow, three of loading and one that builds,
    // which gives five values.
    std::vector<float> progress{op->Progress()};
    int completions = 0;
    op->AddCompletedListener([&](AsyncOperation&) { ++completions; });
    while (!op->IsDone()) {
        StepFrame();
        progress.push_back(op->Progress());
    }
    EXPECT_THAT(progress, ElementsAre(0.0f, 0.3f, 0.6f, 0.9f, 1.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), boot) << "an additive load leaves the active scene";
    const Scene sdk = SceneManager::GetSceneByBuildIndex(1);
    ASSERT_TRUE(sdk.IsLoaded());
    EXPECT_EQ(sdk.Name(), "Sdk");
    EXPECT_EQ(sdk.GetRootGameObjects().at(0)->GetScene(), sdk);
    EXPECT_EQ(SceneManager::GetSceneAt(1), sdk);
    EXPECT_THAT(events, ElementsAre("Boot.Awake@1", "Sdk.Awake@2"));
}

TEST_F(SceneManagerTest, ObjectsBelongToTheActiveSceneAndUnloadWithIt) {
    SceneManager::LoadScene(0, LoadSceneMode::Single);
    const Scene game = SceneManager::LoadScene(2, LoadSceneMode::Additive);
    EXPECT_TRUE(SceneManager::SetActiveScene(game));
    // A weak reference can still be asked about the object once the unload has destroyed it. The
    // object has no probe, so the log below has no entry for it.
    WeakRef<GameObject> made(GameObject::Create("Made"));
    EXPECT_EQ(made->GetScene(), game);

    auto op = SceneManager::UnloadSceneAsync(2);
    EXPECT_FALSE(op->IsDone());
    StepFrame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(made);
    EXPECT_FALSE(game.IsValid());
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 0) << "the remaining scene becomes active";
    EXPECT_THAT(events, ElementsAre("Boot.Awake@1", "Game.Awake@2", "Game.OnDestroy"));
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveSingleLoadsAndAreNotCounted) {
    SceneManager::LoadScene(0, LoadSceneMode::Single);
    GameObject* keeper = GameObject::Create("TimeManager");
    GameObject* child = GameObject::Create("Child", keeper->GetTransform());
    SceneManager::MarkPersistent(child);  // moves the whole root
    WeakRef<GameObject> keeperRef(keeper);
    SceneManager::LoadScene(1, LoadSceneMode::Single);
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(child->GetScene(), keeper->GetScene());
    EXPECT_EQ(keeper->GetScene().Name(), "PersistentObjects");
    EXPECT_FALSE(SceneManager::SetActiveScene(keeper->GetScene()));
}

TEST_F(SceneManagerTest, BadRequestsThrow) {
    EXPECT_THROW(SceneManager::LoadSceneAsync(7, LoadSceneMode::Additive), std::out_of_range);
    // Scene 0 is now the last loaded one, 2 is registered but not loaded, and 0 is the only valid
    // position for GetSceneAt.
    SceneManager::LoadScene(0, LoadSceneMode::Single);
    EXPECT_THROW(SceneManager::UnloadSceneAsync(0), std::logic_error);
    EXPECT_THROW(SceneManager::UnloadSceneAsync(2), std::invalid_argument);
    EXPECT_THROW(SceneManager::GetSceneAt(1), std::out_of_range);
    EXPECT_FALSE(SceneManager::GetSceneByBuildIndex(2).IsValid());
}

TEST_F(SceneManagerTest, ObjectsMadeWithoutAnySceneGoToAnUntitledScene) {
    GameObject* loose = GameObject::Create("Loose");
    EXPECT_EQ(loose->GetScene().Name(), "Untitled");
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // The untitled scene counts as loaded, so the Single load replaces it and the count stays 1.
    SceneManager::LoadScene(0, LoadSceneMode::Single);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Boot");
}

}  // namespace
}  // namespace Engine
