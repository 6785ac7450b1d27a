/*
 * Tests the dump on a frame with three windows and one panel, taken in the middle of a window
 * change so that visible, opening and hidden all appear at once.
 */
#include "ui/framework/UIFrameDump.h"

#include <gtest/gtest.h>

#include "engine/ui/UiDump.h"
#include "ui/framework/testing/FrameFixture.h"

namespace Vantor::UIFramework {
namespace {

class UIFrameDumpTest : public Testing::FrameFixture {};

TEST_F(UIFrameDumpTest, ScreensShowTheirStateAndTheWindowSectionTheLayersState) {
    AddWindow("HomeWindow", false);
    AddWindow("SettingsPopup", true);
    AddWindow("DailyRewardPopup", true, WindowPriority::Enqueue);
    AddPanel("CurrencyPanel");
    UIFrameDump::Register(*frame);
    frame->OpenWindow("HomeWindow");
    frame->OpenWindow("SettingsPopup");
    frame->OpenWindow("DailyRewardPopup");
    // Ends the opening of the first two windows. DailyRewardPopup, added with the Enqueue
    // priority, is still waiting behind SettingsPopup.
    FinishTransitions();
    // Closing SettingsPopup lets the queued window start. The transitions are left unfinished on
    // purpose, so one window is closing and another opening when the dump is made.
    frame->CloseWindow("SettingsPopup", true);

    const std::string dump = Engine::UI::UiDump::Dump(true);
    EXPECT_NE(dump.find("Window(HomeWindow, visible)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Window(SettingsPopup, visible)"), std::string::npos)
        << "closing: visible until it ends";
    EXPECT_NE(dump.find("Window(DailyRewardPopup, opening)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Panel(CurrencyPanel, hidden)"), std::string::npos) << dump;
    // Matched as one string, so the order of the four lines counts too. The queue is empty because
    // its only entry has moved on to the history.
    EXPECT_NE(dump.find("current: DailyRewardPopup\n"
                        "history: HomeWindow, DailyRewardPopup\n"
                        "queue: -\n"
                        "transitions: SettingsPopup, DailyRewardPopup\n"),
              std::string::npos)
        << dump;
}

}  // namespace
}  // namespace Vantor::UIFramework
