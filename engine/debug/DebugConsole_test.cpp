/*
 * Exercises the console through its static interface, with a small options object whose fields can
 * be compared with what the rows report. The tests cover visibility events, text going in and out
 * of rows, and the lazy creation of registered types. Because the console's state is shared by the
 * whole process, two of them call Resettables::ResetAll themselves to check what a reset drops.
 */
#include "engine/debug/DebugConsole.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/testing/EngineTest.h"

namespace Engine {

namespace {

using DebugConsoleTest = Testing::EngineTest;

// An options object with one row of each kind.
struct TestOptions : DebugOptionContainer {
    // These starting values reappear as text in the first listing below, so changing one means
    // changing the expected strings too.
    bool cheats = false;
    int32_t level = 1;
    float speed = 1.5f;
    std::string name = "Ann";
    int resets = 0;

    // The callbacks capture this, so the object has to outlive its rows and stay at its address;
    // the console's shared pointer keeps it alive.
    std::vector<DebugOptionRow> CreateRows() override {
        std::vector<DebugOptionRow> rows;
        rows.push_back(DebugOptionRow::Bool(
            "General", "Cheats", [this] { return cheats; }, [this](bool v) { cheats = v; }));
        // The rule sees the number after parsing: "0" parses but fails it, while "1.5" already
        // fails as a whole number.
        rows.push_back(DebugOptionRow::Int(
            "Level", "Level", [this] { return level; }, [this](int32_t v) { level = v; },
            {[](const int32_t& v) { return v >= 1; }, "a level from 1"}));
        rows.push_back(DebugOptionRow::Float(
            "Input", "Speed", [this] { return speed; }, [this](float v) { speed = v; }));
        rows.push_back(DebugOptionRow::Text(
            "Profile", "Name", [this] { return name; }, [this](const std::string& v) { name = v; },
            {[](const std::string& v) { return !v.empty(); }, "a name"}));
        rows.push_back(DebugOptionRow::Operation("Dev", "Reset", [this] { ++resets; }));
        return rows;
    }
};

TEST_F(DebugConsoleTest, PanelChangesAreAnnouncedOnceEach) {
    std::vector<bool> seen;
    // The handle has to stay in a named variable, since its destruction would end the listening.
    const Subscription subscription = DebugConsole::OnPanelVisibilityChanged().Subscribe([&](bool visible) {
        seen.push_back(visible);
        EXPECT_EQ(DebugConsole::IsPanelVisible(), visible);
    });
    DebugConsole::SetPanelVisible(true);
    // Repeats the current state, so it returns early and adds nothing to the list.
    DebugConsole::SetPanelVisible(true);
    DebugConsole::SetPanelVisible(false);
    DebugConsole::SetPanelVisible(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(DebugConsoleTest, ResetHidesThePanelAndDropsListeners) {
    int calls = 0;
    DebugConsole::OnPanelVisibilityChanged().Add([&](bool) { ++calls; });
    DebugConsole::SetPanelVisible(true);
    Resettables::ResetAll();
    EXPECT_FALSE(DebugConsole::IsPanelVisible());
    // The reset left the panel hidden, so this is a real change that would raise the count to 2 if
    // the listener were still there.
    DebugConsole::SetPanelVisible(true);
    EXPECT_EQ(calls, 1);
}

TEST_F(DebugConsoleTest, RowsReadAndWriteTheirObjectAndBadTextChangesNothing) {
    // The test keeps its own share, to read the fields directly and to have the object alive after
    // its removal.
    auto options = std::make_shared<TestOptions>();
    DebugConsole::AddOptionContainer(options);
    std::vector<std::string> listed;
    for (const auto* row : DebugConsole::Rows())
        listed.push_back(row->Category() + "/" + row->Name() + "=" + row->Value());
    EXPECT_EQ(listed, (std::vector<std::string>{"General/Cheats=false", "Level/Level=1", "Input/Speed=1.5",
                                                "Profile/Name=Ann", "Dev/Reset="}));

    struct Case {
        const char* row;
        const char* text;
        bool taken;
        const char* valueAfter;
    };
    // The cases run in order on one object, so a refused text must leave what an earlier case
    // stored: Level goes from 1 to 12 and stays there through "0" and "1.5".
    const Case cases[] = {
        {"Cheats", "True", true, "true"},  {"Cheats", "yes", false, "true"},   {"Level", "12", true, "12"},
        {"Level", "0", false, "12"},       {"Level", "1.5", false, "12"},      {"Speed", "0.25", true, "0.25"},
        {"Speed", "NaN", false, "0.25"},   {"Speed", "fast", false, "0.25"},   {"Name", "Bo", true, "Bo"},
        {"Name", "", false, "Bo"},         {"Reset", "1", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " <- \"" + c.text + "\"");
        // Cleared for each case, so the count below belongs to this one call.
        log.Clear();
        EXPECT_EQ(DebugConsole::SetOptionValue(c.row, c.text), c.taken);
        EXPECT_EQ(DebugConsole::FindRow(c.row)->Value(), c.valueAfter);
        EXPECT_EQ(log.Count(LogChannel::Error), c.taken ? 0u : 1u);
    }
    // The last case cleared the log, so the refusal is provoked again to check its wording.
    DebugConsole::SetOptionValue("Name", "");
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Name takes a name, not \"\"; it stays \"Bo\"."));
    EXPECT_TRUE(options->cheats);
    EXPECT_EQ(options->level, 12);

    EXPECT_TRUE(DebugConsole::InvokeOption("Reset"));
    // Level has a value and nothing to run, so the counter checked below stays at 1.
    EXPECT_FALSE(DebugConsole::InvokeOption("Level"));
    EXPECT_FALSE(DebugConsole::SetOptionValue("Missing", "1"));
    EXPECT_EQ(options->resets, 1);

    DebugConsole::RemoveOptionContainer(options.get());
    EXPECT_TRUE(DebugConsole::Rows().empty());
}

TEST_F(DebugConsoleTest, ARegisteredOptionsClassIsMadeOnFirstUseOnceAndAResetDropsIt) {
    static int made = 0;
    // A static keeps its value when the test is repeated in one process, hence the fresh start.
    made = 0;
    const auto factory = [] {
        ++made;
        return std::make_unique<TestOptions>();
    };
    DebugConsole::RegisterOptionContainerType("Tests.Console.TestOptions", factory);
    DebugConsole::RegisterOptionContainerType("Tests.Console.TestOptions", factory);
    EXPECT_EQ(made, 0);
    // No rows exist yet; the lookup by name is what triggers the factory.
    ASSERT_TRUE(DebugConsole::SetOptionValue("Level", "4"));
    // Five rows rather than ten show that the second registration was ignored.
    EXPECT_EQ(DebugConsole::Rows().size(), 5u);
    EXPECT_EQ(made, 1);

    Resettables::ResetAll();
    EXPECT_TRUE(DebugConsole::Rows().empty());
    // The reset dropped the registration along with the object, so asking for rows had nothing to
    // make again.
    EXPECT_EQ(made, 1);
}

}  // namespace

}  // namespace Engine
