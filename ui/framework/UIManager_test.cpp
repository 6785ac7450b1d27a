#include "ui/framework/UIManager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/boot/BootTestFixture.h"
#include "engine/loop/Application.h"
#include "ui/framework/ScreenId.h"

namespace UI {
namespace {

using Startup::Testing::BootTest;

class UIManagerTest : public BootTest {};

// The forced-update check on LoadingFinished: an older application gets the blocking update popup
// and the managers never start; a version that does not parse is skipped with an error line.
TEST_F(UIManagerTest, AnOlderApplicationGetsTheBlockingUpdatePopupInsteadOfTheStart) {
    struct Case {
        const char* required;
        bool blocked;
        bool errorLine;
    };
    for (const Case& c : {Case{"", false, false}, Case{"1.4.2", false, false}, Case{"1.4", false, false},
                          Case{"1.4.2.1", true, false}, Case{"1.10", true, false}, Case{"2.0", true, false},
                          Case{"latest", false, true}, Case{"1.-4", false, true}}) {
        SCOPED_TRACE(c.required);
        NewDevice(std::string("device-") + c.required);
        Engine::Application::SetVersion("1.4.2");
        SetRemoteValues(std::string(R"({"ForceUpdateBuildVersion":")") + c.required + "\"}");
        StartGame();
        ASSERT_TRUE(StepUntilLoaded());
        const UIManager* ui = nullptr;
        for (auto* root : Engine::SceneManager::GetSceneByBuildIndex(2).GetRootGameObjects())
            if (root->GetComponent<UIManager>() != nullptr) ui = root->GetComponent<UIManager>();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->BlockingPopup() == ScreenId::UpdateRequiredPopup, c.blocked);
        EXPECT_EQ(App().IsAllManagersInitialized(), !c.blocked);
        EXPECT_EQ(App().CurrentAppState() == AppState::Loading, c.blocked);
        EXPECT_EQ(log.Contains("Version check skipped"), c.errorLine);
    }
}

}  // namespace
}  // namespace UI
