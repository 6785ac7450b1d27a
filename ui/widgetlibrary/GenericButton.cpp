/*
 * Sends the clicks of all these buttons into one shared event and leaves the press scaling to
 * PressScale, fed by state changes and frame time. Awake has to run first: it captures the
 * transform's scale state and hooks up the click.
 */
#include "ui/widgetlibrary/GenericButton.h"

#include "engine/core/Resettables.h"
#include "engine/time/Time.h"

namespace UI::Widgets {

namespace {

// Built on first use, so a caller in another static initialiser still gets a constructed event.
Engine::Event<const std::string&>& Clicked() {
    static Engine::Event<const std::string&> clicked;
    return clicked;
}

const bool registeredReset =
    Engine::Resettables::Register("UI.Widgets.GenericButton", [] { Clicked().Clear(); });

}  // namespace

Engine::Event<const std::string&>& GenericButton::OnGenericButtonClicked() {
    return Clicked();
}

void GenericButton::Awake() {
    Button::Awake();
    pressScale_.Capture(*GetTransform());
    OnClick().Add(this, &GenericButton::ReportClick);
}

void GenericButton::ReportClick() {
    Clicked().Invoke(buttonId);
}

void GenericButton::DoStateTransition(Engine::UI::SelectionState state, bool instant) {
    pressScale_.OnState(*GetTransform(), state, pressScaleFactor, instant);
}

void GenericButton::UpdateScaleFactor(float scaleFactor) {
    pressScale_.Apply(*GetTransform(), scaleFactor);
}

void GenericButton::Update() {
    pressScale_.Step(*GetTransform(), scaleLerpTime, Engine::Time::DeltaTime());
}

}  // namespace UI::Widgets
