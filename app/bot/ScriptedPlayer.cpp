/*
 * Drives a whole run one frame at a time: Step picks the menu or the level by the application's
 * state, and the first helper that has something to do takes the frame. Level starts, ends,
 * pre-fails and continues arrive as signals instead, which set the flags and counters that the
 * frame steps read. A level's figures are differences: OnLevelStarted notes running totals and
 * CloseLevel subtracts them, then writes the line. The hand, HUD, popups, purchases and language
 * pick share one TouchPlayer, so the order in which they are asked decides who gets the finger.
 * CheckStall ends a run in which nothing changes any more.
 */
#include "app/bot/ScriptedPlayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/LevelRequests.h"
#include "app/bot/PopupAnswers.h"
#include "app/bot/RunSeeds.h"
#include "app/bot/RunningLevel.h"
#include "composition/ui/UIManager.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "economy/rewards/RewardManager.h"
#include "engine/input/TouchScreen.h"
#include "engine/log/Log.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/services/AdNetworkService.h"
#include "engine/time/Time.h"
#include "gameplay/level/sequential/SequentialLevelController.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "screens/menu/HomeCommon.h"
#include "ui/menuqueue/MenuProcessQueueManager.h"

namespace Game::Bot {

namespace {

using GameSystem::Enum::GameplayState;
using GameSystem::Managers::AppState;
using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using Choice = PopupAnswers::Choice;
using Vantor::Utils::Signals;

// Chance of a pinch zooming in before a find.
constexpr double kPinchRate = 0.1;
// A player's pause between gestures, and before pressing a popup's button.
constexpr double kRestSeconds = 0.3;
constexpr double kRestSpread = 0.6;
// Between looks at the home screen while the level's artwork is missing, and after a press.
constexpr double kPlayRetrySeconds = 1.0;

// One clock for level times, the play retry and the stall check, so that their times can be
// compared.
double Now() { return Engine::Time::UnscaledTimeAsDouble(); }

// Only the error and hint rates come from the command line; the other habits are the same in each
// run.
PlayStyle StyleOf(const BotOptions& options) {
    return PlayStyle{.errorRate = options.errorRate,
                     .hintRate = options.hintRate,
                     .pinchRate = kPinchRate,
                     .drawTargets = true,
                     .restSeconds = kRestSeconds,
                     .restSpread = kRestSpread};
}

}  // namespace

// Members are built in the order the header declares them, not the order written here: aim_ must
// come before touch_, touch_ before its users, and answers_ before popups_. The callbacks below
// capture this, so the object must stay at its address while they are subscribed; listeners_ is
// declared last and therefore destroyed first, while the state they touch still exists.
ScriptedPlayer::ScriptedPlayer(const BotOptions& options, int firstNumber)
    : options_(options),
      firstNumber_(firstNumber),
      touch_(aim_),
      hand_(touch_, aim_, RunSeeds::From(options.Seed()).player, StyleOf(options)),
      hud_(touch_),
      answers_(PopupAnswers::Rows({options.allowNotifications, options.rating})),
      popups_(touch_, answers_),
      purchases_(touch_, options.buys),
      idle_(options.idleLevel) {
    if (options.language) languagePick_.emplace(touch_, *options.language);
    listeners_.push_back(Signals::Get<GameSystem::Gameplay::GameplayStarted>().Subscribe(
        [this](const auto&) { OnLevelStarted(); }));
    listeners_.push_back(Signals::Get<GameSystem::Gameplay::GameplayFinished>().Subscribe(
        [this](bool success, const auto&) { OnLevelFinished(success); }));
    listeners_.push_back(Signals::Get<GameSystem::Gameplay::GameplayPreFailed>().Subscribe(
        [this](const auto&) { OnPreFailed(); }));
    // Counts rewarded and coin continues alike. The mistake count is read anew because a continue
    // can raise it: with 0 still noted, a rise to 3 and a drop to 2 before the next look would
    // pass for no mistake.
    listeners_.push_back(Signals::Get<GameSystem::Gameplay::GameplayContinued>().Subscribe([this](const auto&) {
        if (tally_) ++tally_->continues;
        mistakesLeft_ = RevovaZevuviSaveData::CurrentMistakeCount.Get();
        hand_.Reset();
    }));
    listeners_.push_back(Signals::Get<::Common::TutorialStepUpdated>().Subscribe([](const auto& step) {
        if (step != nullptr)
            Engine::Log::Info(fmt::format("Bot: tutorial step {} ({})", Engine::ToString(step->stepName),
                                          Engine::ToString(step->type)));
    }));
    listeners_.push_back(Signals::Get<::Common::TutorialCompleted>().Subscribe(
        [] { Engine::Log::Info("Bot: tutorial completed"); }));
}

// Opens the tally and clears what belongs to one level. The pre-fail counts as answered until
// OnPreFailed says otherwise.
void ScriptedPlayer::OnLevelStarted() {
    if (done_) return;
    auto* controller = RunningLevel::Controller();
    tally_.emplace();
    tally_->levelId = controller != nullptr ? controller->CurrentLevelID() : std::string();
    // A copy, since touch_ goes on counting through the whole run.
    countsAtStart_ = touch_.Done();
    // Starts at minus the running total, and CloseLevel adds the total at the end: 12 finds before
    // the level and 20 after it give -12 + 20 = 8. This needs a total that runs on through
    // hand_.Reset().
    tally_->finds = -hand_.TotalFinds();
    startedAt_ = Now();
    framesAtStart_ = Engine::Time::FrameCount();
    levelId_ = tally_->levelId;
    mistakesLeft_ = RevovaZevuviSaveData::CurrentMistakeCount.Get();
    preFailAnswered_ = true;
    doubleAsked_ = claimed_ = leftLevel_ = false;
    coinContinues_ = 0;
    hand_.Reset();
    hud_.Reset();
    watch_.Reset();
    idle_.OnLevelStarted(static_cast<int>(GameSystem::SaveSystem::GlobalSaveData::Level->Amount()),
                         GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig::TimedGameplayActive.Get());
    MarkProgress();
}

// Each pre-fail gets its own ad request and its own count of warnings. coinContinues_ is left
// alone, because its limit holds for the whole level.
void ScriptedPlayer::OnPreFailed() {
    preFailAnswered_ = false;
    rewardedAsked_ = false;
    letMeFails_ = 0;
    popupRead_.Reset();
    MarkProgress();
}

void ScriptedPlayer::OnLevelFinished(bool success) {
    CloseLevel(success ? LevelTally::Result::Won : LevelTally::Result::Failed);
}

// Without an open tally this does nothing, so a level closed by giving up gets no second line if
// its finish signal comes later.
void ScriptedPlayer::CloseLevel(LevelTally::Result result) {
    if (!tally_) return;
    // Takes in mistakes made since the last frame's look, before the ignored taps are worked out
    // from them.
    CountMistakes();
    LevelTally& tally = *tally_;
    const TouchPlayer::Counts& done = touch_.Done();
    tally.result = result;
    tally.finds += hand_.TotalFinds();
    tally.taps = done.taps - countsAtStart_.taps;
    // Empty taps that cost no mistake: 5 empty taps with 3 mistakes counted leave 2 ignored. The
    // floor at 0 covers mistakes that did not come from an empty tap.
    tally.mistakesIgnored = std::max(0, done.emptyTaps - countsAtStart_.emptyTaps - tally.mistakesCounted);
    tally.hints = done.hints - countsAtStart_.hints;
    tally.pans = done.pans - countsAtStart_.pans;
    tally.pinches = done.pinches - countsAtStart_.pinches;
    tally.events = watch_.Events();
    tally.seconds = Now() - startedAt_;
    tally.frames = Engine::Time::FrameCount() - framesAtStart_;
    // The number is taken before the count goes up: with firstNumber_ 3, the first level is
    // written as 3. Failed levels count as played too.
    Engine::Log::Info(tally.Line(firstNumber_ + levelsPlayed_++));
    tally_.reset();
    popupRead_.Reset();
    MarkProgress();
}

// Adds drops only: from 3 left to 1 adds 2, while a rise adds nothing and becomes the new mark to
// count from.
void ScriptedPlayer::CountMistakes() {
    if (!tally_) return;
    const int left = RevovaZevuviSaveData::CurrentMistakeCount.Get();
    if (left < mistakesLeft_) tally_->mistakesCounted += mistakesLeft_ - left;
    mistakesLeft_ = left;
}

void ScriptedPlayer::MarkProgress() { lastProgressAt_ = Now(); }

// Any change of application state, gameplay state or finds restarts the wait, as do the
// MarkProgress calls in the level signals' handlers.
void ScriptedPlayer::CheckStall() {
    const Situation situation{RunningLevel::App(), RunningLevel::State(), hand_.TotalFinds()};
    if (situation != lastSituation_) {
        lastSituation_ = situation;
        MarkProgress();
        return;
    }
    if (Now() - lastProgressAt_ < kStallSeconds) return;
    Engine::Log::Error(fmt::format("The scripted player is stuck (state {}, gameplay {}, finds {}) after {} of {} levels",
                                   Engine::ToString(situation.app), Engine::ToString(situation.gameplay),
                                   situation.finds, levelsPlayed_, options_.playLevels));
    // done_ stops Step; stalled_ tells the caller that the run did not end by itself.
    stalled_ = done_ = true;
}

// The order is the priority: language, purchases, popups, the reward run, the end of the run, and
// last the play button. Each stage that acts or has to wait returns, so the later ones do not
// press in the same frame.
void ScriptedPlayer::PlayMenu() {
    // The small slack keeps rounding in the clock from putting a due retry off by a frame. While
    // an earlier touch is still under way, nothing new is begun.
    if (Now() + 1e-9 < nextPlayAt_ || !Engine::TouchScreen::Idle()) return;
    // Once started, the pick owns the settings and languages popups it opens.
    if (languagePick_ && !languagePick_->Done() && (languagePick_->Started() || HomeSettled()) &&
        languagePick_->Step())
        return;
    // A purchase's popup it opened is its own; a popup over the home screen (a forced one) is answered or
    // closed.
    if (purchases_.Step(HomeSettled()) || popups_.Step()) return;
    // The reward run's blocker covers the home screen, not the popups above it (an opened chest's coins
    // wait for its claim): there a player waits for the coins to land.
    if (const auto* run = RunningLevel::RewardRun(); run != nullptr && run->HoldsInput()) return;
    // After the last level the player stays home until the won level's rewards and popups are through,
    // and a store purchase due is made.
    if (levelsPlayed_ >= options_.playLevels) {
        // Returns whether or not the run is done, so no further level is started during the wait.
        // MenuSettled is enough here, as a reward run that holds the input has already returned
        // above.
        if (MenuSettled() && !purchases_.WantsHome()) done_ = true;
        return;
    }
    // Missing artwork is no error here: the player looks again after the retry pause, and the
    // stall check limits the wait.
    if (!UI::Windows::MainMenu::HomeCommon::IsCurrentLevelContentReady()) {
        nextPlayAt_ = Now() + kPlayRetrySeconds;
        return;
    }
    const auto play = PopupAnswers::ButtonFor(Choice::Play);
    // Only a press that was taken starts the pause; a refused one is tried again next frame. The
    // pause keeps the button from being pressed again while the level is starting.
    if (play && RunningLevel::HomeTakesPlay(PopupAnswers::CurrentScreen()) && touch_.Press(*play))
        nextPlayAt_ = Now() + kPlayRetrySeconds;
}

// A popup on top changes the current screen's name, so it makes this false. A missing queue counts
// as empty, while entries still pending hold the menu unsettled even if the queue is not running.
bool ScriptedPlayer::MenuSettled() {
    const std::string screen = PopupAnswers::CurrentScreen();
    if (screen != "HomeWindow" && screen != "HomePanel") return false;
    const auto* queue = RunningLevel::MenuQueue();
    return queue == nullptr ||
           (queue->State() != UI::MenuProcessQueueSystem::MenuProcessQueueState::Running &&
            queue->PendingCount() == 0);
}

bool ScriptedPlayer::HomeSettled() {
    const auto* run = RunningLevel::RewardRun();
    return MenuSettled() && (run == nullptr || !run->HoldsInput());
}

// Presses below reset popupRead_, so the player pauses again before the next button. leftLevel_
// lets the redirect popup be closed once a level.
void ScriptedPlayer::AnswerLevelEnd() {
    if (!popupRead_.Done()) return;
    const std::string screen = PopupAnswers::CurrentScreen();
    if (screen == "FinishFailPopup") return AnswerFailPopup();
    if (screen == "LevelSuccessPopup") return AnswerSuccessPopup();
    if (screen == "FinishFailRedirectPopup" && !leftLevel_) {
        const auto close = PopupAnswers::ButtonFor(Choice::Close);
        if (close && touch_.Press(*close)) leftLevel_ = true;
    }
}

// Called each frame while the popup is up, it makes at most one press a call: home if shown, then
// the ad, the coin continue, and let-me-fail. The flags carry the progress from call to call.
void ScriptedPlayer::AnswerFailPopup() {
    using State = TouchPlayer::ButtonState;
    const auto stateOf = [](const std::optional<std::string>& path) {
        return path ? TouchPlayer::StateOf(*path) : State::Absent;
    };
    // Given up, the popup shows its way home.
    const auto home = PopupAnswers::ButtonFor(Choice::Home);
    // A home button that is present but not ready yet also ends the call here, so none of the
    // other buttons is tried once it shows.
    if (stateOf(home) != State::Absent) {
        if (leftLevel_ || !touch_.Press(*home)) return;
        leftLevel_ = preFailAnswered_ = true;
        popupRead_.Reset();
        // The last let-me-fail press gave the level up and passed no warning: 2 presses mean 1
        // warning. The floor covers a home button that showed without any press.
        Engine::Log::Info(fmt::format("Bot: {} pre-failed, gives up after {} warnings", levelId_,
                                      std::max(0, letMeFails_ - 1)));
        CloseLevel(LevelTally::Result::Failed);
        return;
    }
    // After a coin continue the popup may stay up for some frames; this keeps the player from
    // paying twice for one pre-fail.
    if (preFailAnswered_) return;
    // The continue for an ad first, once a pre-fail. Until its answer the popup's other continues wait;
    // watched, the popup closes and the level goes on.
    if (!rewardedAsked_) {
        const auto rewarded = PopupAnswers::ButtonFor(Choice::RewardedContinue);
        const State state = stateOf(rewarded);
        // Leaves rewardedAsked_ unset, so the offer is looked at again next frame instead of being
        // passed over.
        if (state == State::Waiting) return;
        // Set even when the button is absent or the press is refused, so that the call goes on to
        // the other ways out and later calls skip the ad.
        rewardedAsked_ = true;
        if (state == State::Ready && touch_.Press(*rewarded)) {
            popupRead_.Reset();
            Engine::Log::Info(fmt::format("Bot: {} pre-failed, asks for a rewarded continue", levelId_));
            return;
        }
    }
    // Gold equal to the price is enough: 250 covers 250. Once let-me-fail has been pressed,
    // letMeFails_ is above 0 and the player no longer turns back to buying.
    const int price = LevelRequests::ContinuePrice();
    const auto continueButton = PopupAnswers::ButtonFor(Choice::Continue);
    // Short of gold the continue opens the store: the player does not press it then.
    if (letMeFails_ == 0 && tally_ && coinContinues_ < options_.maxContinues &&
        stateOf(continueButton) == State::Ready &&
        GameSystem::SaveSystem::GlobalSaveData::Gold->Amount() >= price) {
        // A refused press leaves the pre-fail unanswered and the continue uncounted, so the next
        // call tries again.
        if (!touch_.Press(*continueButton)) return;
        preFailAnswered_ = true;
        popupRead_.Reset();
        ++coinContinues_;
        Engine::Log::Info(
            fmt::format("Bot: {} pre-failed, continue {} for {} gold", levelId_, coinContinues_, price));
        return;
    }
    // Each press passes a warning (a running win streak, the progress found) or, the last, gives the level
    // up; between them the button takes no tap.
    const auto letMeFail = PopupAnswers::ButtonFor(Choice::LetMeFail);
    // Only presses that were taken count, which keeps the number of warnings in the log line
    // right.
    if (letMeFail && touch_.Press(*letMeFail)) {
        ++letMeFails_;
        popupRead_.Reset();
    }
}

void ScriptedPlayer::AnswerSuccessPopup() {
    using State = TouchPlayer::ButtonState;
    // Both buttons take taps once the popup's entry has played, and again after an ad that was not watched.
    if (!doubleAsked_) {
        const auto doubleGold = PopupAnswers::ButtonFor(Choice::DoubleGold);
        const State state = doubleGold ? TouchPlayer::StateOf(*doubleGold) : State::Absent;
        // Waits without marking the offer as asked, or the claim would be pressed before the
        // doubled gold had its chance.
        if (state == State::Waiting) return;
        // One try a level: absent, refused or pressed, the next step is the claim, reached only if
        // the popup is still there.
        doubleAsked_ = true;
        if (state == State::Ready && touch_.Press(*doubleGold)) {
            popupRead_.Reset();
            return;
        }
    }
    if (claimed_) return;
    const auto claim = PopupAnswers::ButtonFor(Choice::Claim);
    if (claim && touch_.Press(*claim)) {
        claimed_ = leftLevel_ = true;
        popupRead_.Reset();
    }
}

// Ends the run at once, with the same flags as a stall, instead of letting kStallSeconds run out.
void ScriptedPlayer::EndOnBlockingPopup(const std::string& popup) {
    Engine::Log::Error(fmt::format("Bot: {} lets the game go no further; the run ends after {} of {} levels",
                                   popup, levelsPlayed_, options_.playLevels));
    stalled_ = done_ = true;
}

// The HUD is asked first, and the hand moves only when hud_.Step reports that it did nothing,
// since both use the same finger. While the idle rule says wait, only the HUD gets a turn.
void ScriptedPlayer::PlayInLevel() {
    switch (idle_.Check(RevovaZevuviSaveData::CurrentRemainingTime())) {
        case IdleRule::Hold::Play:
            if (!hud_.Step(false)) hand_.Step();
            return;
        case IdleRule::Hold::StartCountdown:
            if (!hud_.Step(true)) hand_.StartCountdown();
            return;
        case IdleRule::Hold::Wait: hud_.Step(true); return;
    }
}

void ScriptedPlayer::PlayLevel() {
    // Comes before the early return, so mistakes are still counted in frames that a purchase or
    // popup takes.
    CountMistakes();
    if (purchases_.Step(false) || popups_.Step()) return;
    switch (RunningLevel::State()) {
        case GameplayState::UserControl: PlayInLevel(); break;
        case GameplayState::PreFail:
        case GameplayState::FinishSuccess:
        case GameplayState::FinishFail:
            AnswerLevelEnd();
            break;
        // The intro runs before the player takes control.
        case GameplayState::Creating: hud_.Step(true); break;
        default: break;
    }
}

// Called once a frame. The ad check comes first and the blocking popup next, so neither the menu
// nor the level is played under them. The stall check runs during an ad too, so one that never
// closes still ends the run.
void ScriptedPlayer::Step() {
    if (done_) return;
    // A full-screen ad covers the game: a finger cannot reach it until the ad closes.
    if (Engine::AdNetworkService::Instance().IsShowing()) return CheckStall();
    if (const auto* screens = RunningLevel::Screens())
        if (const auto blocking = screens->BlockingPopup())
            return EndOnBlockingPopup(Engine::ToString(*blocking));
    switch (RunningLevel::App()) {
        case AppState::Menu: PlayMenu(); break;
        case AppState::Gameplay: PlayLevel(); break;
        // In other application states there is nothing to press, but the stall check below still
        // measures the wait.
        default: break;
    }
    CheckStall();
}

}  // namespace Game::Bot
