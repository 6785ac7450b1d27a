/*
 * Opens the no-ads popup in a UI frame, presses its close button through the UI driver and checks
 * the signals sent on the way. The fixture registers the templates, builds a frame that lists this
 * one screen and then subscribes to three signals. All three write to one list, so their order can
 * be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/GameplaySignals.h"
#include "engine/events/Subscription.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UiDriver.h"
#include "screens/standins/NoAdsPopup.h"
#include "screens/standins/StandInPopupTemplates.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::StandIns {
namespace {

using Vantor::Utils::Signals;
using Strings = std::vector<std::string>;

// The stand-in popups in a frame built from settings that list them; what reaches the signals lands
// in `sent`.
class StandInPopupsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Vantor::UIFramework::UIFrameTemplate::Register();
        StandInPopupTemplates::Register();
        Vantor::UIFramework::UISettings::Values values;
        values.screensToRegister = {Engine::TemplateRef("NoAdsPopup")};
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        // The screen signals carry an id, which is written out by name, giving entries such as
        // "opened NoAdsPopup".
        subscriptions.push_back(Signals::Get<UI::Common::PopupOpened>().Subscribe(
            [this](ScreenId id) { sent.push_back("opened " + Engine::ToString(id)); }));
        subscriptions.push_back(Signals::Get<UI::Common::PopupClosed>().Subscribe(
            [this](ScreenId id) { sent.push_back("closed " + Engine::ToString(id)); }));
        subscriptions.push_back(Signals::Get<GameSystem::Gameplay::NoAdsShown>().Subscribe(
            [this] { sent.push_back("no-ads shown"); }));
        StepFrame();
    }

    Vantor::UIFramework::UIFrame* frame = nullptr;
    Strings sent;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(StandInPopupsTest, TheNoAdsPopupAnnouncesTheOfferAndCloses) {
    ASSERT_TRUE(frame->OpenWindow("NoAdsPopup"));
    StepFrame();
    // The general opened signal is expected before the popup's own announcement.
    EXPECT_EQ(sent, (Strings{"opened NoAdsPopup", "no-ads shown"}));
    // Emptied so that the next comparison sees only what closing sends.
    sent.clear();
    const auto click = Engine::UI::UiDriver::Click("NoAdsPopup/CloseButton");
    ASSERT_TRUE(click) << click.error;
    StepFrames(3);
    EXPECT_FALSE(frame->IsScreenOpened("NoAdsPopup"));
    EXPECT_EQ(sent, Strings{"closed NoAdsPopup"});
    // The window can still be fetched after it closes, so its count is readable; the reference
    // cast throws if the window is of another type.
    EXPECT_EQ(dynamic_cast<NoAdsPopup&>(*frame->GetWindow("NoAdsPopup")).ShownCount(), 1);
}

}  // namespace
}  // namespace UI::StandIns
