#include "app/bot/ScriptedPlayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/bot/PopupPresses.h"
#include "app/bot/RunSeeds.h"
#include "app/bot/RunningLevel.h"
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
#include "screens/placeholders/LevelButtonActions.h"
#include "ui/menuqueue/MenuProcessQueueManager.h"

namespace Game::Bot {

namespace {

using GameSystem::Enum::GameplayState;
using GameSystem::Managers::AppState;
using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using Press = PopupPresses::Press;
using UI::Placeholders::LevelButtonActions;
using Vantor::Utils::Signals;

// Chance of a pinch zooming in before a find.
constexpr double kPinchRate = 0.1;
// A player's pause between gestures, and before pressing a popup's button.
constexpr double kRestSeconds = 0.3;
constexpr double kRestSpread = 0.6;
constexpr double kPopupReadSeconds = 1.0;
// How long a player waits on a popup's button that takes no tap (an ad's answer) before trying the next.
constexpr double kAnswerPatienceSeconds = 5.0;
// Between looks at the home screen while the level's artwork is missing, and after a press.
constexpr double kPlayRetrySeconds = 1.0;

double Now() { return Engine::Time::UnscaledTimeAsDouble(); }

// A booster popup's answers, in the order a player tries them: the ad first, and the next one when the
// popup is still open after it (the ad closed early, the gold short). A button the popup does not show
// (no ad to watch) is passed over.
std::vector<Press> AnswersOf(const std::string& popup) {
    if (popup == "RewardClaimPopup") return {Press::Collect, Press::Claim};
    if (popup == "BuyBoosterPopup") return {Press::WatchAd, Press::Buy, Press::Close};
    if (popup == "OpeningChestPopup") return {Press::Open, Press::Claim};
    return {};
}

PlayStyle StyleOf(const BotOptions& options) {
    return PlayStyle{.errorRate = options.errorRate,
                     .hintRate = options.hintRate,
                     .pinchRate = kPinchRate,
                     .drawTargets = true,
                     .restSeconds = kRestSeconds,
                     .restSpread = kRestSpread};
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(const BotOptions& options, int firstNumber)
    : options_(options),
      firstNumber_(firstNumber),
      touch_(aim_),
      hand_(touch_, aim_, RunSeeds::From(options.Seed()).player, StyleOf(options)),
      hud_(touch_),
      idle_(options.idleLevel) {
    listeners_.push_back(Signals::Get<GameSystem::Gameplay::GameplayStarted>().Subscribe(
        [this](const auto&) { OnLevelStarted(); }));
    listeners_.push_back(Signals::Get<GameSystem::Gameplay::GameplayFinished>().Subscribe(
        [this](bool success, const auto&) { OnLevelFinished(success); }));
    listeners_.push_back(Signals::Get<GameSystem::Gameplay::GameplayPreFailed>().Subscribe(
        [this](const auto&) { OnPreFailed(); }));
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

void ScriptedPlayer::OnLevelStarted() {
    if (done_) return;
    auto* controller = RunningLevel::Controller();
    tally_.emplace();
    tally_->levelId = controller != nullptr ? controller->CurrentLevelID() : std::string();
    countsAtStart_ = touch_.Done();
    tally_->finds = -hand_.TotalFinds();
    startedAt_ = Now();
    framesAtStart_ = Engine::Time::FrameCount();
    mistakesLeft_ = RevovaZevuviSaveData::CurrentMistakeCount.Get();
    preFailAnswered_ = true;
    homePressed_ = false;
    coinContinues_ = 0;
    hand_.Reset();
    hud_.Reset();
    watch_.Reset();
    idle_.OnLevelStarted(static_cast<int>(GameSystem::SaveSystem::GlobalSaveData::Level->Amount()),
                         GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig::TimedGameplayActive.Get());
    MarkProgress();
}

void ScriptedPlayer::OnPreFailed() {
    preFailAnswered_ = false;
    rewardedAsked_ = false;
    popupShownAt_.reset();
    MarkProgress();
}

void ScriptedPlayer::OnLevelFinished(bool success) {
    CloseLevel(success ? LevelTally::Result::Won : LevelTally::Result::Failed);
}

void ScriptedPlayer::CloseLevel(LevelTally::Result result) {
    if (!tally_) return;
    CountMistakes();
    LevelTally& tally = *tally_;
    const TouchPlayer::Counts& done = touch_.Done();
    tally.result = result;
    tally.finds += hand_.TotalFinds();
    tally.taps = done.taps - countsAtStart_.taps;
    tally.mistakesIgnored = std::max(0, done.emptyTaps - countsAtStart_.emptyTaps - tally.mistakesCounted);
    tally.hints = done.hints - countsAtStart_.hints;
    tally.pans = done.pans - countsAtStart_.pans;
    tally.pinches = done.pinches - countsAtStart_.pinches;
    tally.events = watch_.Events();
    tally.seconds = Now() - startedAt_;
    tally.frames = Engine::Time::FrameCount() - framesAtStart_;
    Engine::Log::Info(tally.Line(firstNumber_ + levelsPlayed_++));
    tally_.reset();
    popupShownAt_.reset();
    MarkProgress();
}

void ScriptedPlayer::CountMistakes() {
    if (!tally_) return;
    const int left = RevovaZevuviSaveData::CurrentMistakeCount.Get();
    if (left < mistakesLeft_) tally_->mistakesCounted += mistakesLeft_ - left;
    mistakesLeft_ = left;
}

void ScriptedPlayer::MarkProgress() { lastProgressAt_ = Now(); }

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
    stalled_ = done_ = true;
}

bool ScriptedPlayer::PopupReady() {
    if (!Engine::TouchScreen::Idle()) return false;
    if (!popupShownAt_) popupShownAt_ = Now();
    return Now() - *popupShownAt_ + 1e-9 >= kPopupReadSeconds;
}

void ScriptedPlayer::PlayMenu() {
    if (Now() + 1e-9 < nextPlayAt_ || !Engine::TouchScreen::Idle()) return;
    // A popup over the home screen (a forced one) is read, then closed.
    if (AnswerBoosterPopup()) return;
    if (const auto close = PopupPresses::CloseButtonOfCurrentPopup()) {
        if (PopupReady() && touch_.Press(*close)) popupShownAt_.reset();
        return;
    }
    // The reward run's blocker covers the home screen, not the popups above it (an opened chest's coins
    // wait for its claim): there a player waits for the coins to land.
    if (const auto* run = RunningLevel::RewardRun(); run != nullptr && run->HoldsInput()) return;
    // After the last level the player stays home until the won level's rewards and popups are through.
    if (levelsPlayed_ >= options_.playLevels) {
        if (MenuSettled()) done_ = true;
        return;
    }
    if (!LevelButtonActions::IsCurrentLevelContentReady()) {
        nextPlayAt_ = Now() + kPlayRetrySeconds;
        return;
    }
    const auto play = PopupPresses::ButtonFor(Press::Play);
    if (play && touch_.Press(*play)) nextPlayAt_ = Now() + kPlayRetrySeconds;
}

bool ScriptedPlayer::MenuSettled() {
    if (PopupPresses::CurrentWindow() != "HomeWindow") return false;
    const auto* queue = RunningLevel::MenuQueue();
    return queue == nullptr ||
           (queue->State() != UI::MenuProcessQueueSystem::MenuProcessQueueState::Running &&
            queue->PendingCount() == 0);
}

void ScriptedPlayer::AnswerPreFail() {
    if (!PopupReady()) return;
    const auto home = PopupPresses::ButtonFor(Press::Home);
    if (!home) return;  // the fail popup is not on top yet
    const std::string levelId = tally_ ? tally_->levelId : std::string("none");
    // The continue for an ad first, once a pre-fail. Until its answer the popup's buttons take no tap, so
    // the presses below wait for it; watched, the popup closes and the level goes on.
    if (!rewardedAsked_) {
        const auto rewarded = PopupPresses::ButtonFor(Press::RewardedContinue);
        const TouchPlayer::ButtonState state =
            rewarded ? TouchPlayer::StateOf(*rewarded) : TouchPlayer::ButtonState::Absent;
        if (state == TouchPlayer::ButtonState::Waiting) return;
        rewardedAsked_ = true;
        if (state == TouchPlayer::ButtonState::Ready && touch_.Press(*rewarded)) {
            popupShownAt_.reset();
            Engine::Log::Info(fmt::format("Bot: {} pre-failed, asks for a rewarded continue", levelId));
            return;
        }
    }
    const int price = LevelButtonActions::ContinuePrice();
    const auto continueButton = PopupPresses::ButtonFor(Press::Continue);
    if (tally_ && coinContinues_ < options_.maxContinues && continueButton &&
        GameSystem::SaveSystem::GlobalSaveData::Gold->Amount() >= price) {
        if (!touch_.Press(*continueButton)) return;
        preFailAnswered_ = true;
        popupShownAt_.reset();
        ++coinContinues_;
        Engine::Log::Info(
            fmt::format("Bot: {} pre-failed, continue {} for {} gold", levelId, coinContinues_, price));
        return;
    }
    // The home button gives up: the level is wrapped up as failed and the player goes home.
    if (!touch_.Press(*home)) return;
    preFailAnswered_ = true;
    popupShownAt_.reset();
    Engine::Log::Info(fmt::format("Bot: {} pre-failed, gives up", levelId));
    CloseLevel(LevelTally::Result::Failed);
}

void ScriptedPlayer::PressHome() {
    if (homePressed_ || !PopupReady()) return;
    const auto home = PopupPresses::ButtonFor(Press::Home);
    if (!home || !touch_.Press(*home)) return;
    popupShownAt_.reset();
    homePressed_ = true;
}

bool ScriptedPlayer::StillWaiting(double patienceSeconds) {
    if (!answerWaitingSince_) answerWaitingSince_ = Now();
    return Now() - *answerWaitingSince_ + 1e-9 < patienceSeconds;
}

bool ScriptedPlayer::AnswerBoosterPopup() {
    const std::string popup = PopupPresses::CurrentWindow();
    if (popup != answeredPopup_) {
        answeredPopup_ = popup;
        popupAnswers_ = AnswersOf(popup);
        nextAnswer_ = 0;
        answerWaitingSince_.reset();
    }
    if (popupAnswers_.empty()) return false;
    if (!PopupReady()) return true;
    // Past the last answer the popup is the game's to close, unless it opens again (the next chest): its
    // first button, shown only after its animation, shows once more.
    if (nextAnswer_ >= popupAnswers_.size()) {
        const Press first = popupAnswers_.front();
        const auto again = PopupPresses::WaitsWhileHidden(first) ? PopupPresses::ButtonFor(first) : std::nullopt;
        if (!again || TouchPlayer::StateOf(*again) != TouchPlayer::ButtonState::Ready) return true;
        nextAnswer_ = 0;
        answerWaitingSince_.reset();
    }
    const auto button = PopupPresses::ButtonFor(popupAnswers_[nextAnswer_]);
    if (!button) return true;
    const TouchPlayer::ButtonState state = TouchPlayer::StateOf(*button);
    if (state == TouchPlayer::ButtonState::Absent && PopupPresses::WaitsWhileHidden(popupAnswers_[nextAnswer_])) {
        if (StillWaiting(PopupPresses::kHiddenButtonPatienceSeconds)) return true;
        Engine::Log::Error(fmt::format("Bot: {} did not show within {} s", *button,
                                       PopupPresses::kHiddenButtonPatienceSeconds));
    }
    if (state == TouchPlayer::ButtonState::Waiting) {
        if (StillWaiting(kAnswerPatienceSeconds)) return true;
    }
    if (state != TouchPlayer::ButtonState::Ready || touch_.Press(*button)) {
        ++nextAnswer_;
        answerWaitingSince_.reset();
        if (state == TouchPlayer::ButtonState::Ready) popupShownAt_.reset();
    }
    return true;
}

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
    CountMistakes();
    if (AnswerBoosterPopup()) return;
    switch (RunningLevel::State()) {
        case GameplayState::UserControl: PlayInLevel(); break;
        case GameplayState::PreFail:
            if (!preFailAnswered_) AnswerPreFail();
            break;
        case GameplayState::FinishSuccess:
        case GameplayState::FinishFail: PressHome(); break;
        // The intro runs before the player takes control.
        case GameplayState::Creating: hud_.Step(true); break;
        default: break;
    }
}

void ScriptedPlayer::Step() {
    if (done_) return;
    // A full-screen ad covers the game: a finger cannot reach it until the ad closes.
    if (Engine::AdNetworkService::Instance().IsShowing()) return CheckStall();
    switch (RunningLevel::App()) {
        case AppState::Menu: PlayMenu(); break;
        case AppState::Gameplay: PlayLevel(); break;
        default: break;
    }
    CheckStall();
}

}  // namespace Game::Bot
