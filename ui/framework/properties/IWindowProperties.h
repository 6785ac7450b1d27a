/*
 * Adds to the common screen arguments what the window layer needs to order, hide and darken
 * windows.
 */
#pragma once

#include "ui/framework/properties/IScreenProperties.h"
#include "ui/framework/properties/WindowPriority.h"

namespace Vantor::UIFramework {

class IWindowProperties : public IScreenProperties {
public:
    static constexpr std::string_view FullName = "Vantor.UIFramework.IWindowProperties";

    // Decides between waiting and opening at once, but only while SuppressPrefabProperties is
    // true.
    virtual UIFramework::WindowPriority WindowQueuePriority() const = 0;
    virtual void SetWindowQueuePriority(UIFramework::WindowPriority priority) = 0;
    virtual bool HideOnForegroundLost() const = 0;
    virtual void SetHideOnForegroundLost(bool hide) = 0;
    virtual bool IsPopup() const = 0;
    virtual void SetIsPopup(bool isPopup) = 0;
    // Read from the newest history entry when an out-transition ends.
    virtual bool IsDarkenBackgroundActive() const = 0;
    virtual void SetIsDarkenBackgroundActive(bool active) = 0;
};

}  // namespace Vantor::UIFramework
