#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/bot/BotOptions.h"
#include "app/bot/HudPresses.h"
#include "app/bot/IdleRule.h"
#include "app/bot/LanguagePick.h"
#include "app/bot/LevelHand.h"
#include "app/bot/LevelTally.h"
#include "app/bot/LevelWatch.h"
#include "app/bot/MapAim.h"
#include "app/bot/PopupAnswerer.h"
#include "app/bot/PurchasePresses.h"
#include "app/bot/ReadTimer.h"
#include "app/bot/TouchPlayer.h"
#include "core/data/gameplay/GameplayState.h"
#include "core/managers/AppState.h"
#include "engine/events/Subscription.h"

namespace Game::Bot {

// Plays --play-levels levels as a player would, tapping the screens' buttons by name: the home screen's
// play button once the level's artwork is there, every level by touch (the tutorial on the first) and
// through its interface (HudPresses). At a pre-fail it takes the fail popup's rewarded continue when it
// offers one, else (or when the ad was not watched) its coin continue while continues are left and the
// gold covers it, else presses let-me-fail through the warnings until the home button shows, and goes
// home. After a win it doubles the gold for an ad, then claims it while the popup stays (the ad not
// watched); a redirect popup it closes. The run is done once the player is back home, the reward run
// lets go of the input, the menu's queue has run dry and no popup is left over the home screen. Every
// other popup (the lives, buy, reward claim and chest popups, a forced one) is answered from its
// declared buttons (PopupAnswerer); one that blocks the game ends the run with an error line. The
// purchases of --buy are made where a player finds them (PurchasePresses), a store one before the run
// ends at home.
// With --language, the first time the home screen has settled it picks the language in the settings
// (LanguagePick) before anything else. --idle-level holds the hand off one level (IdleRule). Writes a line
// per level as it ends, with what the game did in it (LevelWatch).
//
// Made before the boot scene loads, so that it hears the first level start; Step runs once a frame
// from the first settled frame.
class ScriptedPlayer {
public:
    // Game seconds without a level starting or ending, a find or a state change after which the
    // player gives up on the run with an error line.
    static constexpr double kStallSeconds = 600.0;

    // Plays options.playLevels levels; their lines are numbered from firstNumber (a later day of --days
    // goes on from the earlier days' count).
    explicit ScriptedPlayer(const BotOptions& options, int firstNumber = 1);

    void Step();
    // Every level has been played and the menu has settled after the last, or the player stalled.
    bool IsDone() const { return done_; }
    bool Stalled() const { return stalled_; }
    int LevelsPlayed() const { return levelsPlayed_; }
    const PurchasePresses& Purchases() const { return purchases_; }

private:
    void OnLevelStarted();
    void OnLevelFinished(bool success);
    // Writes the open level's line.
    void CloseLevel(LevelTally::Result result);
    void OnPreFailed();
    void CountMistakes();
    void PlayMenu();
    // The home screen on top with nothing queued or running for the menu.
    static bool MenuSettled();
    // That, and the reward run's input let go.
    static bool HomeSettled();
    void PlayLevel();
    // The map and the HUD under the idle rule.
    void PlayInLevel();
    // The level-end popup on top, by its screen.
    void AnswerLevelEnd();
    // The fail popup: the rewarded continue once when offered; then the coin continue while allowed and
    // paid for, else let-me-fail until the home button shows, then home (giving up).
    void AnswerFailPopup();
    // The success popup: the doubled gold for an ad once, then the claim while the popup stays.
    void AnswerSuccessPopup();
    // A popup that nothing on lets the game go on.
    void EndOnBlockingPopup(const std::string& popup);
    void MarkProgress();
    void CheckStall();

    BotOptions options_;
    int firstNumber_ = 1;
    MapAim aim_;
    TouchPlayer touch_;
    LevelHand hand_;
    HudPresses hud_;
    // The popups' answers with the command line's choices (the permission, the rating).
    std::vector<PopupAnswers::Row> answers_;
    PopupAnswerer popups_;
    PurchasePresses purchases_;
    IdleRule idle_;
    std::optional<LanguagePick> languagePick_;
    LevelWatch watch_;
    std::optional<LevelTally> tally_;
    // The counts and time when the open level started.
    TouchPlayer::Counts countsAtStart_;
    double startedAt_ = 0.0;
    int framesAtStart_ = 0;
    int mistakesLeft_ = 0;
    std::string levelId_;
    bool preFailAnswered_ = true;
    // The rewarded continue was pressed (or found not offered) at this pre-fail.
    bool rewardedAsked_ = false;
    // Let-me-fail presses at this pre-fail: the warnings passed, and the last one that gave up.
    int letMeFails_ = 0;
    // Coin continues bought in the open level, against --max-continues.
    int coinContinues_ = 0;
    // The level-end popups' presses of the open level.
    bool doubleAsked_ = false;
    bool claimed_ = false;
    bool leftLevel_ = false;
    // A pause before a popup's button, as a player reading it.
    ReadTimer popupRead_{PopupAnswerer::kReadSeconds};
    double nextPlayAt_ = 0.0;
    double lastProgressAt_ = 0.0;
    // What the stall check compares from frame to frame.
    struct Situation {
        GameSystem::Managers::AppState app = GameSystem::Managers::AppState::None;
        GameSystem::Enum::GameplayState gameplay = GameSystem::Enum::GameplayState::None;
        int finds = 0;
        bool operator==(const Situation&) const = default;
    };
    Situation lastSituation_;
    int levelsPlayed_ = 0;  // their lines are logged, not kept: a long run holds no more memory
    bool done_ = false;
    bool stalled_ = false;
    std::vector<Engine::Subscription> listeners_;
};

}  // namespace Game::Bot
