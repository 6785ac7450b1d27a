#pragma once

namespace UI::Popups::LevelFail {

// The interface dump's short forms of the level-fail popups:
//   FinishFailPopup(Offer, price 250, rewarded shown)  (its step, the continue's price, the ad button)
//   FinishFailRedirectPopup(ways out free)              (or "taken" once a way out was pressed)
//   FinishFailOutOfLivesPopup(price 500, RefillButton)  (the refill price, the refill button shown)
class LevelFailDump {
public:
    // Once per scene build (the engine reset clears the dump's describers).
    static void Register();
};

}  // namespace UI::Popups::LevelFail
