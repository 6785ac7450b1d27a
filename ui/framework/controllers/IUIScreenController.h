#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "ui/framework/ScreenId.h"

namespace Vantor::UIFramework {

class IScreenProperties;
class IUIScreenController;

// A screen's notices, each raised with the screen itself. Listeners are added and removed one by one
// (owner + method, or a token for a lambda), so several coexist.
using ScreenControllerEvent = Engine::Event<IUIScreenController*>;

// What the layers and the frame know of a screen.
class IUIScreenController {
public:
    virtual ~IUIScreenController() = default;

    virtual std::string ScreenIdAsString() const = 0;
    virtual bool IsVisible() const = 0;
    // False when Show would refuse these properties (not of the screen's type); the refusal's error line
    // is written here. Null properties are accepted. Layers ask this before they record anything.
    virtual bool AcceptsProperties(const IScreenProperties* props) const = 0;
    virtual void Show(std::shared_ptr<IScreenProperties> props) = 0;
    virtual void Hide(bool animate) = 0;
    virtual void SetScreenId(::UI::ScreenId id) = 0;

    virtual ScreenControllerEvent& InTransitionFinished() = 0;
    virtual void SetInTransitionFinished(ScreenControllerEvent handlers) = 0;
    virtual ScreenControllerEvent& OutTransitionFinished() = 0;
    virtual void SetOutTransitionFinished(ScreenControllerEvent handlers) = 0;
    virtual ScreenControllerEvent& CloseRequest() = 0;
    virtual void SetCloseRequest(ScreenControllerEvent handlers) = 0;
    virtual ScreenControllerEvent& ScreenDestroyed() = 0;
    virtual void SetScreenDestroyed(ScreenControllerEvent handlers) = 0;
};

}  // namespace Vantor::UIFramework
