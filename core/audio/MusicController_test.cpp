#include "core/audio/MusicController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "composition/managers/AppManager.h"
#include "core/audio/AudioTestFixture.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/signals/catalogue/StartupSignals.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"

namespace Audio {

using GameSystem::Managers::AppState;
using Vantor::Utils::Signals;

class MusicControllerTest : public Testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        SetFrameStep(0.05f);
        CreateManager();
        Music().SetVolume(kVolume);
    }

    static Engine::AudioSource& Source() { return *Music().Source(); }
    static void ChangeState(AppState from, AppState to) { Signals::Get<::Common::AppStateChanged>().Dispatch(from, to); }
    static void FinishLevel() { Signals::Get<GameSystem::Gameplay::GameplayFinished>().Dispatch(true, nullptr); }

    // The application object, in `state`, without its managers (its start enters Loading).
    void EnterAppState(AppState state) {
        GameSystem::Managers::AppManager* app = nullptr;
        {
            const Engine::Lifecycle::BuildScope build;
            app = Engine::GameObject::Create("AppManager")->AddComponent<GameSystem::Managers::AppManager>();
        }
        StepFrame();
        app->ChangeCurrentAppState(state);
    }

    static constexpr float kVolume = 0.75f;
};

// From silence a track starts at once with a 1 s fade-in; a switch over a playing track fades it out
// first and fades the new one in over 0.5 s. The source ends at the volume it was given.
TEST_F(MusicControllerTest, SwitchesTracksWithAFadeOutAndAFadeIn) {
    ChangeState(AppState::Loading, AppState::Menu);
    EXPECT_EQ(StartedClips(), std::vector<std::string>{"MenuMusic"});
    EXPECT_EQ(Source().Volume(), 0.0f);
    StepSeconds(0.5f);
    EXPECT_GT(Source().Volume(), 0.0f);
    EXPECT_LT(Source().Volume(), 0.1f);  // in-quint: barely audible halfway
    StepSeconds(0.55f);
    EXPECT_EQ(Source().Volume(), kVolume);

    Signals::Get<GameSystem::Gameplay::GameplayPrepared>().Dispatch(nullptr);
    StepSeconds(0.25f);
    EXPECT_TRUE(Source().IsPlaying());
    EXPECT_GT(Source().Volume(), 0.0f);
    EXPECT_LT(Source().Volume(), kVolume);
    StepSeconds(0.3f);
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"MenuMusic", "InGameMusic"}));
    StepSeconds(0.55f);
    EXPECT_EQ(Source().Volume(), kVolume);
    EXPECT_TRUE(Source().Loop());
}

// A switch during a fade-out completes it first: its pending track and that track's fade-in, before
// the new switch reads the volume. Without that the music stayed silent.
TEST_F(MusicControllerTest, ASwitchDuringAFadeOutKeepsTheMusicAudible) {
    ChangeState(AppState::Menu, AppState::Gameplay);
    StepSeconds(1.1f);
    ASSERT_EQ(Source().Volume(), kVolume);

    FinishLevel();
    StepSeconds(0.3f);
    ChangeState(AppState::Gameplay, AppState::Menu);
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"InGameMusic", "MenuMusic"}));
    EXPECT_EQ(Source().Volume(), kVolume);  // the new fade-out starts from the full volume

    StepSeconds(0.5f);
    EXPECT_GT(Source().Volume(), 0.0f);
    StepSeconds(0.55f);  // the 1 s fade-out has ended: the menu track again, fading in over 0.5 s
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"InGameMusic", "MenuMusic", "MenuMusic"}));
    StepSeconds(0.55f);
    EXPECT_EQ(Source().Volume(), kVolume);
    EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(MusicControllerTest, OtherStatesLeaveTheMusicAlone) {
    ChangeState(AppState::None, AppState::Loading);
    EXPECT_TRUE(StartedClips().empty());
}

// Unmuted, the music restarts the current state's track from its beginning; muted, a switch still
// fades the running track out but starts nothing.
TEST_F(MusicControllerTest, MuteAndUnmuteFollowTheApplicationState) {
    EnterAppState(AppState::Menu);
    StepSeconds(1.1f);
    Music().ToggleMute(true);
    EXPECT_TRUE(Source().IsPlaying());  // runs on silently
    FinishLevel();
    StepSeconds(1.1f);
    EXPECT_FALSE(Source().IsPlaying());
    EXPECT_EQ(StartedClips(), std::vector<std::string>{"MenuMusic"});

    Music().ToggleMute(false);
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"MenuMusic", "MenuMusic"}));
    EXPECT_EQ(Source().Volume(), 0.0f);
    StepSeconds(1.05f);
    EXPECT_EQ(Source().Volume(), kVolume);

    Music().ToggleMute(true);
    GameSystem::Managers::AppManager::Instance()->ChangeCurrentAppState(AppState::Loading);
    Music().ToggleMute(false);
    EXPECT_FALSE(Source().IsPlaying());
}

}  // namespace Audio
