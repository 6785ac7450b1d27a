#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "ui/widgetlibrary/PressScale.h"

namespace UI::Widgets {

// A toolkit button that shrinks while pressed (eased, not the toolkit's sprite or colour look) and
// reports every click with its id to the listeners of all generic buttons.
class GenericButton : public Engine::UI::Button {
public:
    static constexpr float kPressScaleFactor = 0.92f;
    static constexpr float kScaleLerpTime = 20.0f;

    float pressScaleFactor = kPressScaleFactor;
    // Per second.
    float scaleLerpTime = kScaleLerpTime;
    std::string buttonId;

    // Shared by every generic button; its listeners are cleared by the engine reset.
    static Engine::Event<const std::string&>& OnGenericButtonClicked();

    void UpdateScaleFactor(float scaleFactor);
    float CurrentScaleFactor() const { return pressScale_.Current(); }

protected:
    void Awake() override;
    void Update() override;
    void DoStateTransition(Engine::UI::SelectionState state, bool instant) override;

private:
    void ReportClick();

    PressScale pressScale_;
};

}  // namespace UI::Widgets
