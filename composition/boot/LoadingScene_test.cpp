#include "composition/boot/LoadingScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "composition/boot/BootTestFixture.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/random/Random.h"
#include "engine/ui/TextLabel.h"

namespace Startup {
namespace {

using Testing::BootTest;

class LoadingSceneTest : public BootTest {
protected:
    // The bar's percentage after every frame until loading finished.
    std::vector<float> StepRecordingTheBar(double maxSeconds) {
        std::vector<float> bar;
        const double end = Engine::Time::UnscaledTimeAsDouble() + maxSeconds;
        while (!loadingFinishedAt && Engine::Time::UnscaledTimeAsDouble() < end) {
            Step();
            bar.push_back(LoadingScene::Percentage());
        }
        return bar;
    }

    // The boot scene with its loader's fields changed before it wakes.
    void RegisterBootScene(float extendedDuration) {
        GameScenes::Register();
        Engine::SceneManager::Register(GameScenes::kBootSceneIndex, "Boot", [extendedDuration](Engine::Scene scene) {
            GameScenes::BuildBootScene(scene);
            for (auto* root : scene.GetRootGameObjects())
                if (auto* loader = root->GetComponent<LoadingScene>()) loader->extendedDuration = extendedDuration;
        });
    }
};

TEST_F(LoadingSceneTest, TheBootLoadsTheScenesInOrderWhileTheBarMovesThroughItsRanges) {
    StartGame();
    const std::vector<float> bar = StepRecordingTheBar(20.0);
    ASSERT_TRUE(loadingFinishedAt);

    const int boot = IndexOf("Scene 0 (Boot) built");
    const int sdk = IndexOf("Scene 1 (SDK) built");
    const int game = IndexOf("Scene 2 (Game) built");
    ASSERT_GE(boot, 0);
    EXPECT_LT(boot, sdk);
    EXPECT_LT(sdk, game);
    // 100 ms of real time at 1/60 s a frame: the bar shows 10 from the seventh frame on.
    EXPECT_EQ(bar[5], 0.0f);
    EXPECT_EQ(bar[6], 10.0f);
    const int sdkFrame = FrameOf("Scene 1 (SDK) built");
    const int gameFrame = FrameOf("Scene 2 (Game) built");
    for (size_t i = 1; i < bar.size(); ++i) {
        EXPECT_GE(bar[i], bar[i - 1]) << "frame " << i + 1;
        const int frame = static_cast<int>(i) + 1;
        if (frame > 6 && frame < sdkFrame) {
            EXPECT_LE(bar[i], 30.0f) << "frame " << frame;
        }
        if (frame > sdkFrame && frame < gameFrame) {
            EXPECT_GE(bar[i], 30.0f) << "frame " << frame;
            EXPECT_LE(bar[i], 90.0f) << "frame " << frame;
        }
    }
    EXPECT_EQ(bar.back(), 100.0f);
    EXPECT_TRUE(log.Contains("Loading finished, bar at 100%"));
    EXPECT_LT(IndexOf("App state changed: None -> Loading"), IndexOf("Loading finished, bar at 100%"));
}

// Waiting for the remote values, the bar creeps on from 90 in steps of 1 or 2 every 1 to 3 s; no step
// starts at 99 or more, so steps of 1 stop at 99 and steps of 2 reach 100 from 98.
TEST_F(LoadingSceneTest, TheFakeProgressCreepsOnlyOnceTheGameSceneIsLoadedAndNeverFrom99) {
    struct Case {
        float draw;  // every unit draw: 0 gives 1 s and +1, 0.99 gives 2.98 s and +2
        float last;
    };
    for (const Case& c : {Case{0.0f, 99.0f}, Case{0.99f, 100.0f}}) {
        SCOPED_TRACE(c.draw);
        NextRun();
        Settings()->RemoteConfigSimulation.fetchLatencySeconds = 60.0f;  // the remote values never come in time
        Engine::Random::ScriptValues(std::vector<float>(200, c.draw));
        RegisterBootScene(30.0f);
        Listen();
        Engine::SceneManager::LoadScene(GameScenes::kBootSceneIndex, Engine::LoadSceneMode::Single);
        const std::vector<float> bar = StepRecordingTheBar(40.0);
        ASSERT_TRUE(loadingFinishedAt);
        const int gameFrame = FrameOf("Scene 2 (Game) built");
        float beforeCompletion = 0.0f;
        // bar[i] is the bar after frame i + 1; the game scene's load moves it up to 90 by gameFrame.
        for (size_t i = static_cast<size_t>(gameFrame); i + 1 < bar.size(); ++i) {
            const float step = bar[i] - bar[i - 1];
            if (static_cast<int>(i) + 1 < gameFrame + 60) {
                EXPECT_EQ(step, 0.0f) << "frame " << i + 1;
            }
            if (step > 0.0f) {
                EXPECT_LT(bar[i - 1], 99.0f);
                EXPECT_EQ(step, c.draw == 0.0f ? 1.0f : 2.0f);
            }
            beforeCompletion = bar[i];
        }
        EXPECT_EQ(beforeCompletion, c.last);
    }
}

// When loading ends: at the first ready frame after the 2 s minimum once the remote values are there
// (or a later session is offline), else after 8 s more counted while everything else is ready.
TEST_F(LoadingSceneTest, LoadingCompletesAfterTheMinimumOrTheExtendedWait) {
    struct Case {
        const char* name;
        bool laterSession;
        bool offline;
        double earliest;
        double latest;
    };
    for (const Case& c : {Case{"remote values early", false, false, 2.1, 2.4},
                          Case{"first session offline", false, true, 10.1, 10.4},
                          Case{"later session offline", true, true, 2.1, 2.4}}) {
        SCOPED_TRACE(c.name);
        NewDevice(c.name);
        if (c.laterSession) {
            RunOnce();
            NextRun();
        }
        if (c.offline) Engine::Network::SetReachability(Engine::NetworkReachability::NotReachable);
        StartGame();
        ASSERT_TRUE(StepUntilLoaded());
        EXPECT_GE(*loadingFinishedAt, c.earliest);
        EXPECT_LE(*loadingFinishedAt, c.latest);
    }
}

// A loader without the SDK: its sequence stops at the SDK-facing work with the error in the exception
// log and loading never completes; the label rule still holds for what the bar shows.
TEST_F(LoadingSceneTest, WithoutTheSdkTheSequenceStopsAndTheLabelFollowsTheWholePercentage) {
    for (int index : {7, 8, 9, 10}) Engine::SceneManager::Register(index, "Empty", [](Engine::Scene) {});
    Listen();
    Engine::GameObject* object = Engine::GameObject::Create("Loader");
    auto* loader = object->AddComponent<LoadingScene>();
    loader->percentageText = object->AddComponent<Engine::UI::TextLabel>();
    loader->sdkSceneIndex = 7;
    StepSeconds(1.0f);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Exception, "The SDK has not started"));

    const auto showAt = [&](int index, float percentage) {
        loader->LoadScene(index, Engine::LoadSceneMode::Additive, false, percentage, percentage).Forget();
        StepFrames(6);
    };
    showAt(8, 29.6f);
    EXPECT_EQ(loader->percentageText->Text(), "30%");
    loader->percentageText->SetText("unchanged");
    showAt(9, 29.9f);
    EXPECT_EQ(loader->percentageText->Text(), "unchanged");
    showAt(10, 30.0f);
    EXPECT_EQ(loader->percentageText->Text(), "30%");

    StepSeconds(12.0f);
    EXPECT_FALSE(loadingFinishedAt);
}

}  // namespace
}  // namespace Startup
