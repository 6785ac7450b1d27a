/*
 * Lets callers read how a window queues, hides, pops up and darkens without knowing the type of
 * its properties.
 */
#pragma once

#include "ui/framework/controllers/IUIScreenController.h"
#include "ui/framework/properties/WindowPriority.h"

namespace Vantor::UIFramework {

class IWindowController : public virtual IUIScreenController {
public:
    virtual bool HideOnForegroundLost() const = 0;
    virtual bool IsPopup() const = 0;
    virtual UIFramework::WindowPriority WindowPriority() const = 0;
    virtual bool IsDarkenBackgroundActive() const = 0;
};

}  // namespace Vantor::UIFramework
