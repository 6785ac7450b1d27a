#pragma once

#include "ui/framework/controllers/AUIScreenController.h"
#include "ui/framework/controllers/IWindowController.h"
#include "ui/framework/properties/WindowProperties.h"

namespace Vantor::UIFramework {

// Base of windows and popups. Unless the caller's properties suppress them, the template's queueing,
// hiding, popup and darkening values (and the screen id) are copied into them on Show. AWindowController<>
// is the plain window over WindowProperties.
template <class TProps = WindowProperties>
class AWindowController : public AUIScreenController<TProps>, public virtual IWindowController {
    static_assert(std::is_base_of_v<IWindowProperties, TProps>, "TProps must be window properties");

public:
    bool HideOnForegroundLost() const override { return this->Properties()->HideOnForegroundLost(); }
    bool IsPopup() const override { return this->Properties()->IsPopup(); }
    UIFramework::WindowPriority WindowPriority() const override {
        return this->Properties()->WindowQueuePriority();
    }
    bool IsDarkenBackgroundActive() const override { return this->Properties()->IsDarkenBackgroundActive(); }

    // The window's own request to be closed; the window layer hides it with its out-transition.
    virtual void UI_Close() { this->CloseRequest().Invoke(this); }

protected:
    void SetProperties(std::shared_ptr<TProps> props) override {
        if (props == nullptr) return;
        const std::shared_ptr<TProps>& current = this->Properties();
        if (!props->SuppressPrefabProperties() && current != nullptr) {
            props->SetHideOnForegroundLost(current->HideOnForegroundLost());
            props->SetWindowQueuePriority(current->WindowQueuePriority());
            props->SetIsPopup(current->IsPopup());
            props->SetIsDarkenBackgroundActive(current->IsDarkenBackgroundActive());
            props->SetScreenId(current->ScreenId());
        }
        AUIScreenController<TProps>::SetProperties(std::move(props));
    }
    // Drawn above its siblings.
    void HierarchyFixOnShow() override { this->GetTransform()->SetAsLastSibling(); }
};

}  // namespace Vantor::UIFramework
