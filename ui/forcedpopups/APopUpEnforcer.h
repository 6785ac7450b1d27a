#pragma once

#include <memory>

#include "engine/objects/Component.h"
#include "ui/Forward.h"
#include "ui/forcedpopups/IPopupEnforcer.h"

namespace UI::ForcedPopupSystem {

// Base of the features' forced-popup rules. A rule announces itself when its popup may be due and
// withdraws when it no longer may; when asked it opens its popup through OpenForcedPopup.
class APopUpEnforcer : public Engine::Component, public IPopupEnforcer {
public:
    // The properties the popup opens with; none by default.
    virtual std::shared_ptr<Vantor::UIFramework::WindowProperties> WindowProperties() const;

    void ForcePopup() final;
    void RegisterForcePopup();
    void UnRegisterForcePopup();

protected:
    // A destroyed rule must not stay in the manager's set.
    void OnDestroy() override;
};

}  // namespace UI::ForcedPopupSystem
