/*
 * Connects a popup rule to whoever manages it purely through signals: registering and withdrawing
 * dispatch the rule's own pointer, and forcing dispatches its screen id and properties. OnDestroy
 * withdraws the rule because that pointer is raw.
 */
#include "ui/forcedpopups/APopUpEnforcer.h"

#include "core/signals/Signals.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::ForcedPopupSystem {

using Vantor::Utils::Signals;

std::shared_ptr<Vantor::UIFramework::WindowProperties> APopUpEnforcer::WindowProperties() const { return nullptr; }

void APopUpEnforcer::ForcePopup() { Signals::Get<UI::Common::OpenForcedPopup>().Dispatch(ScreenId(), WindowProperties()); }

void APopUpEnforcer::RegisterForcePopup() { Signals::Get<UI::Common::AddPopupEnforcer>().Dispatch(this); }

void APopUpEnforcer::UnRegisterForcePopup() { Signals::Get<UI::Common::RemovePopupEnforcer>().Dispatch(this); }

void APopUpEnforcer::OnDestroy() { UnRegisterForcePopup(); }

}  // namespace UI::ForcedPopupSystem
