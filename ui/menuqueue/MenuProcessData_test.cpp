#include "ui/menuqueue/MenuProcessData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UI::Systems::MenuProcessQueueSystem {
namespace {

using P = MenuProcessPriority;

std::shared_ptr<MenuProcessData> Make(P priority) {
    MenuProcessCompletion cell;
    return MenuProcessData::Create(std::nullopt, priority, {}, cell);
}

TEST(MenuProcessDataTest, ComparesByPriorityValueAndNothingElse) {
    struct Case {
        P mine;
        P theirs;
        int sign;
    };
    for (const Case& c : {Case{P::MenuRewards, P::Popups, -1}, Case{P::ProfileFramePopup, P::ChestPopup, 1},
                          Case{P::Popups, P::Popups, 0}, Case{P::None, P::MenuRewards, -1}}) {
        SCOPED_TRACE(Engine::ToString(c.mine) + " vs " + Engine::ToString(c.theirs));
        const int order = Make(c.mine)->CompareTo(Make(c.theirs).get());
        EXPECT_EQ((order > 0) - (order < 0), c.sign);
    }
    EXPECT_EQ(Make(P::Popups)->CompareTo(nullptr), 0);
}

// The process joins the caller's callback behind what it held; invoking the callback completes the
// process once, with its id, however often it is invoked.
TEST(MenuProcessDataTest, TheCallersCallbackCompletesTheProcessOnceAfterItsOwnWork) {
    std::vector<std::string> calls;
    auto cell = std::make_shared<std::function<void()>>([&calls] { calls.emplace_back("caller"); });
    auto data = MenuProcessData::Create("DailyRewardPopup", P::DailyRewardPopup,
                                        [&calls] { calls.emplace_back("execute"); }, cell);
    data->onComplete.Add([&calls](const std::optional<std::string>& id) { calls.push_back("done " + id.value_or("-")); });
    data->Execute();
    (*cell)();
    (*cell)();
    EXPECT_EQ(calls, (std::vector<std::string>{"execute", "caller", "done DailyRewardPopup", "caller"}));
    EXPECT_EQ(data->GetMenuProcessPriority(), P::DailyRewardPopup);
}

// Without an execute step, running does nothing; a process already dropped is not reached by its
// caller's late completion.
TEST(MenuProcessDataTest, AMissingStepOrADroppedProcessIsHarmless) {
    MenuProcessCompletion cell;
    auto data = MenuProcessData::Create(std::nullopt, P::Popups, {}, cell);
    ASSERT_NE(cell, nullptr);
    data->Execute();
    EXPECT_EQ(data->Id(), std::nullopt);
    data.reset();
    (*cell)();
}

}  // namespace
}  // namespace UI::Systems::MenuProcessQueueSystem
