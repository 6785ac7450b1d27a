/*
 * Lets callers read a panel's priority without knowing the type of its properties.
 */
#pragma once

#include "ui/framework/controllers/IUIScreenController.h"
#include "ui/framework/properties/PanelPriority.h"

namespace Vantor::UIFramework {

class IPanelController : public virtual IUIScreenController {
public:
    virtual PanelPriority Priority() const = 0;
};

}  // namespace Vantor::UIFramework
