#pragma once

namespace UI::Popups::LevelSuccess {

// The interface dump's short form of the success popup: `LevelSuccessPopup(gold 40, Counting, shown x57)`
// (the level's gold, where the showing stands, the gold label in sight).
class LevelSuccessPopupDump {
public:
    // Once per scene build (the engine reset clears the dump's describers).
    static void Register();
};

}  // namespace UI::Popups::LevelSuccess
