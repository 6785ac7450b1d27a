/*
 * Shows and hides panels independently of one another and keeps each under the transform that
 * matches its priority. Registration and showing both place panels through ReparentToParaLayer,
 * which reads the lookup of the priority list. Switching a whole group on or off walks the list's
 * entries instead, because the container to switch may differ from the panels' parent.
 */
#include "ui/framework/layers/PanelUILayer.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "ui/framework/properties/IPanelProperties.h"

namespace Vantor::UIFramework {

bool PanelUILayer::ShowScreen(IPanelController* screen) {
    return ShowScreen(screen, nullptr);
}

bool PanelUILayer::ShowScreen(IPanelController* screen, std::shared_ptr<IScreenProperties> properties) {
    // Asked before any move, so a refused panel stays under its current parent.
    if (!screen->AcceptsProperties(properties.get())) return false;
    // Null or non-panel properties fail this cast, and the panel is shown where it already is.
    if (auto* panelProperties = dynamic_cast<IPanelProperties*>(properties.get())) {
        const PanelPriority priority =
            panelProperties->SuppressPrefabProperties() ? panelProperties->Priority() : screen->Priority();
        if (auto* component = dynamic_cast<Engine::Component*>(screen))
            ReparentToParaLayer(priority, component->GetTransform());
    }
    screen->Show(std::move(properties));
    return true;
}

void PanelUILayer::HideScreen(IPanelController* screen, bool animate) {
    screen->Hide(animate);
}

void PanelUILayer::ReparentScreen(IUIScreenController* controller, Engine::Transform* screenTransform) {
    if (auto* panel = dynamic_cast<IPanelController*>(controller))
        ReparentToParaLayer(panel->Priority(), screenTransform);
    else
        screenTransform->SetParent(GetTransform(), false);
}

void PanelUILayer::ReparentToParaLayer(PanelPriority priority, Engine::Transform* screenTransform) {
    const auto& lookup = priorityLayers_.ParaLayerLookup();
    const auto it = lookup.find(priority);
    // An unlisted priority, or one mapped to null, falls back to the layer itself.
    Engine::Transform* parent = it != lookup.end() && it->second != nullptr ? it->second : GetTransform();
    screenTransform->SetParent(parent, false);
}

bool PanelUILayer::IsPanelVisible(const std::string& panelId) const {
    // Registration is tested first because GetScreenById throws for an unknown id.
    return IsScreenRegistered(panelId) && GetScreenById(panelId)->IsVisible();
}

void PanelUILayer::ShowParaLayer(PanelPriority priority) {
    SetParaLayerActive(priority, true);
}

void PanelUILayer::HideParaLayer(PanelPriority priority) {
    SetParaLayerActive(priority, false);
}

void PanelUILayer::SetParaLayerActive(PanelPriority priority, bool active) {
    for (const PanelPriorityLayerListEntry& entry : priorityLayers_.ParaLayers()) {
        if (entry.priority != priority) continue;
        if (Engine::Transform* container = entry.container.Get())
            container->GetGameObject()->SetActive(active);
        // One entry per priority is enough, since the lookup rejects duplicates. An unlisted
        // priority changes nothing.
        return;
    }
}

}  // namespace Vantor::UIFramework
