/*
 * Drives PopupController through the popup signals and records its events as letters, P for a
 * pause and R for a resume, so one string shows both their number and their order. The game is
 * started and loaded first because a resume depends on the current app state.
 */
#include "gameplay/level/PopupController.h"

#include <gtest/gtest.h>

#include <string>

#include "composition/boot/BootTestFixture.h"
#include "core/signals/Signals.h"
#include "engine/objects/GameObject.h"
#include "ui/framework/ScreenId.h"
#include "ui/signals/ScreenSignals.h"

namespace GameSystem::Managers {

namespace {

using UI::ScreenId;
using Vantor::Utils::Signals;

class PopupControllerTest : public Startup::Testing::BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        StartGame();
        ASSERT_TRUE(StepUntilLoaded());
        popups = Engine::GameObject::Create("Popups")->AddComponent<PopupController>();
        popups->OnPausedLevel.Add(this, "pause", [this] { calls += "P"; });
        popups->OnResumedLevel.Add(this, "resume", [this] { calls += "R"; });
    }

    static void Open(ScreenId id) { Signals::Get<UI::Common::PopupOpened>().Dispatch(id); }
    static void Close(ScreenId id) { Signals::Get<UI::Common::PopupClosed>().Dispatch(id); }

    PopupController* popups = nullptr;
    std::string calls;
};

TEST_F(PopupControllerTest, FirstOpenPausesAndLastCloseInGameplayResumes) {
    App().ChangeCurrentAppState(AppState::Gameplay);
    Open(ScreenId::SettingsPopup);
    EXPECT_EQ(calls, "");  // not listening before Prepare
    popups->Prepare();
    Open(ScreenId::SettingsPopup);
    Open(ScreenId::NoAdsPopup);
    // A repeated open is not recorded twice, so the single close of the settings popup below is
    // enough to remove it.
    Open(ScreenId::SettingsPopup);
    EXPECT_EQ(calls, "P");
    Close(ScreenId::DailyTaskPopup);
    Close(ScreenId::SettingsPopup);
    EXPECT_EQ(calls, "P");
    Close(ScreenId::NoAdsPopup);
    // The second close finds no entry, so no second resume follows.
    Close(ScreenId::NoAdsPopup);
    EXPECT_EQ(calls, "PR");
}

TEST_F(PopupControllerTest, PausesInAnyStateButResumesOnlyInGameplay) {
    popups->Prepare();
    App().ChangeCurrentAppState(AppState::Menu);
    Open(ScreenId::SettingsPopup);
    // The list empties here, but the state is Menu, so no R is added.
    Close(ScreenId::SettingsPopup);
    EXPECT_EQ(calls, "P");
}

TEST_F(PopupControllerTest, DisposeForgetsOpenPopupsAndStopsListening) {
    App().ChangeCurrentAppState(AppState::Gameplay);
    popups->Prepare();
    Open(ScreenId::SettingsPopup);
    popups->Dispose();
    EXPECT_TRUE(popups->OpenScreens().empty());
    // Neither this close nor the next open reaches the controller after Dispose, so the P is the
    // one from before it.
    Close(ScreenId::SettingsPopup);
    Open(ScreenId::NoAdsPopup);
    EXPECT_EQ(calls, "P");
    popups->Prepare();
    // The settings popup was forgotten, so this counts as a first open and pauses again.
    Open(ScreenId::NoAdsPopup);
    Close(ScreenId::NoAdsPopup);
    EXPECT_EQ(calls, "PPR");
}

}  // namespace

}  // namespace GameSystem::Managers
