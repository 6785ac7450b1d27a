/*
 * Registers the dump's describers for the star rating and notifier widgets; each turns the live
 * widget into one short text when a dump is made.
 */
#include "ui/widgets/WidgetDump.h"

#include <fmt/format.h>

#include <string>

#include "engine/ui/UiDump.h"
#include "ui/widgets/NotifierWidget.h"
#include "ui/widgets/StarRatingWidget.h"

namespace UI::Widgets {

void WidgetDump::Register() {
    Engine::UI::UiDump::RegisterFor<StarRatingWidget>("StarRatingWidget", [](const StarRatingWidget& widget) {
        // The index counts from zero and is -1 without a rating, so adding one turns index 2 into
        // 3 and no rating into 0.
        return fmt::format("StarRating({0})", widget.CurrentIndex() + 1);
    });
    Engine::UI::UiDump::RegisterFor<NotifierWidget>("NotifierWidget", [](const NotifierWidget& widget) {
        return fmt::format("Notifier({0})", widget.IsPlaying() ? "playing" : "stopped");
    });
}

}  // namespace UI::Widgets
