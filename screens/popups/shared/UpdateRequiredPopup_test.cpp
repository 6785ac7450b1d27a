/*
 * Runs the update-required popup in a real UI frame and checks that its button opens the store
 * page while the popup stays open. SetUp fixes the application identifier, registers the templates
 * and opens the popup; the test then presses, taps outside and reads the recorded addresses and
 * the log.
 */
#include "screens/popups/shared/UpdateRequiredPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/UrlOpener.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiDriver.h"
#include "screens/popups/shared/UpdateRequiredPopupTemplate.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"

namespace UI::Popups {
namespace {

constexpr const char* kPopup = "UpdateRequiredPopup";

class UpdateRequiredPopupTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list of opened addresses is static, so entries left by another test would break the
        // exact comparison below.
        Engine::UrlOpener::ClearOpenedUrls();
        // Ends up behind the store prefix in the expected address.
        Engine::Application::SetIdentifier("com.example.game");
        Vantor::UIFramework::UIFrameTemplate::Register();
        UpdateRequiredPopupTemplate::Register();
        Vantor::UIFramework::UISettings::Values values;
        // The popup is made known to the frame as its menu screen here, not through a list of
        // screens to register.
        values.menuConfigurations.menuScreen = Engine::TemplateRef(kPopup);
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->OpenWindow(kPopup));
        StepSeconds(0.5f);
    }

    Vantor::UIFramework::UIFrame* frame = nullptr;
};

TEST_F(UpdateRequiredPopupTest, TheButtonOpensTheStorePageAndThePopupStaysWithNoWayToClose) {
    // Two presses must give two entries, which shows that the first one neither closes nor
    // disables the button.
    for (int press = 0; press < 2; ++press) {
        const auto clicked = Engine::UI::UiDriver::Click("UpdateRequiredPopup/UpdateButton");
        ASSERT_TRUE(clicked) << clicked.error;
        StepFrames(3);
    }
    EXPECT_EQ(Engine::UrlOpener::OpenedUrls(),
              (std::vector<std::string>{"market://details?id=com.example.game",
                                        "market://details?id=com.example.game"}))
        << "back from the store without updating, it still takes a press";
    EXPECT_TRUE(log.Contains("market://details?id=com.example.game"));
    EXPECT_FALSE(Engine::UI::UiDriver::Find("UpdateRequiredPopup/CloseButton"));
    // A tap beside the panel closes nothing.
    ASSERT_TRUE(Engine::UI::UiDriver::ClickAt({20.0f, 20.0f}));
    // Leaves time for a close to finish, so that one started by the tap would be noticed.
    StepSeconds(0.5f);
    EXPECT_TRUE(frame->IsScreenOpened(kPopup));
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

}  // namespace
}  // namespace UI::Popups
