#include <gtest/gtest.h>

#include <vector>

#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/combo/ComboTemplates.h"
#include "gameplay/combo/ComboVisualController.h"
#include "gameplay/level/sequential/SequentialLevelTestFixture.h"
#include "gameplay/signals/ComboSignals.h"

namespace GameSystem::LevelSystem::Sequential {

namespace {

using Vantor::Utils::Signals;

// The combo as the level system runs it: prepared with each level, fed by the map's finds.
class ComboLevelTest : public Testing::SequentialLevelTest {
protected:
    void SetUp() override {
        SequentialLevelTest::SetUp();
        // The game scene registers the view templates before the level system initialises; the
        // fixture has already initialised, so the visuals set their pools up again now that they exist.
        RevovaZevuvi::ComboVisualSystem::ComboTemplates::Register();
        controller->comboVisualController->Initialize();
        listeners.push_back(Signals::Get<Gameplay::ComboNumberRequested>().Subscribe(
            [this](int32_t combo, Engine::Vector3) { numbers.push_back(combo); }));
        listeners.push_back(Signals::Get<Gameplay::ComboTextRequested>().Subscribe(
            [this](int32_t combo, Engine::Vector3, RevovaZevuvi::ObjectType, bool showNumber) {
                texts.push_back(showNumber ? combo : -combo);
            }));
    }

    static int ViewsOnScreen() {
        int views = 0;
        for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
            views += root->ActiveSelf() && !root->IsDestroyRequested() &&
                     (root->Name() == "ComboText" || root->Name() == "ComboNumber");
        return views;
    }

    std::vector<int32_t> numbers;
    std::vector<int32_t> texts;  // the combo, negative for a text without the number first
};

TEST_F(ComboLevelTest, ALevelsFindsBuildTheChainAndTheNextLevelStartsAFreshOneWithEveryViewReturned) {
    Request(Gameplay::GameplayStartType::Start);
    for (int i = 0; i < kObjects; ++i) {
        if (i > 0) StepSeconds(1.0f);
        FindNext();
    }
    EXPECT_EQ(numbers, (std::vector<int32_t>{2, 3, 4, 6, 7, 8, 9, 11}));
    EXPECT_EQ(texts, (std::vector<int32_t>{5, 10, -12}));  // the last find: a text only
    EXPECT_EQ(controller->comboVisualController->TextsOnScreen(), 1);

    Request(Gameplay::GameplayStartType::Start);
    EXPECT_EQ(ViewsOnScreen(), 0);
    EXPECT_EQ(controller->comboVisualController->TextsOnScreen(), 0);
    FindNext();
    EXPECT_EQ(numbers.size(), 8u);  // a fresh chain: its first find shows nothing
}

}  // namespace

}  // namespace GameSystem::LevelSystem::Sequential
