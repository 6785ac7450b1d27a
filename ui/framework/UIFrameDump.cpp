/*
 * Adds the frame's screens to the interface dump through two callbacks: one describes a component
 * that is a window or panel controller, the other prints the window layer's state. Both hold the
 * frame weakly and fetch its layers when the dump is made, so they report the state of that
 * moment. Ids are found by searching the layer's registered screens for the controller.
 */
#include "ui/framework/UIFrameDump.h"

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/WeakRef.h"
#include "engine/ui/UiDump.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/layers/PanelUILayer.h"
#include "ui/framework/layers/WindowUILayer.h"

namespace Vantor::UIFramework {

namespace {

// The id the screen is registered under, which differs from its id text for a name outside ScreenId.
template <class Layer>
std::string RegisteredId(const Layer* layer, const IUIScreenController* screen) {
    // Each registered pointer is converted to the common base so that both sides compare as the
    // same type. With no layer, or a screen that isn't registered, the controller's own id text is
    // used.
    if (layer != nullptr)
        for (const auto& [id, registered] : layer->RegisteredScreens())
            if (static_cast<const IUIScreenController*>(registered) == screen) return id;
    return screen->ScreenIdAsString();
}

// Visibility is tested first, so a closing window reads "visible" for as long as its controller
// says so. "opening" means the object is active but the controller isn't visible yet.
std::string State(const Engine::Component& component, const IUIScreenController& screen) {
    if (screen.IsVisible()) return "visible";
    return component.GetGameObject()->ActiveSelf() ? "opening" : "hidden";
}

// An empty list gives "-", so a line of the section is never left without a value; two ids A and B
// give "A, B".
std::string Join(const std::vector<std::string>& ids) {
    if (ids.empty()) return "-";
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ", ") + id;
    return text;
}

template <class Entries>
std::string Windows(const WindowUILayer& layer, const Entries& entries) {
    std::vector<std::string> ids;
    for (const WindowHistoryEntry& entry : entries) ids.push_back(RegisteredId(&layer, entry.Screen));
    return Join(ids);
}

// A null frame and a frame without a window layer give the same text, so the section can be asked
// for after the frame has gone.
std::string Section(const UIFrame* frame) {
    const WindowUILayer* layer = frame != nullptr ? frame->WindowLayer() : nullptr;
    if (layer == nullptr) return "no window layer\n";
    std::vector<std::string> transitioning;
    for (IUIScreenController* screen : layer->ScreensTransitioning())
        transitioning.push_back(RegisteredId(layer, screen));
    const IWindowController* current = layer->CurrentWindow();
    return "current: " + (current != nullptr ? RegisteredId(layer, current) : std::string("-")) + "\n" +
           "history: " + Windows(*layer, layer->WindowHistory()) + "\n" +
           "queue: " + Windows(*layer, layer->WindowQueue()) + "\n" + "transitions: " + Join(transitioning) +
           "\n";
}

}  // namespace

void UIFrameDump::Register(UIFrame& frame) {
    // The callbacks copy this weak reference rather than capture the frame, because the dump keeps
    // them beyond this call.
    Engine::WeakRef<UIFrame> weakFrame(&frame);
    Engine::UI::UiDump::RegisterDescriber(
        "Screens", [weakFrame](const Engine::Component& component) -> std::optional<std::string> {
            const UIFrame* frame = weakFrame.Get();
            if (const auto* window = dynamic_cast<const IWindowController*>(&component)) {
                const WindowUILayer* layer = frame != nullptr ? frame->WindowLayer() : nullptr;
                return "Window(" + RegisteredId(layer, window) + ", " + State(component, *window) + ")";
            }
            if (const auto* panel = dynamic_cast<const IPanelController*>(&component)) {
                const PanelUILayer* layer = frame != nullptr ? frame->PanelLayer() : nullptr;
                return "Panel(" + RegisteredId(layer, panel) + ", " + State(component, *panel) + ")";
            }
            // No value marks a component that is not a screen.
            return std::nullopt;
        });
    Engine::UI::UiDump::RegisterSection("Windows", [weakFrame] { return Section(weakFrame.Get()); });
}

}  // namespace Vantor::UIFramework
