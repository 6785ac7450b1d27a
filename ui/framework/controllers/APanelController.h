#pragma once

#include "ui/framework/controllers/AUIScreenController.h"
#include "ui/framework/controllers/IPanelController.h"
#include "ui/framework/properties/PanelProperties.h"

namespace Vantor::UIFramework {

// Base of panels: screens that stay beside others. Unless the caller's properties suppress it, the
// template's priority is copied into them on Show (the screen id is not). APanelController<> is the plain
// panel over PanelProperties.
template <class T = PanelProperties>
class APanelController : public AUIScreenController<T>, public virtual IPanelController {
    static_assert(std::is_base_of_v<IPanelProperties, T>, "T must be panel properties");

public:
    PanelPriority Priority() const override {
        return this->Properties() != nullptr ? this->Properties()->Priority() : PanelPriority::None;
    }

protected:
    void SetProperties(std::shared_ptr<T> props) override {
        if (props == nullptr) return;
        const std::shared_ptr<T>& current = this->Properties();
        if (!props->SuppressPrefabProperties() && current != nullptr) props->SetPriority(current->Priority());
        AUIScreenController<T>::SetProperties(std::move(props));
    }
};

}  // namespace Vantor::UIFramework
