/*
 * Tests the locked-feature tooltip inside a real UI frame by stepping time and reading its text,
 * position, scale and alpha. The fixture builds the frame, fetches the panel and counts the
 * finished signals. One test follows a single show to its end; the other interrupts a show and
 * then starts a third after the second has finished.
 */
#include "screens/menu/FeatureLockedInformationPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/signals/Signals.h"
#include "engine/events/Subscription.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiRect.h"
#include "screens/menu/HomeDump.h"
#include "screens/menu/HomeTemplates.h"
#include "screens/signals/FeatureLockedSignals.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Windows::MainMenu {
namespace {

using Vantor::Utils::Signals;

class FeatureLockedInformationPanelTest : public Engine::Testing::EngineTest {
protected:
    // The templates are registered first because the frame is asked for the panel by name. A
    // failed ASSERT here keeps the test body from running, so the tests use both pointers
    // unchecked.
    void SetUp() override {
        EngineTest::SetUp();
        Vantor::UIFramework::UIFrameTemplate::Register();
        HomeTemplates::Register();
        // Lets the interface dump describe the panel in the short form the first test looks for.
        HomeDump::Register();
        Vantor::UIFramework::UISettings::Values values;
        values.screensToRegister.emplace_back("FeatureLockedInformationPanel");
        frame = Vantor::UIFramework::UISettings(values).CreateUIInstance(true);
        ASSERT_NE(frame, nullptr);
        panel =
            dynamic_cast<FeatureLockedInformationPanel*>(frame->GetPanel("FeatureLockedInformationPanel"));
        ASSERT_NE(panel, nullptr);
        subscriptions.push_back(
            Signals::Get<::UI::Common::FeatureLockedAnimationFinished>().Subscribe([this] { ++finished; }));
    }
    static std::shared_ptr<FeatureLockedInformationPanelProperties> Request(std::string text,
                                                                            Engine::Vector2 at) {
        return std::make_shared<FeatureLockedInformationPanelProperties>(std::move(text), at);
    }
    // One axis is enough, as Play scales all three alike.
    float Scale() const { return panel->GetTransform()->LocalScale().x; }
    float Alpha() const { return panel->canvasGroup->Alpha(); }

    Vantor::UIFramework::UIFrame* frame = nullptr;
    FeatureLockedInformationPanel* panel = nullptr;
    int finished = 0;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(FeatureLockedInformationPanelTest, ItPopsUpWhereAskedHoldsFadesAndThenAsksToBeClosed) {
    ASSERT_TRUE(
        frame->ShowPanel("FeatureLockedInformationPanel", Request("Unlocks at level 5", {120.0f, -40.0f})));
    EXPECT_EQ(panel->description->Text(), "Unlocks at level 5");
    EXPECT_EQ(static_cast<Engine::UI::UiRect*>(panel->GetTransform())->AnchoredPosition(),
              (Engine::Vector2{120.0f, -40.0f}));
    // No time has passed yet, so these are the start values of a fresh show.
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // At 0.6 s the show is in its hold, which lasts from 0.2 to 1.1 s.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_NE(
        Engine::UI::UiDump::Dump().find("FeatureLockedInformationPanel(\"Unlocks at level 5\", showing)"),
        std::string::npos);
    // Now at 1.45 s, just short of the 1.5 s end; the next step reaches 1.55 s and passes it.
    StepSeconds(0.85f);
    EXPECT_EQ(finished, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(FeatureLockedInformationPanelTest, ASecondRequestWhileItShowsRestartsItFromPartWayGrown) {
    ASSERT_TRUE(frame->ShowPanel("FeatureLockedInformationPanel", Request("first", {})));
    // One second in, the first show is still holding at full size, so the request counts as a
    // restart.
    StepSeconds(1.0f);
    Signals::Get<::UI::Common::RequestFeatureLockedAnimation>().Dispatch(Request("second", {10.0f, 20.0f}));
    EXPECT_EQ(panel->description->Text(), "second");
    EXPECT_FLOAT_EQ(Scale(), 0.85f);
    EXPECT_FLOAT_EQ(Alpha(), 0.4f);
    // The first show would have ended 0.5 s after the restart, so a count still at 0 after 1.4 s
    // proves it was dropped.
    StepSeconds(1.4f);
    EXPECT_EQ(finished, 0) << "the first show's end was replaced";
    // 1.6 s after the restart the second show has ended, and it alone has been counted.
    StepSeconds(0.2f);
    EXPECT_EQ(finished, 1);
    Signals::Get<::UI::Common::RequestFeatureLockedAnimation>().Dispatch(Request("third", {}));
    EXPECT_FLOAT_EQ(Scale(), 0.8f) << "once done, a request starts from the beginning";
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

}  // namespace
}  // namespace UI::Windows::MainMenu
