/*
 * Reloads a running game without ending the process and checks that nothing of the old scene
 * survives and that the new one works fully. One test goes through GameReloader, the other through
 * the boot scene loader's own reload. Both have to call Listen again once the listeners have been
 * reset, because the fixture's own are removed too; only then can they wait for loading to finish.
 * A won level sent afterwards shows through its log line that the analytics helpers are listening
 * again.
 */
#include "composition/managers/GameReloader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "composition/boot/BootTestFixture.h"
#include "composition/boot/LoadingScene.h"
#include "core/data/DiffInfo.h"
#include "core/data/gameplay/GameplayResultData.h"
#include "core/delayedcall/MicroDelayedCall.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "engine/tween/Tweens.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "ui/analytics/PondmetricsEventHelper.h"

namespace Utils {
namespace {

using GameSystem::SaveSystem::GlobalSaveData;
using Scheduler = MicroDelayedCall::MicroDelayedCall;
using Startup::Testing::BootTest;
using Vantor::Utils::Signals;

class GameReloaderTest : public BootTest {
protected:
    // Steps until the reloaded boot scene is back, listens again (the reset removed every listener),
    // and returns the bar's values from then until loading finished.
    std::vector<float> StepThroughTheReload() {
        while (!Engine::SceneManager::GetSceneByBuildIndex(Startup::GameScenes::kBootSceneIndex).IsValid()) Step();
        // The first boot left a value here, which would end the loop below before its first step.
        loadingFinishedAt.reset();
        stateChanges.clear();
        Listen();
        // Read before the first step, so that the front of the list is the value the restart path
        // begins with.
        std::vector<float> bar{Startup::LoadingScene::Percentage()};
        // Gives up after 600 frames instead of hanging; the caller then finds `loadingFinishedAt`
        // still empty.
        for (int frame = 0; frame < 600 && !loadingFinishedAt; ++frame) {
            Step();
            bar.push_back(Startup::LoadingScene::Percentage());
        }
        Step();
        return bar;
    }

    // A won level of that number as the gameplay reports it; the application object raises the saved
    // level as it hears it.
    static void WinLevel(int64_t number) {
        // The saved level is set to the number being won, so the raise gives number plus one:
        // winning 5 leaves 6.
        GlobalSaveData::Level = GameSystem::Items::LevelItem(number);
        auto result = std::make_shared<GameSystem::Gameplay::GameplayResultData>(
            GameSystem::Modules::ProgressiveEvent::ProgressiveEventMissionType::None);
        result->SetLevelNumber(number);
        Signals::Get<GameSystem::Gameplay::GameplayFinished>().Dispatch(true, result);
    }
    int MilestonesSent(int64_t number) const {
        // The closing quote belongs to the text searched for, so that level 1 does not also count
        // the line of level 10.
        return CountOf("Sending generic log event with key 'level_completed_" + std::to_string(number) + "'");
    }

    // Changes the global record, which gives the auto-save something to write.
    static void GainGold() {
        GlobalSaveData::Gold.Ref().Add(5, std::make_shared<GameSystem::Data::DiffInfo>(
                                              GameSystem::Enum::DiffReason::none, GameSystem::Enum::DiffReasonAction::none));
    }
};

TEST_F(GameReloaderTest, AReloadDropsTheOldScenesWorkAndBootsAFreshGameSceneOnTheRestartPath) {
    StartGame();
    ASSERT_TRUE(StepUntilLoaded());
    bool laterCallFired = false;
    // Shows that delayed calls do fire in this setup. Without it, the silence of the old call
    // after the reload would prove nothing.
    Scheduler::DelayedCall(0.5f, [&] { laterCallFired = true; });
    StepSeconds(1.0f);
    EXPECT_TRUE(laterCallFired) << "a delayed call scheduled after the boot";

    int oldListenerCalls = 0;
    // Nothing in this test removes the listener, so only the reset during the reload can silence
    // it.
    Signals::Get<::Common::ReturnToMainMenu>().AddListener([&](bool) { ++oldListenerCalls; });
    bool oldCallFired = false;
    // Due after 2 seconds, as the tween below is after 3. The 4 seconds stepped after the reload
    // would be enough for both to finish had they survived.
    Scheduler::DelayedCall(2.0f, [&] { oldCallFired = true; });
    float value = 0.0f;
    bool tweenCompleted = false;
    const Engine::Tween tween = Engine::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 3.0f)
                                    .OnComplete([&] { tweenCompleted = true; });

    // Returns while the reload is still under way; the steps that follow carry it through.
    GameReloader::ReloadGameScene();
    const std::vector<float> bar = StepThroughTheReload();
    ASSERT_TRUE(loadingFinishedAt);
    StepSeconds(4.0f);

    Signals::Get<::Common::ReturnToMainMenu>().Dispatch(true);
    EXPECT_EQ(oldListenerCalls, 0);
    EXPECT_FALSE(oldCallFired);
    EXPECT_FALSE(tweenCompleted);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Scheduler::DelayedCall(1.0f, {}), 2);

    // The restart path: no SDK scene load, the bar from 10 % on, both analytics helpers listening again.
    EXPECT_EQ(CountOf("Scene 1 (SDK) built"), 1);
    EXPECT_EQ(CountOf("Scene 2 (Game) built"), 2);
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.front(), 10.0f);
    EXPECT_TRUE(SDKBinding::Analytics::PondmetricsEventHelper::IsInitialized());
    // The first level is still unwon, so the fresh session starts in it.
    EXPECT_EQ(stateChanges.back().second, AppState::Gameplay);
    WinLevel(5);
    Step();
    EXPECT_EQ(GlobalSaveData::Level->Amount(), 6);
    EXPECT_EQ(MilestonesSent(5), 1);
    // The milestone goes by the number of the won level, not by the saved level, which is already
    // 6 at this point.
    EXPECT_EQ(MilestonesSent(6), 0);

    // The fresh game scene's auto-save writes.
    int saves = 0;
    const Engine::Subscription saving = Kelmwick::DaduzidozURE::Core::SaveSystem::SaveManager::OnBeforeSaveClass.Subscribe(
        [&](std::type_index type) { saves += type == typeid(GlobalSaveData) ? 1 : 0; });
    GainGold();
    Step();
    // Exactly one: the fresh scene saves the change, and no second save of the record happens in
    // that frame.
    EXPECT_EQ(saves, 1);
}

TEST_F(GameReloaderTest, TheLoadersInPlaceReloadBringsAFreshGameSceneAndTheAnalyticsHelpersBack) {
    // The long wait keeps the loader alive in the boot scene after the game scene has been built,
    // which is the moment this reload is meant for.
    Settings()->RemoteConfigSimulation.fetchLatencySeconds = 60.0f;  // the loader waits for its extended time
    StartGame();
    while (CountOf("Scene 2 (Game) built") == 0) Step();
    StepSeconds(1.0f);
    Startup::LoadingScene* loader = nullptr;
    for (auto* root : Engine::SceneManager::GetSceneByBuildIndex(Startup::GameScenes::kBootSceneIndex).GetRootGameObjects())
        if (auto* found = root->GetComponent<Startup::LoadingScene>()) loader = found;
    ASSERT_NE(loader, nullptr);

    // Not awaited: the task advances with the frames stepped below.
    loader->ReloadGameScene().Forget();
    // Gives the reload time to get past its reset; listeners added before that would be removed
    // again.
    StepFrames(3);
    Listen();  // the reset removed every listener
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(CountOf("Scene 2 (Game) built"), 2);
    EXPECT_TRUE(SDKBinding::Analytics::PondmetricsEventHelper::IsInitialized());
    EXPECT_EQ(stateChanges.back().second, AppState::Gameplay);
    WinLevel(10);
    Step();
    // One line, not two: the helper listens again after the reload, and only once.
    EXPECT_EQ(MilestonesSent(10), 1);
}

}  // namespace
}  // namespace Utils
