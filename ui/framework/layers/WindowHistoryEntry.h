#pragma once

#include <memory>

#include "ui/framework/controllers/IWindowController.h"
#include "ui/framework/properties/IWindowProperties.h"

namespace Vantor::UIFramework {

// A window with the properties it was opened with (none: the screen's own).
struct WindowHistoryEntry {
    IWindowController* Screen = nullptr;
    std::shared_ptr<IWindowProperties> Properties;

    void Show() const { Screen->Show(Properties); }
    bool operator==(const WindowHistoryEntry& other) const {
        return Screen == other.Screen && Properties == other.Properties;
    }
};

}  // namespace Vantor::UIFramework
