/*
 * Answers once a frame whether the hand plays, waits or makes the touch that starts the countdown.
 * OnLevelStarted arms the rule, the countdown signal keeps countdownRunning_ current between
 * frames, and Check weighs both against the seconds left. Reaching the mark disarms the rule until
 * another OnLevelStarted arms it.
 */
#include "app/bot/IdleRule.h"

#include <fmt/format.h>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "engine/log/Log.h"

namespace Game::Bot {

IdleRule::IdleRule(std::optional<int> idleLevel)
    : idleLevel_(idleLevel),
      countdownListener_(Vantor::Utils::Signals::Get<GameSystem::Gameplay::TimeStateChanged>().Subscribe(
          [this](bool running) { countdownRunning_ = running; })) {}

void IdleRule::OnLevelStarted(int levelNumber, bool timed) {
    // The number is recorded even for an untimed start, so that start already uses up the level's
    // first attempt.
    const bool firstAttempt = levelsStarted_.insert(levelNumber).second;
    // An empty idleLevel_ equals no number, so without the option the rule is never armed.
    idling_ = timed && firstAttempt && idleLevel_ == levelNumber;
    // The countdown of the new level has not started yet, whatever the last one did.
    countdownRunning_ = false;
    if (idling_) Engine::Log::Info(fmt::format("Bot: level {} left untouched until {:.0f} s are left", levelNumber,
                                               kPlayFromSecondsLeft));
}

IdleRule::Hold IdleRule::Check(float remainingSeconds) {
    if (!idling_) return Hold::Play;
    if (remainingSeconds <= kPlayFromSecondsLeft) {
        idling_ = false;
        Engine::Log::Info(fmt::format("Bot: {:.2f} s left, the player takes the level on", remainingSeconds));
        return Hold::Play;
    }
    return countdownRunning_ ? Hold::Wait : Hold::StartCountdown;
}

}  // namespace Game::Bot
