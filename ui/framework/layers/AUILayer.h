#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/InsertionOrderedMap.h"
#include "engine/objects/Component.h"
#include "ui/framework/controllers/IPanelController.h"
#include "ui/framework/controllers/IWindowController.h"

namespace Vantor::UIFramework {

class IScreenProperties;

// A registry of screens by id string that shows, hides and places them. A destroyed screen unregisters
// itself through its ScreenDestroyed notice. Implemented for IWindowController and IPanelController.
template <class TScreen>
class AUILayer : public Engine::Component {
public:
    // True when the screen was shown or queued; false when it refused the properties.
    virtual bool ShowScreen(TScreen* screen) = 0;
    virtual bool ShowScreen(TScreen* screen, std::shared_ptr<IScreenProperties> properties) = 0;
    virtual void HideScreen(TScreen* screen, bool animate) = 0;

    virtual void Initialize();
    // Makes the layer the screen's parent, keeping the screen's local placement.
    virtual void ReparentScreen(IUIScreenController* controller, Engine::Transform* screenTransform);
    virtual void HideAll(bool shouldAnimateWhenHiding);
    virtual void HideAllVisible(bool shouldAnimateWhenHiding);

    void RegisterScreen(const std::string& screenId, TScreen* controller);
    void UnregisterScreen(const std::string& screenId, TScreen* controller);
    // False (with an error line) for an unregistered id, else the layer's ShowScreen result.
    bool ShowScreenById(const std::string& screenId);
    bool ShowScreenById(const std::string& screenId, std::shared_ptr<IScreenProperties> properties);
    void HideScreenById(const std::string& screenId, bool animate);
    bool IsScreenRegistered(const std::string& screenId) const;
    // Throws std::out_of_range for an unregistered id.
    TScreen* GetScreenById(const std::string& screenId) const;
    void UnregisterAll();

    // The registered screens in registration order.
    std::vector<std::pair<std::string, TScreen*>> RegisteredScreens() const;

protected:
    virtual void ProcessScreenRegister(const std::string& screenId, TScreen* controller);
    virtual void ProcessScreenUnregister(const std::string& screenId, TScreen* controller);
    virtual void OnScreenDestroyed(IUIScreenController* screen);

private:
    struct Registration {
        TScreen* screen = nullptr;
        Engine::ListenerToken destroyedToken = 0;
    };

    Common::InsertionOrderedMap<std::string, Registration> registeredScreens_;
};

extern template class AUILayer<IWindowController>;
extern template class AUILayer<IPanelController>;

}  // namespace Vantor::UIFramework
