/*
 * Checks that only real visibility changes reach listeners, and that a reset clears both flag and
 * listeners.
 */
#include "engine/debug/DebugConsole.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Resettables.h"
#include "engine/testing/EngineTest.h"

namespace Engine {

using DebugConsoleTest = Testing::EngineTest;

TEST_F(DebugConsoleTest, PanelChangesAreAnnouncedOnceEach) {
    std::vector<bool> seen;
    const Subscription subscription = DebugConsole::OnPanelVisibilityChanged().Subscribe([&](bool visible) {
        seen.push_back(visible);
        EXPECT_EQ(DebugConsole::IsPanelVisible(), visible);
    });
    DebugConsole::SetPanelVisible(true);
    DebugConsole::SetPanelVisible(true);
    DebugConsole::SetPanelVisible(false);
    DebugConsole::SetPanelVisible(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(DebugConsoleTest, ResetHidesThePanelAndDropsListeners) {
    int calls = 0;
    // Added without a Subscription, so it stays listed until the reset drops it.
    DebugConsole::OnPanelVisibilityChanged().Add([&](bool) { ++calls; });
    DebugConsole::SetPanelVisible(true);
    Resettables::ResetAll();
    EXPECT_FALSE(DebugConsole::IsPanelVisible());
    DebugConsole::SetPanelVisible(true);
    // The one call is the first show: the reset hides silently, and the second show finds no
    // listener.
    EXPECT_EQ(calls, 1);
}

}  // namespace Engine
