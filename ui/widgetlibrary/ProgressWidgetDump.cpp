/*
 * Registers one describer for each progress widget type with the interface dump. A describer reads
 * its widget through const getters and returns one short line, so dumping leaves the widget
 * unchanged. The two fill-based widgets share one text helper.
 */
#include "ui/widgetlibrary/ProgressWidgetDump.h"

#include <fmt/format.h>

#include <string>

#include "engine/math/MathUtil.h"
#include "engine/ui/UiDump.h"
#include "ui/widgetlibrary/GenericProgressBar.h"
#include "ui/widgetlibrary/StageProgressWidget.h"
#include "ui/widgetlibrary/StarProgressWidget.h"
#include "ui/widgetlibrary/UnlockProgressWidget.h"

namespace UI::Widgets {

namespace {

using Engine::UI::UiDump;

// A resting fill prints one number. The comparison is approximate, so a float remainder too small
// to show does not print as a move such as 0.80 -> 0.80.
std::string FillText(float fill, float target) {
    if (Engine::Math::Approximately(fill, target)) return fmt::format("fill {0:.2f}", fill);
    return fmt::format("fill {0:.2f} -> {1:.2f}", fill, target);
}

}  // namespace

void ProgressWidgetDump::Register() {
    UiDump::RegisterFor<GenericProgressBar>("GenericProgressBar", [](const GenericProgressBar& bar) {
        return fmt::format("ProgressBar({0})", FillText(bar.FillAmount(), bar.TargetFillAmount()));
    });
    UiDump::RegisterFor<UnlockProgressWidget>("UnlockProgressWidget", [](const UnlockProgressWidget& widget) {
        return fmt::format("UnlockProgress({0})", FillText(widget.FillAmount(), widget.TargetFillAmount()));
    });
    // The index counts from 0 and the text from 1: index 1 of 3 items reads "stage 2 of 3".
    UiDump::RegisterFor<StageProgressWidget>("StageProgressWidget", [](const StageProgressWidget& widget) {
        return fmt::format("StageProgress(stage {0} of {1}{2})", widget.ActiveItemIndex() + 1,
                           widget.TotalItemCount(), widget.IsStagePassAnimationActive() ? ", passing" : "");
    });
    UiDump::RegisterFor<StarProgressWidget>("StarProgressWidget", [](const StarProgressWidget& widget) {
        return fmt::format("StarProgress({0} of {1})", widget.FilledStarCount(), widget.starItems.size());
    });
}

}  // namespace UI::Widgets
