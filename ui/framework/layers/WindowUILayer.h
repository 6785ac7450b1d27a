#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/WeakRef.h"
#include "ui/framework/layers/AUILayer.h"
#include "ui/framework/layers/WindowHistoryEntry.h"
#include "ui/framework/layers/WindowParaLayer.h"

namespace Vantor::UIFramework {

// The layer of windows, one of which has the foreground: a queue of windows waiting for it, a history to
// which closing returns, the darkening behind the topmost popup, and a count of running transitions
// during which the frame switches pointer input off (RequestScreenBlock / RequestScreenUnblock).
class WindowUILayer : public AUILayer<IWindowController> {
public:
    WindowParaLayer* PriorityParaLayer() const { return priorityParaLayer_.Get(); }
    void SetPriorityParaLayer(WindowParaLayer* paraLayer) { priorityParaLayer_ = paraLayer; }

    IWindowController* CurrentWindow() const { return currentWindow_; }
    bool IsScreenTransitionInProgress() const { return !screensTransitioning_.empty(); }
    bool IsWindowOpened(const std::string& screenId) const;

    // Read-only views for the dump and tests.
    const std::deque<WindowHistoryEntry>& WindowQueue() const { return windowQueue_; }
    const std::vector<WindowHistoryEntry>& WindowHistory() const { return windowHistory_; }
    const std::vector<IUIScreenController*>& ScreensTransitioning() const { return screensTransitioning_; }

    Engine::Event<>& RequestScreenBlock() { return requestScreenBlock_; }
    Engine::Event<>& RequestScreenUnblock() { return requestScreenUnblock_; }

    void Initialize() override;
    bool ShowScreen(IWindowController* screen) override;
    // False, with the screen's error line and nothing recorded, when the screen refuses the properties.
    bool ShowScreen(IWindowController* screen, std::shared_ptr<IScreenProperties> properties) override;
    void HideScreen(IWindowController* screen, bool animate) override;
    void HideAll(bool shouldAnimateWhenHiding) override;
    void HideAllVisible(bool shouldAnimateWhenHiding) override;
    void ReparentScreen(IUIScreenController* controller, Engine::Transform* screenTransform) override;

protected:
    void ProcessScreenRegister(const std::string& screenId, IWindowController* controller) override;
    void ProcessScreenUnregister(const std::string& screenId, IWindowController* controller) override;
    void OnScreenDestroyed(IUIScreenController* screen) override;

private:
    struct WindowHandlers {
        Engine::ListenerToken in = 0;
        Engine::ListenerToken out = 0;
        Engine::ListenerToken close = 0;
    };

    bool ShouldEnqueue(IWindowController* screen, const IWindowProperties* windowProp) const;
    void DoShow(const WindowHistoryEntry& entry);
    WindowHistoryEntry PopWindowHistoryEntry();
    void AddTransition(IUIScreenController* screen);
    void RemoveTransition(IUIScreenController* screen);
    void OnInAnimationFinished(IUIScreenController* screen);
    void OnOutAnimationFinished(IUIScreenController* screen);
    void OnCloseRequestedByWindow(IUIScreenController* screen);
    bool AppliesDarkening(const WindowHistoryEntry& entry) const;
    void ForgetWindow(IUIScreenController* screen);

    Engine::WeakRef<WindowParaLayer> priorityParaLayer_;
    IWindowController* currentWindow_ = nullptr;
    std::deque<WindowHistoryEntry> windowQueue_;
    std::vector<WindowHistoryEntry> windowHistory_;
    Engine::Event<> requestScreenBlock_;
    Engine::Event<> requestScreenUnblock_;
    std::vector<IUIScreenController*> screensTransitioning_;  // a set, in order of entry
    std::unordered_map<IUIScreenController*, WindowHandlers> handlers_;
};

}  // namespace Vantor::UIFramework
