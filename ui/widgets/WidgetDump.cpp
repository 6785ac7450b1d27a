#include "ui/widgets/WidgetDump.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/ui/UiDump.h"
#include "ui/widgets/NotifierWidget.h"
#include "ui/widgets/StarRatingWidget.h"

namespace UI::Widgets {

void WidgetDump::Register() {
    using Engine::Component;
    Engine::UI::UiDump::RegisterDescriber(
        "StarRatingWidget", [](const Component& component) -> std::optional<std::string> {
            const auto* widget = dynamic_cast<const StarRatingWidget*>(&component);
            if (widget == nullptr) return std::nullopt;
            return fmt::format("StarRating({0})", widget->CurrentIndex() + 1);
        });
    Engine::UI::UiDump::RegisterDescriber(
        "NotifierWidget", [](const Component& component) -> std::optional<std::string> {
            const auto* widget = dynamic_cast<const NotifierWidget*>(&component);
            if (widget == nullptr) return std::nullopt;
            return fmt::format("Notifier({0})", widget->IsPlaying() ? "playing" : "stopped");
        });
}

}  // namespace UI::Widgets
