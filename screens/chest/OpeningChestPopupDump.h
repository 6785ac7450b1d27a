#pragma once

namespace UI::Popups::Chest {

// The interface dump's short form of the chest-opening popup: `OpeningChestPopup(Level, Idle, slots 3,
// claimed no)` (its chest type, the chest's timeline, the opened slots, whether it was claimed).
class OpeningChestPopupDump {
public:
    // Once per scene build (the engine reset clears the dump's describers).
    static void Register();
};

}  // namespace UI::Popups::Chest
