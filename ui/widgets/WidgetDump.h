#pragma once

namespace UI::Widgets {

// The interface dump's short forms of the small widgets whose state shows nowhere else:
// `StarRating(3)` (the rating, 0 for none) and `Notifier(playing)` or `Notifier(stopped)`.
class WidgetDump {
public:
    // Once per scene build (the engine reset clears the dump's describers).
    static void Register();
};

}  // namespace UI::Widgets
