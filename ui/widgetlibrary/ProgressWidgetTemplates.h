#pragma once

#include <string_view>

namespace UI::Widgets {

// The widget library's progress samples as templates: screens instantiate them by these names, and the
// stage row makes its further knobs and bars from the knob and bar templates.
class ProgressWidgetTemplates {
public:
    static constexpr std::string_view GenericProgressBarName = "GenericProgressBar";
    static constexpr std::string_view UnlockProgressWidgetName = "UnlockProgressWidget";
    static constexpr std::string_view StageProgressWidgetName = "StageProgressWidget";
    static constexpr std::string_view StageKnobName = "StageProgressWidgetKnob";
    static constexpr std::string_view StageFillBarName = "StageProgressWidgetFillBar";
    static constexpr std::string_view StarProgressWidgetName = "StarProgressWidget";

    // Once per scene build (the engine reset clears templates).
    static void Register();
};

}  // namespace UI::Widgets
