/*
 * Decides which window has the foreground and what follows when it closes. A show request passes
 * the properties check, then either waits in the queue or goes to DoShow, which records it in the
 * history and makes it current. Closing the current window feeds the next queued entry, or else
 * the newest remaining history entry, back through DoShow. Transition events from the windows come
 * in separately: they shrink the set that keeps input blocked and bring the darkening up to date.
 */
#include "ui/framework/layers/WindowUILayer.h"

#include <algorithm>

#include "core/logging/AppLog.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "ui/framework/layers/WindowParaLayer.h"
#include "ui/framework/properties/IWindowProperties.h"

namespace Vantor::UIFramework {

using Common::AppLog;

bool WindowUILayer::IsWindowOpened(const std::string& screenId) const {
    // A window lying under a popup does not count as opened, even while it is still visible.
    return IsScreenRegistered(screenId) && GetScreenById(screenId) == currentWindow_;
}

void WindowUILayer::Initialize() {
    AUILayer::Initialize();
    currentWindow_ = nullptr;
    windowQueue_.clear();
    windowHistory_.clear();
    screensTransitioning_.clear();
}

bool WindowUILayer::ShowScreen(IWindowController* screen) {
    return ShowScreen(screen, nullptr);
}

bool WindowUILayer::ShowScreen(IWindowController* screen, std::shared_ptr<IScreenProperties> properties) {
    // Asked first: a refused show must leave no history entry, transition or queue entry behind.
    if (!screen->AcceptsProperties(properties.get())) return false;
    // Properties of a non-window type become null here, and the window is then treated as opened
    // without any.
    std::shared_ptr<IWindowProperties> windowProp = std::dynamic_pointer_cast<IWindowProperties>(properties);
    if (ShouldEnqueue(screen, windowProp.get()))
        windowQueue_.push_back(WindowHistoryEntry{screen, std::move(windowProp)});
    else
        DoShow(WindowHistoryEntry{screen, std::move(windowProp)});
    return true;
}

bool WindowUILayer::ShouldEnqueue(IWindowController* screen, const IWindowProperties* windowProp) const {
    // The queue is tested too, because after HideAll nothing is current while entries may still
    // wait; a new Enqueue window must line up behind them.
    if (currentWindow_ == nullptr && windowQueue_.empty()) return false;
    // The caller's priority counts only when it suppresses the template's; otherwise the window's
    // own decides.
    if (windowProp != nullptr && windowProp->SuppressPrefabProperties())
        return windowProp->WindowQueuePriority() != WindowPriority::ForceForeground;
    return screen->WindowPriority() != WindowPriority::ForceForeground;
}

void WindowUILayer::DoShow(const WindowHistoryEntry& entry) {
    IWindowController* screen = entry.Screen;
    if (screen == currentWindow_) {
        AppLog::Warning(
            "[WindowUILayer] The requested WindowId (" + screen->ScreenIdAsString() +
                ") is already open! This will add a duplicate to the history and might cause inconsistent "
                "behaviour. It is recommended that if you need to open the samescreen multiple times (eg: "
                "when implementing a warning message pop-up), it closes itself upon the player inputthat "
                "triggers the continuation of the flow.",
            "DoShow");
    } else if (currentWindow_ != nullptr && currentWindow_->HideOnForegroundLost() && !screen->IsPopup()) {
        // The window hidden here keeps its history entry, which is what brings it back when the
        // new one closes.
        currentWindow_->Hide(true);
    }
    // History, transition and current window are set before Show, so that whatever Show triggers
    // at once sees the new state. An in-transition ending inside the call would otherwise be added
    // after its end and keep input blocked.
    windowHistory_.push_back(entry);
    AddTransition(screen);
    currentWindow_ = screen;
    entry.Show();
    // Comes after Show because DarkenBG passes over inactive screens.
    if (screen->IsPopup() && screen->IsDarkenBackgroundActive())
        if (auto* paraLayer = priorityParaLayer_.Get()) paraLayer->DarkenBG();
}

void WindowUILayer::HideScreen(IWindowController* screen, bool animate) {
    if (screen == currentWindow_) {
        // The window's own entry goes first, so that the history's end is the window to return to.
        // With history A, P and an empty queue, closing P leaves A; A is then popped and pushed
        // again by DoShow, ending with just A.
        PopWindowHistoryEntry();
        AddTransition(screen);
        screen->Hide(animate);
        // Must be null before DoShow, which could otherwise hide the closing window a second time.
        currentWindow_ = nullptr;
        if (!windowQueue_.empty()) {
            const WindowHistoryEntry next = windowQueue_.front();
            windowQueue_.pop_front();
            DoShow(next);
        } else if (!windowHistory_.empty()) {
            DoShow(PopWindowHistoryEntry());
        }
        return;
    }
    const auto inHistory =
        std::find_if(windowHistory_.begin(), windowHistory_.end(),
                     [screen](const WindowHistoryEntry& entry) { return entry.Screen == screen; });
    // A window that is only waiting in the queue is not found here and stays queued.
    if (inHistory == windowHistory_.end()) return;
    windowHistory_.erase(inHistory);
    // Here the animate argument has no effect.
    screen->Hide(true);
}

WindowHistoryEntry WindowUILayer::PopWindowHistoryEntry() {
    // An empty history gives an entry whose Screen is null, which must not be shown.
    if (windowHistory_.empty()) return {};
    WindowHistoryEntry last = windowHistory_.back();
    windowHistory_.erase(std::find(windowHistory_.begin(), windowHistory_.end(), last));
    return last;
}

void WindowUILayer::HideAll(bool shouldAnimateWhenHiding) {
    AUILayer::HideAll(shouldAnimateWhenHiding);
    currentWindow_ = nullptr;
    // Refreshed rather than switched off, since a popup may still be active after the base call.
    // The queue is not cleared with the history, so waiting windows survive.
    if (auto* paraLayer = priorityParaLayer_.Get()) paraLayer->RefreshDarken();
    windowHistory_.clear();
}

void WindowUILayer::HideAllVisible(bool shouldAnimateWhenHiding) {
    AUILayer::HideAllVisible(shouldAnimateWhenHiding);
    currentWindow_ = nullptr;
    if (auto* paraLayer = priorityParaLayer_.Get()) paraLayer->RefreshDarken();
    windowHistory_.clear();
}

void WindowUILayer::ReparentScreen(IUIScreenController* controller, Engine::Transform* screenTransform) {
    auto* window = dynamic_cast<IWindowController*>(controller);
    if (window == nullptr) {
        AppLog::Error(
            "[WindowUILayer] Screen " + screenTransform->GetGameObject()->Name() + " is not a Window!",
            "ReparentScreen");
        AUILayer::ReparentScreen(controller, screenTransform);
        return;
    }
    if (window->IsPopup()) {
        // Without a para layer a popup is parented like an ordinary window.
        if (auto* paraLayer = priorityParaLayer_.Get()) {
            paraLayer->AddScreen(screenTransform);
            return;
        }
    }
    AUILayer::ReparentScreen(controller, screenTransform);
}

void WindowUILayer::ProcessScreenRegister(const std::string& screenId, IWindowController* controller) {
    AUILayer::ProcessScreenRegister(screenId, controller);
    // The tokens are kept per controller because unregistering needs them to detach these same
    // three listeners.
    WindowHandlers& handlers = handlers_[controller];
    handlers.in = Subscribe(controller->InTransitionFinished(), &WindowUILayer::OnInAnimationFinished);
    handlers.out = Subscribe(controller->OutTransitionFinished(), &WindowUILayer::OnOutAnimationFinished);
    handlers.close = Subscribe(controller->CloseRequest(), &WindowUILayer::OnCloseRequestedByWindow);
}

void WindowUILayer::ProcessScreenUnregister(const std::string& screenId, IWindowController* controller) {
    AUILayer::ProcessScreenUnregister(screenId, controller);
    const auto it = handlers_.find(controller);
    if (it == handlers_.end()) return;
    Unsubscribe(it->second.in);
    Unsubscribe(it->second.out);
    Unsubscribe(it->second.close);
    handlers_.erase(it);
}

void WindowUILayer::OnScreenDestroyed(IUIScreenController* screen) {
    AUILayer::OnScreenDestroyed(screen);
    ForgetWindow(screen);
}

// A destroyed window must not be shown, hidden or waited for later.
void WindowUILayer::ForgetWindow(IUIScreenController* screen) {
    const auto isScreen = [screen](const WindowHistoryEntry& entry) {
        return static_cast<IUIScreenController*>(entry.Screen) == screen;
    };
    // No other window takes the foreground here: the layer has no current window until the next
    // show, even if the history still holds entries.
    if (currentWindow_ != nullptr && static_cast<IUIScreenController*>(currentWindow_) == screen)
        currentWindow_ = nullptr;
    std::erase_if(windowQueue_, isScreen);
    std::erase_if(windowHistory_, isScreen);
    // The check matters because RemoveTransition requests an unblock whenever the set is empty,
    // even if it removed nothing. A destroyed window still in the set must leave it, or input
    // would wait for a transition that cannot end.
    if (std::find(screensTransitioning_.begin(), screensTransitioning_.end(), screen) !=
        screensTransitioning_.end())
        RemoveTransition(screen);
}

void WindowUILayer::AddTransition(IUIScreenController* screen) {
    if (std::find(screensTransitioning_.begin(), screensTransitioning_.end(), screen) ==
        screensTransitioning_.end())
        screensTransitioning_.push_back(screen);
    requestScreenBlock_.Invoke();
}

void WindowUILayer::RemoveTransition(IUIScreenController* screen) {
    std::erase(screensTransitioning_, screen);
    // Windows hidden without AddTransition, such as one closed from lower in the history, also
    // arrive here when they finish, so listeners must accept repeated unblock requests.
    if (screensTransitioning_.empty()) requestScreenUnblock_.Invoke();
}

void WindowUILayer::OnInAnimationFinished(IUIScreenController* screen) {
    RemoveTransition(screen);
}

void WindowUILayer::OnOutAnimationFinished(IUIScreenController* screen) {
    RemoveTransition(screen);
    WindowParaLayer* paraLayer = priorityParaLayer_.Get();
    if (paraLayer == nullptr) return;
    if (windowHistory_.empty()) {
        paraLayer->DisableDarkenBG();
        return;
    }
    // Judged only now, at the end of the out-transition, so a closing popup keeps its darkening
    // while it fades. By then its entry is gone and the newest one belongs to the window that
    // stays.
    const WindowHistoryEntry& newest = windowHistory_.back();
    if (newest.Screen->IsPopup() && AppliesDarkening(newest))
        paraLayer->DarkenBG();
    else
        paraLayer->DisableDarkenBG();
}

bool WindowUILayer::AppliesDarkening(const WindowHistoryEntry& entry) const {
    return entry.Properties != nullptr ? entry.Properties->IsDarkenBackgroundActive()
                                       : entry.Screen->IsDarkenBackgroundActive();
}

void WindowUILayer::OnCloseRequestedByWindow(IUIScreenController* screen) {
    // Takes the same path as any other close, so a request from a window that is not current
    // removes only its history entry.
    if (auto* window = dynamic_cast<IWindowController*>(screen)) HideScreen(window, true);
}

}  // namespace Vantor::UIFramework
