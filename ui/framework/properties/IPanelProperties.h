/*
 * Adds a container priority to the common screen arguments; the panel layer reads it before a show
 * to choose the panel's parent.
 */
#pragma once

#include "ui/framework/properties/IScreenProperties.h"
#include "ui/framework/properties/PanelPriority.h"

namespace Vantor::UIFramework {

class IPanelProperties : public IScreenProperties {
public:
    static constexpr std::string_view FullName = "Vantor.UIFramework.IPanelProperties";

    virtual PanelPriority Priority() const = 0;
    virtual void SetPriority(PanelPriority priority) = 0;
};

}  // namespace Vantor::UIFramework
