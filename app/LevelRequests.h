#pragma once

namespace Game {

// The level requests a drive sends itself where no screen's button is there to send them: a start from
// inside a level, a level-end choice once its popup is not there and the debug options' lost level (that
// screen is not built). Each only dispatches its request.
class LevelRequests {
public:
    // Moves past current levels whose artwork is broken, then starts the current level (start, Start,
    // Default).
    static void Play();
    // The next level (start, Next, Default) and a retry (start, Retry, Default).
    static void Next();
    static void Retry();
    // The current keep-playing tier's price in gold.
    static int ContinuePrice();
    // Pays the tier's price and continues (continue_with_currency, Continue, Default); false, with
    // nothing sent, when the gold does not cover it.
    static bool CoinContinue();
    // Loses the running level as the debug options do (fail, not a success).
    static void Fail();
};

}  // namespace Game
