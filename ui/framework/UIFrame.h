#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "ui/framework/IFramePanel.h"
#include "ui/framework/controllers/IPanelController.h"
#include "ui/framework/controllers/IWindowController.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class Canvas;
class GraphicRaycaster;
}  // namespace Engine::UI

namespace Vantor::UIFramework {

class IPanelProperties;
class IWindowProperties;
class PanelUILayer;
class WindowUILayer;

enum class ScreenKind { Window, Panel };

// The one screen frame: a canvas with the panel layer, the window layer and the input blocker. Everything
// opens, shows, hides and closes screens through it by id string (a ScreenId member name). While a
// window opens or closes the canvas's raycaster is off; the input blocker is a separate block that only
// UIManager switches.
class UIFrame : public Engine::Component {
public:
    // Set on the template: initialise when the component is created.
    bool InitializeOnCreation() const { return initializeOnCreation_; }
    void SetInitializeOnCreation(bool value) { initializeOnCreation_ = value; }
    Engine::GameObject* InputBlocker() const { return inputBlocker_.Get(); }
    void SetInputBlocker(Engine::GameObject* blocker) { inputBlocker_ = blocker; }

    PanelUILayer* PanelLayer() const { return panelLayer_.Get(); }
    WindowUILayer* WindowLayer() const { return windowLayer_.Get(); }
    Engine::UI::Canvas* MainCanvas() const;
    Engine::Camera* UICamera() const;

    // The HUD panels, once registered (null before).
    IPanelController* CollectionProgressPanel() const {
        return FramePanel(FramePanelKind::CollectionProgressPanel);
    }
    IPanelController* ProgressPanel() const { return FramePanel(FramePanelKind::ProgressPanel); }
    IPanelController* BannerPanel() const { return FramePanel(FramePanelKind::BannerPanel); }
    IPanelController* CurrencyPanel() const { return FramePanel(FramePanelKind::CurrencyPanel); }
    IPanelController* FramePanel(FramePanelKind kind) const;
    // The panel as its own class: frame->FramePanelAs<CurrencyPanel>(FramePanelKind::CurrencyPanel).
    template <class T>
    T* FramePanelAs(FramePanelKind kind) const {
        return dynamic_cast<T*>(FramePanel(kind));
    }

    virtual void Initialize();

    // True when the window was shown or queued; false for an unregistered id or properties it refuses.
    bool OpenWindow(const std::string& screenId);
    bool OpenWindow(const std::string& screenId, std::shared_ptr<IWindowProperties> properties);
    void CloseWindow(const std::string& screenId, bool animate);
    void CloseCurrentWindow();
    bool ShowPanel(const std::string& screenId);
    bool ShowPanel(const std::string& screenId, std::shared_ptr<IPanelProperties> properties);
    // Always animated.
    void HidePanel(const std::string& screenId);

    // Opens a window or shows a panel, whichever layer has the id.
    bool ShowScreen(const std::string& screenId);
    void CloseScreen(const std::string& screenId, bool animate);
    bool IsScreenRegistered(const std::string& screenId) const;
    bool IsScreenRegistered(const std::string& screenId, ScreenKind& kind) const;
    // A window: it is current; a panel: it is visible.
    bool IsScreenOpened(const std::string& screenId) const;
    bool IsPanelOpen(const std::string& panelId) const;
    // "" with a warning when no window is current.
    std::string GetCurrentWindowId() const;
    // Throw std::out_of_range for an unregistered id.
    IWindowController* GetWindow(const std::string& screenId) const;
    IPanelController* GetPanel(const std::string& screenId) const;

    void RegisterScreen(const std::string& screenId, IUIScreenController* controller,
                        Engine::Transform* screenTransform);
    void UnregisterScreen(const std::string& screenId, IUIScreenController* controller);
    void RegisterWindow(const std::string& screenId, IWindowController* controller);
    void RegisterPanel(const std::string& screenId, IPanelController* controller);
    void UnregisterWindow(const std::string& screenId, IWindowController* controller);
    void UnregisterPanel(const std::string& screenId, IPanelController* controller);

    void HideAll(bool animate);
    void CloseAllWindows(bool animate);
    void HideAllPanels(bool animate);
    void HideAllVisible(bool animate);
    void CloseAllVisibleWindows(bool animate);
    void HideAllVisiblePanels(bool animate);
    void UnregisterAll();

    void ShowPanelParaLayer(PanelPriority priority);
    void HidePanelParaLayer(PanelPriority priority);
    // UIManager alone calls it, keeping the reasons.
    void BlockUserInput(bool value);

protected:
    void Awake() override;

private:
    void OnRequestScreenBlock();
    void OnRequestScreenUnblock();
    void CaptureFramePanel(IPanelController* controller);

    bool initializeOnCreation_ = true;
    Engine::WeakRef<Engine::GameObject> inputBlocker_;
    Engine::WeakRef<PanelUILayer> panelLayer_;
    Engine::WeakRef<WindowUILayer> windowLayer_;
    mutable Engine::WeakRef<Engine::UI::Canvas> mainCanvas_;
    Engine::WeakRef<Engine::UI::GraphicRaycaster> graphicRaycaster_;
    Engine::WeakRef<IPanelController> framePanels_[4];
};

}  // namespace Vantor::UIFramework
