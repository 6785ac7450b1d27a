#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/debug/DebugOptionContainer.h"
#include "engine/debug/DebugOptionRow.h"
#include "engine/events/Event.h"

namespace Engine {

// The in-game debug console for testers: a panel of option rows in categories, each bound to an
// options object. Headless there is no panel to tap open, so tests and tools show and hide it through
// SetPanelVisible and reach the rows by name. Main thread only.
class DebugConsole {
public:
    using ContainerFactory = std::function<std::unique_ptr<DebugOptionContainer>()>;

    static bool IsPanelVisible();
    // Shows or hides the panel; a change raises OnPanelVisibilityChanged with the new visibility.
    static void SetPanelVisible(bool visible);
    static Event<bool>& OnPanelVisibilityChanged();

    // An options object made elsewhere; its rows follow those of the objects taken before.
    static void AddOptionContainer(std::shared_ptr<DebugOptionContainer> container);
    static void RemoveOptionContainer(const DebugOptionContainer* container);
    // An options class the console makes itself, the first time rows are asked for after it was
    // registered. A second registration under the same name is ignored.
    static void RegisterOptionContainerType(std::string typeName, ContainerFactory factory);

    // Every row, in the order their objects were taken.
    static std::vector<const DebugOptionRow*> Rows();
    // The first row of that name; null when there is none.
    static const DebugOptionRow* FindRow(std::string_view name);
    // Sets the row of that name from the text. An unknown row, an operation or a text the row does not
    // take writes an error line and changes nothing.
    static bool SetOptionValue(std::string_view name, std::string_view text);
    // Runs the operation of that name; an unknown name or a row with a value writes an error line.
    static bool InvokeOption(std::string_view name);

    // Hidden, without listeners, options objects or registered options classes (registered with
    // Resettables as "Engine.DebugConsole").
    static void Reset();
};

}  // namespace Engine
