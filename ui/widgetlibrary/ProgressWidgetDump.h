#pragma once

namespace UI::Widgets {

// The interface dump's short forms of the progress widgets: `ProgressBar(fill 0.45 -> 0.80)` (the target
// while a timed fill moves), `UnlockProgress(fill 0.45)`, `StageProgress(stage 2 of 3, passing)`,
// `StarProgress(2 of 3)`.
class ProgressWidgetDump {
public:
    // Once per scene build (the engine reset clears the dump's describers).
    static void Register();
};

}  // namespace UI::Widgets
