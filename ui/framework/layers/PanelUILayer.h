#pragma once

#include "ui/framework/layers/AUILayer.h"
#include "ui/framework/layers/PanelPriorityLayerList.h"

namespace Vantor::UIFramework {

// The layer of panels: screens shown and hidden independently, each in the container of its priority.
class PanelUILayer : public AUILayer<IPanelController> {
public:
    PanelPriorityLayerList& PriorityLayers() { return priorityLayers_; }
    void SetPriorityLayers(PanelPriorityLayerList layers) { priorityLayers_ = std::move(layers); }

    bool ShowScreen(IPanelController* screen) override;
    // Panel properties move the panel to the container of their priority (when they suppress the
    // template's) or of the panel's own priority first.
    bool ShowScreen(IPanelController* screen, std::shared_ptr<IScreenProperties> properties) override;
    void HideScreen(IPanelController* screen, bool animate) override;
    void ReparentScreen(IUIScreenController* controller, Engine::Transform* screenTransform) override;

    void ReparentToParaLayer(PanelPriority priority, Engine::Transform* screenTransform);
    bool IsPanelVisible(const std::string& panelId) const;
    void ShowParaLayer(PanelPriority priority);
    void HideParaLayer(PanelPriority priority);

private:
    void SetParaLayerActive(PanelPriority priority, bool active);

    PanelPriorityLayerList priorityLayers_;
};

}  // namespace Vantor::UIFramework
