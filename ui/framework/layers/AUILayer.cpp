/*
 * Keeps the registry behind each layer and turns calls by id into calls on the registered screen.
 * The public Register and Unregister methods check the id and report misuse, then the virtual
 * Process methods change the map. Registering also subscribes to the screen's ScreenDestroyed
 * notice, so a destroyed screen leaves the registry by the same path as an explicit
 * unregistration. What showing and hiding mean is left to the subclass's ShowScreen and
 * HideScreen.
 */
#include "ui/framework/layers/AUILayer.h"

#include <stdexcept>

#include "core/logging/AppLog.h"
#include "engine/objects/Transform.h"
#include "ui/framework/properties/IScreenProperties.h"

namespace Vantor::UIFramework {

using Common::AppLog;

template <class TScreen>
void AUILayer<TScreen>::Initialize() {
    registeredScreens_.clear();
}

template <class TScreen>
void AUILayer<TScreen>::ReparentScreen(IUIScreenController* /*controller*/,
                                       Engine::Transform* screenTransform) {
    screenTransform->SetParent(GetTransform(), false);
}

template <class TScreen>
void AUILayer<TScreen>::HideAll(bool shouldAnimateWhenHiding) {
    // Loops over the copy from RegisteredScreens(), because a hide can finish inside the call and
    // its listeners may change the registry.
    for (auto& [id, screen] : RegisteredScreens()) screen->Hide(shouldAnimateWhenHiding);
}

template <class TScreen>
void AUILayer<TScreen>::HideAllVisible(bool shouldAnimateWhenHiding) {
    // A screen still in its in-transition is not yet visible and is passed over here, whereas
    // HideAll hides it too.
    for (auto& [id, screen] : RegisteredScreens())
        if (screen->IsVisible()) screen->Hide(shouldAnimateWhenHiding);
}

template <class TScreen>
void AUILayer<TScreen>::RegisterScreen(const std::string& screenId, TScreen* controller) {
    // The first registration wins; a second one under the same id is reported and gets no
    // subscription.
    if (registeredScreens_.contains(screenId)) {
        AppLog::Error("[AUILayerController] Screen controller already registered for id: " + screenId,
                      "RegisterScreen");
        return;
    }
    ProcessScreenRegister(screenId, controller);
}

template <class TScreen>
void AUILayer<TScreen>::UnregisterScreen(const std::string& screenId, TScreen* controller) {
    if (!registeredScreens_.contains(screenId)) {
        AppLog::Error("[AUILayerController] Screen controller not registered for id: " + screenId,
                      "UnregisterScreen");
        return;
    }
    // The id alone decides which entry goes: the base implementation ignores the controller.
    ProcessScreenUnregister(screenId, controller);
}

template <class TScreen>
bool AUILayer<TScreen>::ShowScreenById(const std::string& screenId) {
    const auto it = registeredScreens_.find(screenId);
    if (it == registeredScreens_.end()) {
        AppLog::Error("[AUILayerController] Screen ID " + screenId + " not registered to this layer!",
                      "ShowScreenById");
        return false;
    }
    return ShowScreen(it->second.screen);
}

template <class TScreen>
bool AUILayer<TScreen>::ShowScreenById(const std::string& screenId,
                                       std::shared_ptr<IScreenProperties> properties) {
    const auto it = registeredScreens_.find(screenId);
    if (it == registeredScreens_.end()) {
        AppLog::Error("[AUILayerController] Screen ID " + screenId + " not registered!", "ShowScreenById");
        return false;
    }
    // The properties are passed on unchecked; the layer's ShowScreen decides whether the screen
    // takes them.
    return ShowScreen(it->second.screen, std::move(properties));
}

template <class TScreen>
void AUILayer<TScreen>::HideScreenById(const std::string& screenId, bool animate) {
    const auto it = registeredScreens_.find(screenId);
    if (it == registeredScreens_.end()) {
        AppLog::Error("[AUILayerController] Could not hide Screen ID " + screenId +
                          " as it is not registered to this layer!",
                      "HideScreenById");
        return;
    }
    HideScreen(it->second.screen, animate);
}

template <class TScreen>
bool AUILayer<TScreen>::IsScreenRegistered(const std::string& screenId) const {
    return registeredScreens_.contains(screenId);
}

template <class TScreen>
TScreen* AUILayer<TScreen>::GetScreenById(const std::string& screenId) const {
    const auto it = registeredScreens_.find(screenId);
    if (it == registeredScreens_.end())
        throw std::out_of_range("[AUILayerController] Screen ID " + screenId +
                                " not registered to this layer!");
    return it->second.screen;
}

template <class TScreen>
void AUILayer<TScreen>::UnregisterAll() {
    // Each call erases from the map, so the loop must run over the copy.
    for (auto& [id, screen] : RegisteredScreens()) UnregisterScreen(id, screen);
}

template <class TScreen>
std::vector<std::pair<std::string, TScreen*>> AUILayer<TScreen>::RegisteredScreens() const {
    std::vector<std::pair<std::string, TScreen*>> screens;
    screens.reserve(registeredScreens_.size());
    for (const auto& [id, registration] : registeredScreens_) screens.emplace_back(id, registration.screen);
    return screens;
}

template <class TScreen>
void AUILayer<TScreen>::ProcessScreenRegister(const std::string& screenId, TScreen* controller) {
    // The token is stored with the entry so that unregistering can remove exactly this
    // subscription.
    const Engine::ListenerToken token =
        Subscribe(controller->ScreenDestroyed(), &AUILayer::OnScreenDestroyed);
    registeredScreens_.insert({screenId, Registration{controller, token}});
}

template <class TScreen>
void AUILayer<TScreen>::ProcessScreenUnregister(const std::string& screenId, TScreen* /*controller*/) {
    const auto it = registeredScreens_.find(screenId);
    if (it == registeredScreens_.end()) return;
    // Comes before the erase, which destroys the entry holding the token.
    Unsubscribe(it->second.destroyedToken);
    registeredScreens_.erase(screenId);
}

// By identity rather than by the screen's id text: a screen registered under a name that is no ScreenId
// member must not stay behind as a dangling entry.
template <class TScreen>
void AUILayer<TScreen>::OnScreenDestroyed(IUIScreenController* screen) {
    for (const auto& [id, registration] : registeredScreens_) {
        // Comparing converts the stored pointer to its virtual base, which reads the object, so
        // entries must point to living screens.
        if (registration.screen != screen) continue;
        // Copied because unregistering erases the entry that owns the id. The loop has to end
        // right after for the same reason.
        const std::string screenId = id;
        UnregisterScreen(screenId, registration.screen);
        return;
    }
}

// The method bodies are visible only in this source file, so a layer over another screen type
// needs its own line here to link.
template class AUILayer<IWindowController>;
template class AUILayer<IPanelController>;

}  // namespace Vantor::UIFramework
