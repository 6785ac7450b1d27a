#pragma once

namespace Game::Bot {

// The buttons of the menus and popups that are not built yet, pressed as a player would: each sends
// what its screen sends. Used by the scripted player and by --drive.
class PopupPresses {
public:
    // The home screen's play button: starts the current level unless its downloadable artwork is not
    // loaded yet (false, with a line: the connection-lost popup would show).
    static bool Play();
    // The success popup's next-level button.
    static void Next();
    // The fail popups' retry.
    static void Retry();
    // The fail popup's coin continue: pays the current tier's price and continues; false (nothing
    // sent) when the gold does not cover it.
    static bool CoinContinue();
    // The fail popup's give-up button.
    static void GiveUp();
    // The home button of the popup on top: the success popup after a win, the fail popups after a
    // failure, else the in-level settings (which also finishes input).
    static void Home();

    // The current tier's price in gold.
    static int ContinuePrice();
};

}  // namespace Game::Bot
