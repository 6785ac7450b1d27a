#pragma once

#include "engine/events/Event.h"

namespace Engine {

// The in-game debug console for testers. Headless there is no panel to tap open, so tests and tools
// show and hide it through SetPanelVisible. Main thread only.
class DebugConsole {
public:
    static bool IsPanelVisible();
    // Shows or hides the panel; a change raises OnPanelVisibilityChanged with the new visibility.
    static void SetPanelVisible(bool visible);
    static Event<bool>& OnPanelVisibilityChanged();

    // Hidden, without listeners (registered with Resettables as "Engine.DebugConsole").
    static void Reset();
};

}  // namespace Engine
