/*
 * Routes screen requests given by id to one of two child layers, one for windows and one for
 * panels, and leaves the showing and hiding to them. Initialize has to find the layers first:
 * until then opening or showing returns false, closing and hiding do nothing, and GetWindow and
 * GetPanel throw. Calls that accept an id of either kind ask the window layer before the panel
 * layer. The window layer's block and unblock requests come back here and switch the canvas
 * raycaster, while the input blocker object is switched on its own through BlockUserInput.
 */
#include "ui/framework/UIFrame.h"

#include "core/logging/AppLog.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/framework/layers/PanelUILayer.h"
#include "ui/framework/layers/WindowUILayer.h"
#include "ui/framework/properties/IPanelProperties.h"
#include "ui/framework/properties/IWindowProperties.h"

namespace Vantor::UIFramework {

using Common::AppLog;

// Looked up on first use and again whenever the weak reference reads null, which is why the cache
// is mutable behind a const method. On an object without a canvas the lookup runs at each call.
Engine::UI::Canvas* UIFrame::MainCanvas() const {
    if (mainCanvas_.Get() == nullptr) mainCanvas_ = GetComponent<Engine::UI::Canvas>();
    return mainCanvas_.Get();
}

Engine::Camera* UIFrame::UICamera() const {
    Engine::UI::Canvas* canvas = MainCanvas();
    return canvas != nullptr ? canvas->WorldCamera() : nullptr;
}

// The kind is used directly as an index into the four slots of framePanels_, so the values of
// FramePanelKind have to stay within 0 to 3.
IPanelController* UIFrame::FramePanel(FramePanelKind kind) const {
    return framePanels_[static_cast<int>(kind)].Get();
}

// With the flag cleared nothing is set up here, and Initialize has to be called from elsewhere
// before a screen can be registered or opened.
void UIFrame::Awake() {
    if (initializeOnCreation_) Initialize();
}

// May be called again: a layer that is already held is skipped, so it is neither initialised twice
// nor subscribed to twice, while a layer that was missing gets another search.
void UIFrame::Initialize() {
    if (panelLayer_.Get() == nullptr) {
        panelLayer_ = GetComponentInChildren<PanelUILayer>(true);
        if (panelLayer_.Get() == nullptr)
            AppLog::Error("[UI Frame] UI Frame lacks Panel Layer!", "Initialize");
        else
            panelLayer_->Initialize();
    }
    if (windowLayer_.Get() == nullptr) {
        windowLayer_ = GetComponentInChildren<WindowUILayer>(true);
        if (windowLayer_.Get() == nullptr) {
            AppLog::Error("[UI Frame] UI Frame lacks Window Layer!", "Initialize");
        } else {
            windowLayer_->Initialize();
            // Subscribed only in the branch that has just found the layer. Moved out of it, a
            // second Initialize would add the handlers again.
            Subscribe(windowLayer_->RequestScreenBlock(), &UIFrame::OnRequestScreenBlock);
            Subscribe(windowLayer_->RequestScreenUnblock(), &UIFrame::OnRequestScreenUnblock);
        }
    }
    // Looked for on the canvas's own object. If the canvas or the raycaster is missing, the two
    // screen block handlers below simply do nothing.
    if (Engine::UI::Canvas* canvas = MainCanvas())
        graphicRaycaster_ = canvas->GetComponent<Engine::UI::GraphicRaycaster>();
}

// Sets a plain on/off state with no count: after two block requests a single unblock turns the
// raycaster on again, so the balancing belongs to the window layer that sends them.
void UIFrame::OnRequestScreenBlock() {
    if (auto* raycaster = graphicRaycaster_.Get()) raycaster->SetEnabled(false);
}

void UIFrame::OnRequestScreenUnblock() {
    if (auto* raycaster = graphicRaycaster_.Get()) raycaster->SetEnabled(true);
}

bool UIFrame::OpenWindow(const std::string& screenId) {
    return OpenWindow(screenId, nullptr);
}

// The properties are moved into the layer call, so this method keeps no share of them. Without a
// window layer the && stops first and the result is false.
bool UIFrame::OpenWindow(const std::string& screenId, std::shared_ptr<IWindowProperties> properties) {
    WindowUILayer* layer = windowLayer_.Get();
    return layer != nullptr && layer->ShowScreenById(screenId, std::move(properties));
}

void UIFrame::CloseWindow(const std::string& screenId, bool animate) {
    if (WindowUILayer* layer = windowLayer_.Get()) layer->HideScreenById(screenId, animate);
}

// CloseWindow needs a registered id, but the layer gives the current window as a controller, so
// the id is found by searching the registered screens for that pointer. Nothing happens when no
// window is current.
void UIFrame::CloseCurrentWindow() {
    WindowUILayer* layer = windowLayer_.Get();
    if (layer == nullptr || layer->CurrentWindow() == nullptr) return;
    // The registered id, which for a screen named outside ScreenId differs from its id text.
    for (const auto& [id, window] : layer->RegisteredScreens()) {
        if (window != layer->CurrentWindow()) continue;
        // The return right after the close keeps the loop from touching the registered screens
        // again once the layer has been called.
        CloseWindow(id, true);
        return;
    }
}

bool UIFrame::ShowPanel(const std::string& screenId) {
    return ShowPanel(screenId, nullptr);
}

bool UIFrame::ShowPanel(const std::string& screenId, std::shared_ptr<IPanelProperties> properties) {
    PanelUILayer* layer = panelLayer_.Get();
    return layer != nullptr && layer->ShowScreenById(screenId, std::move(properties));
}

void UIFrame::HidePanel(const std::string& screenId) {
    if (PanelUILayer* layer = panelLayer_.Get()) layer->HideScreenById(screenId, true);
}

// Screens opened this way get null properties, because the forms without properties are used for
// both kinds. An unknown id is logged as an error, unlike in CloseScreen, which ignores it.
bool UIFrame::ShowScreen(const std::string& screenId) {
    ScreenKind kind{};
    if (!IsScreenRegistered(screenId, kind)) {
        AppLog::Error("Tried to open Screen id " + screenId + " but it's not registered as Window or Panel!",
                      "ShowScreen");
        return false;
    }
    return kind == ScreenKind::Window ? OpenWindow(screenId) : ShowPanel(screenId);
}

void UIFrame::CloseScreen(const std::string& screenId, bool animate) {
    ScreenKind kind{};
    if (!IsScreenRegistered(screenId, kind)) return;
    // The animate flag reaches windows only, since HidePanel takes no such choice.
    if (kind == ScreenKind::Window)
        CloseWindow(screenId, animate);
    else
        HidePanel(screenId);
}

bool UIFrame::IsScreenRegistered(const std::string& screenId) const {
    ScreenKind kind{};
    return IsScreenRegistered(screenId, kind);
}

// Windows are asked first, so an id registered in both layers counts as a window. The kind is
// written only when the result is true; after false it still holds what the caller put there.
bool UIFrame::IsScreenRegistered(const std::string& screenId, ScreenKind& kind) const {
    if (const WindowUILayer* layer = windowLayer_.Get();
        layer != nullptr && layer->IsScreenRegistered(screenId)) {
        kind = ScreenKind::Window;
        return true;
    }
    if (const PanelUILayer* layer = panelLayer_.Get();
        layer != nullptr && layer->IsScreenRegistered(screenId)) {
        kind = ScreenKind::Panel;
        return true;
    }
    return false;
}

bool UIFrame::IsScreenOpened(const std::string& screenId) const {
    ScreenKind kind{};
    if (!IsScreenRegistered(screenId, kind)) return false;
    // The layers are used without a null test because IsScreenRegistered has just got its answer
    // from the very layer that is asked here.
    return kind == ScreenKind::Window ? windowLayer_->IsWindowOpened(screenId)
                                      : panelLayer_->IsPanelVisible(screenId);
}

bool UIFrame::IsPanelOpen(const std::string& panelId) const {
    const PanelUILayer* layer = panelLayer_.Get();
    return layer != nullptr && layer->IsPanelVisible(panelId);
}

std::string UIFrame::GetCurrentWindowId() const {
    const WindowUILayer* layer = windowLayer_.Get();
    if (layer == nullptr || layer->CurrentWindow() == nullptr) {
        AppLog::Warning("No window is currently open", "GetCurrentWindowId");
        return "";
    }
    return layer->CurrentWindow()->ScreenIdAsString();
}

// A missing layer throws the same type as an unregistered id, so a caller needs to handle one
// exception only. The null test has to come before the layer is used.
IWindowController* UIFrame::GetWindow(const std::string& screenId) const {
    if (windowLayer_.Get() == nullptr) throw std::out_of_range("[UI Frame] UI Frame lacks Window Layer!");
    return windowLayer_->GetScreenById(screenId);
}

IPanelController* UIFrame::GetPanel(const std::string& screenId) const {
    if (panelLayer_.Get() == nullptr) throw std::out_of_range("[UI Frame] UI Frame lacks Panel Layer!");
    return panelLayer_->GetScreenById(screenId);
}

// The controller's runtime type picks the layer, with the window test first. A controller that is
// neither window nor panel is ignored without a message, and so is a null one, as dynamic_cast
// then gives null.
void UIFrame::RegisterScreen(const std::string& screenId, IUIScreenController* controller,
                             Engine::Transform* screenTransform) {
    if (auto* window = dynamic_cast<IWindowController*>(controller)) {
        if (WindowUILayer* layer = windowLayer_.Get()) {
            layer->RegisterScreen(screenId, window);
            // The screen is registered before it is moved under the layer. A null transform means
            // register only and leave the screen where it is.
            if (screenTransform != nullptr) layer->ReparentScreen(controller, screenTransform);
        }
        return;
    }
    if (auto* panel = dynamic_cast<IPanelController*>(controller)) {
        if (PanelUILayer* layer = panelLayer_.Get()) {
            layer->RegisterScreen(screenId, panel);
            if (screenTransform != nullptr) layer->ReparentScreen(controller, screenTransform);
        }
        // Only this path fills the frame panel slots. A panel passed straight to RegisterPanel can
        // be shown by id but is not returned by FramePanel.
        CaptureFramePanel(panel);
    }
}

// Panels that don't implement IFramePanel pass through without effect. A second panel of the same
// kind replaces the first in its slot.
void UIFrame::CaptureFramePanel(IPanelController* controller) {
    if (auto* framePanel = dynamic_cast<IFramePanel*>(controller))
        framePanels_[static_cast<int>(framePanel->FramePanel())] = controller;
}

// Picks the layer by runtime type in the same order as RegisterScreen, so a controller is removed
// from the layer it was added to.
void UIFrame::UnregisterScreen(const std::string& screenId, IUIScreenController* controller) {
    if (auto* window = dynamic_cast<IWindowController*>(controller))
        UnregisterWindow(screenId, window);
    else if (auto* panel = dynamic_cast<IPanelController*>(controller))
        UnregisterPanel(screenId, panel);
}

void UIFrame::RegisterWindow(const std::string& screenId, IWindowController* controller) {
    if (WindowUILayer* layer = windowLayer_.Get()) layer->RegisterScreen(screenId, controller);
}

void UIFrame::RegisterPanel(const std::string& screenId, IPanelController* controller) {
    if (PanelUILayer* layer = panelLayer_.Get()) layer->RegisterScreen(screenId, controller);
}

void UIFrame::UnregisterWindow(const std::string& screenId, IWindowController* controller) {
    if (WindowUILayer* layer = windowLayer_.Get()) layer->UnregisterScreen(screenId, controller);
}

void UIFrame::UnregisterPanel(const std::string& screenId, IPanelController* controller) {
    if (PanelUILayer* layer = panelLayer_.Get()) layer->UnregisterScreen(screenId, controller);
}

void UIFrame::HideAll(bool animate) {
    CloseAllWindows(animate);
    HideAllPanels(animate);
}

void UIFrame::CloseAllWindows(bool animate) {
    if (WindowUILayer* layer = windowLayer_.Get()) layer->HideAll(animate);
}

void UIFrame::HideAllPanels(bool animate) {
    if (PanelUILayer* layer = panelLayer_.Get()) layer->HideAll(animate);
}

// The same order as HideAll, windows and then panels, but through each layer's HideAllVisible.
void UIFrame::HideAllVisible(bool animate) {
    CloseAllVisibleWindows(animate);
    HideAllVisiblePanels(animate);
}

void UIFrame::CloseAllVisibleWindows(bool animate) {
    if (WindowUILayer* layer = windowLayer_.Get()) layer->HideAllVisible(animate);
}

void UIFrame::HideAllVisiblePanels(bool animate) {
    if (PanelUILayer* layer = panelLayer_.Get()) layer->HideAllVisible(animate);
}

void UIFrame::UnregisterAll() {
    if (WindowUILayer* layer = windowLayer_.Get()) layer->UnregisterAll();
    if (PanelUILayer* layer = panelLayer_.Get()) layer->UnregisterAll();
}

void UIFrame::ShowPanelParaLayer(PanelPriority priority) {
    if (PanelUILayer* layer = panelLayer_.Get()) layer->ShowParaLayer(priority);
}

void UIFrame::HidePanelParaLayer(PanelPriority priority) {
    if (PanelUILayer* layer = panelLayer_.Get()) layer->HideParaLayer(priority);
}

// Activates or deactivates the blocker object and keeps no count, so the last call wins. Without a
// blocker the call has no effect.
void UIFrame::BlockUserInput(bool value) {
    if (Engine::GameObject* blocker = inputBlocker_.Get()) blocker->SetActive(value);
}

}  // namespace Vantor::UIFramework
