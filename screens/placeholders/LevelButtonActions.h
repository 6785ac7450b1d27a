#pragma once

#include <functional>

namespace UI::Placeholders {

// What the level buttons of the menu and the level-end popups send (the home screen's play, the success
// popup's next and home, the fail popups' continues, retry, give-up and home). The screens never start or
// leave a level themselves: each button only dispatches its request. The ads in front of some of them
// are the buttons' business (PlaceholderButtons); these are the requests once the ad is over.
class LevelButtonActions {
public:
    // Whether the current level can be played now: its downloadable artwork, when it has any, is loaded.
    static bool IsCurrentLevelContentReady();
    // The home screen's play: first moves past current levels whose artwork is broken, then starts the
    // current level (start, Start, Default); when its artwork is not loaded, forces the connection-lost
    // popup instead. False when the level was not requested.
    static bool Play();
    // The success popup's next level (start, Next, Default).
    static void Next();
    // A fail popup's retry (start, Retry, Default).
    static void Retry();
    // The current keep-playing tier's price in gold.
    static int ContinuePrice();
    // The fail popup's coin continue: pays the tier's price, closes the popup and continues
    // (continue_with_currency, Continue, Default). False, with nothing sent, when the gold does not cover it.
    static bool CoinContinue(const std::function<void()>& closePopup);
    // Whether the fail popup offers its continue for a rewarded ad: the day's allowance is not used up
    // and no continue was bought in this level yet.
    static bool IsRewardedContinueOffered();
    // The fail popup's continue once its rewarded ad was watched: closes the popup, continues
    // (continue_with_ad, Continue, Default) and uses one of the day's allowance.
    static void RewardedContinue(const std::function<void()>& closePopup);
    // GoToHome after a won (success, true) or a failed level (fail, false).
    static void HomeAfterSuccess();
    static void HomeAfterFail();
    // The fail popup's give-up: the level is wrapped up as failed (home follows as after a failure).
    static void GiveUp();
};

}  // namespace UI::Placeholders
