/*
 * Checks ParseList from outside in two tests: one long valid list whose fields are compared by
 * position, and a table of invalid lists whose exception text must contain a given fragment. The
 * fragments tie each refusal to its reason, so a list refused with a different message fails the
 * test.
 */
#include "app/DriveAction.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Game {
namespace {

using Kind = DriveAction::Kind;

TEST(DriveActionTest, AListParsesInOrderWithCountsAndSeconds) {
    // 21 comma-separated entries become 20 actions, as the tap takes "960" too; the indexes below
    // count actions, not commas.
    const std::vector<DriveAction> actions = DriveAction::ParseList(
        "find-all,wait:1,home,start,touch,find:3,wait:0.5,mistake:5,next,retry,continue,kill,"
        "click:LevelSuccessPopup/"
        "HomeButton,tap:540.5,960,dump,click:PlayButton,open:WheelPopup,fail,swipe:-700,"
        "swipe:12.5");
    const std::vector<Kind> kinds{Kind::FindAll,  Kind::Wait, Kind::Home,    Kind::Start, Kind::Touch,
                                  Kind::Find,     Kind::Wait, Kind::Mistake, Kind::Next,  Kind::Retry,
                                  Kind::Continue, Kind::Kill, Kind::Click,   Kind::Tap,   Kind::Dump,
                                  Kind::Click,    Kind::Open, Kind::Fail,    Kind::Swipe, Kind::Swipe};
    // Must stop the test on a mismatch: the loop and the checks below index by position.
    ASSERT_EQ(actions.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(actions[i].kind, kinds[i]) << i;
    EXPECT_DOUBLE_EQ(actions[1].seconds, 1.0);
    EXPECT_EQ(actions[5].count, 3);
    EXPECT_EQ(actions[5].text, "find:3");
    EXPECT_DOUBLE_EQ(actions[6].seconds, 0.5);
    EXPECT_EQ(actions[7].count, 5);
    EXPECT_EQ(actions[12].target, "LevelSuccessPopup/HomeButton");
    EXPECT_FLOAT_EQ(actions[13].point.x, 540.5f);
    EXPECT_FLOAT_EQ(actions[13].point.y, 960.0f);
    // The text of a tap is put together again from its two entries.
    EXPECT_EQ(actions[13].text, "tap:540.5,960");
    EXPECT_EQ(actions[15].target, "PlayButton");
    EXPECT_EQ(actions[16].target, "WheelPopup");
    EXPECT_FLOAT_EQ(actions[18].dx, -700.0f);
    EXPECT_EQ(actions[18].text, "swipe:-700");
    EXPECT_FLOAT_EQ(actions[19].dx, 12.5f);
}

TEST(DriveActionTest, EntriesThatAreNotActionsAreRefusedWithTheirText) {
    // `list` is the input and `named` a part of the expected message. Several cases sit beyond the
    // parsers' limits: wait:1e9 is above 86400, tap:5,1e7 above 100000, and find:99999999999 does
    // not fit a 32-bit int. tap:5,,6 fails in the cut at the commas, before the tap is parsed.
    const struct {
        std::string list;
        std::string named;
    } cases[] = {
        {"", "empty action"},
        {"start,,home", "empty action"},
        {"start,", "empty action"},
        {"jump", "'jump' is not"},
        {"Start", "'Start' is not"},
        {"find", "needs a value"},
        {"find:", "count"},
        {"find:0", "count"},
        {"find:-2", "count"},
        {"find:3x", "count"},
        {"find:99999999999", "count"},
        {"wait:-1", "seconds"},
        {"wait:nan", "seconds"},
        {"wait:inf", "seconds"},
        {"wait:1e9", "seconds"},
        {"home:1", "takes no value"},
        {"start, touch", "' touch' is not"},
        {"dump:all", "takes no value"},
        {"click", "needs a value (click:NAME)"},
        {"click:", "name"},
        {"click:A/", "name"},
        {"click:/A", "name"},
        {"tap:5", "tap needs X,Y"},
        {"tap", "needs a value (tap:X,Y)"},
        {"tap:5,home", "the y"},
        {"tap:x,5", "the x"},
        {"tap:-1,5", "the x"},
        {"tap:5,1e7", "the y"},
        {"tap:5,,6", "empty action"},
        {"open", "needs a value (open:SCREEN)"},
        {"open:", "screen id"},
        {"open:A/B", "screen id"},
        {"open:Wheel Popup", "screen id"},
        {"fail:1", "takes no value"},
        {"swipe", "needs a value (swipe:DX)"},
        {"swipe:0", "distance"},
        {"swipe:-0", "distance"},
        {"swipe:1e6", "distance"},
        {"swipe:-7px", "distance"},
        {"swipe:nan", "distance"},
    };
    for (const auto& c : cases) {
        // ADD_FAILURE is not fatal, so the remaining lists still run after one is accepted. An
        // exception of another type is not caught here and ends the test as failed.
        try {
            DriveAction::ParseList(c.list);
            ADD_FAILURE() << "accepted: " << c.list;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << c.list << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace Game
