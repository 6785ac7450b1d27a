/*
 * Keeps one process-wide visibility flag and its event, and hooks their reset into Resettables.
 */
#include "engine/debug/DebugConsole.h"

#include "engine/core/Resettables.h"

namespace Engine {

namespace {

struct ConsoleState {
    bool panelVisible = false;
    Event<bool> onPanelVisibilityChanged;
};

ConsoleState& State() {
    static ConsoleState state;
    return state;
}

const bool registered = Resettables::Register("Engine.DebugConsole", [] { DebugConsole::Reset(); });

}  // namespace

bool DebugConsole::IsPanelVisible() { return State().panelVisible; }

void DebugConsole::SetPanelVisible(bool visible) {
    static_cast<void>(registered);
    ConsoleState& state = State();
    if (state.panelVisible == visible) return;
    // Stored before the event is raised, so a listener that asks IsPanelVisible reads the new
    // value.
    state.panelVisible = visible;
    state.onPanelVisibilityChanged.Invoke(visible);
}

Event<bool>& DebugConsole::OnPanelVisibilityChanged() { return State().onPanelVisibilityChanged; }

// Hiding this way raises no event, and the fresh event's empty anchor leaves older subscriptions
// nothing to end.
void DebugConsole::Reset() { State() = ConsoleState{}; }

}  // namespace Engine
