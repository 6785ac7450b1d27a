/*
 * Presses the intro panel and two widgets once each per Reset, after a reading time. Step is meant
 * to be called repeatedly: true means a panel or widget claims the turn, even if nothing was
 * pressed yet.
 */
#include "app/bot/HudPresses.h"

#include "app/bot/RunningLevel.h"
#include "app/bot/TouchPlayer.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "engine/time/Time.h"
#include "gameplay/tutorial/TutorialPanelController.h"

namespace Game::Bot {

namespace {

using GameSystem::InputSystem::InputState;

constexpr const char* kIntroBackground = "IntroPanel/Background";
constexpr const char* kRocketWidget = "RocketWidget";
constexpr const char* kFinderWidget = "FinderWidget";

double Now() { return Engine::Time::UnscaledTimeAsDouble(); }

}  // namespace

// The callback captures this, so the object must stay at its address while subscribed.
HudPresses::HudPresses(TouchPlayer& touch)
    : touch_(touch),
      inputListener_(Vantor::Utils::Signals::Get<::Common::InputStateChanged>().Subscribe(
          [this](InputState state) { inputState_ = state; })) {}

void HudPresses::Reset() {
    introPressed_ = rocketPressed_ = finderPressed_ = false;
    reading_ = nullptr;
}

bool HudPresses::PressAfterRead(const char* path, bool& pressed) {
    if (pressed || !TouchPlayer::Pressable(path)) return false;
    // Compares addresses, not text, which works because Step passes the same constants each time.
    if (reading_ != path) {
        reading_ = path;
        readingSince_ = Now();
    }
    // The 1e-9 absorbs rounding in the subtraction.
    if (Now() - readingSince_ + 1e-9 < kReadSeconds || !touch_.Ready()) return true;
    // A failed press keeps the reading time, so the next call tries again at once.
    if (touch_.Press(path)) {
        pressed = true;
        reading_ = nullptr;
    }
    return true;
}

bool HudPresses::Step(bool idling) {
    // An adaptive tutorial's panel (the first-level tutorial's steps are the hand's): read, then tapped.
    auto* panel = RunningLevel::TutorialPanel();
    if (RunningLevel::TutorialStep() == nullptr && panel != nullptr && panel->IsInfoPanelClickable()) {
        if (touch_.Ready()) touch_.PressInfoPanel();
        return true;
    }
    if (PressAfterRead(kIntroBackground, introPressed_)) return true;
    if (idling || inputState_ != InputState::Started) return false;
    // The finder waits while the rocket claims the turn.
    return PressAfterRead(kRocketWidget, rocketPressed_) || PressAfterRead(kFinderWidget, finderPressed_);
}

}  // namespace Game::Bot
