/*
 * Checks how the controller collects its decorations and how it reacts to the difficulty signal.
 * The fixture builds a small screen whose decorations sit one or two levels below a plain bar,
 * then registers the controller on the root. The second test writes the level into the global save
 * and sends the real signal, so it also covers the subscription.
 */
#include "gameplay/ui/panels/DifficultyVisualController.h"

#include <gtest/gtest.h>

#include "core/items/LevelItem.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::RevovaZevuvi::UI {

namespace {

using LevelSystem::LevelDifficulty;

class DifficultyVisualControllerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("Screen");
        Engine::GameObject* bar = Engine::GameObject::Create("Bar", root->GetTransform());
        normal = Engine::GameObject::Create("NormalBg", bar->GetTransform());
        hard = Engine::GameObject::Create("hardBG", bar->GetTransform());
        // Switched off before Register runs, so finding this object and its child shows that
        // inactive branches are searched.
        hard->SetActive(false);
        innerHard = Engine::GameObject::Create("HardBg", hard->GetTransform());
        // A near miss: the name begins with a searched name but is not equal to it, so it must
        // stay out of the lists.
        Engine::GameObject::Create("NormalBgText", bar->GetTransform());
        controller = root->AddComponent<DifficultyVisualController>();
        controller->Register();
    }
    Engine::GameObject* normal = nullptr;
    Engine::GameObject* hard = nullptr;
    Engine::GameObject* innerHard = nullptr;
    DifficultyVisualController* controller = nullptr;
};

TEST_F(DifficultyVisualControllerTest, RegisterFindsTheDecorationsByNameInAnyCaseInactiveOnesToo) {
    EXPECT_EQ(controller->normalGameplayPanels, std::vector<Engine::GameObject*>{normal});
    EXPECT_EQ(controller->hardGameplayPanels, (std::vector<Engine::GameObject*>{hard, innerHard}));
    controller->Register();
    EXPECT_EQ(controller->hardGameplayPanels.size(), 2u) << "filled again, not added to";
}

TEST_F(DifficultyVisualControllerTest, AHardLevelLooksHardOnlyAfterTheLevelsThatAreNeverHard) {
    struct Case {
        int64_t level;
        LevelDifficulty difficulty;
        bool hardShown;
    };
    // The first two rows fix the boundary between level 29 and level 30. The third follows a hard
    // one, so it also shows the decorations switching back.
    const Case cases[] = {
        {29, LevelDifficulty::Hard, false},
        {30, LevelDifficulty::Hard, true},
        {30, LevelDifficulty::Normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ::GameSystem::SaveSystem::GlobalSaveData::Level = Items::LevelItem(c.level);
        Vantor::Utils::Signals::Get<::UI::Common::DifficultyVisualChanged>().Dispatch(c.difficulty);
        EXPECT_EQ(normal->ActiveSelf(), !c.hardShown);
        EXPECT_EQ(hard->ActiveSelf(), c.hardShown);
    }
}

}  // namespace

}  // namespace GameSystem::RevovaZevuvi::UI
