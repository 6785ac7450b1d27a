#pragma once

namespace UI::Widgets {

// The interface dump's short forms of the widget library's controls: `GenericButton("claim", Pressed)`,
// `RewardedButton("watch", Disabled)`, `GenericToggle(on, Normal)`, `ImageToggle(off, Selected)`,
// `NoThanksButton(fading)`, `UpgradeButton(off)` (the shine is the engine's `Shine(0.25)`).
class WidgetLibraryDump {
public:
    // Once per scene build (the engine reset clears the dump's describers).
    static void Register();
};

}  // namespace UI::Widgets
