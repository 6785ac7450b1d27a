/*
 * Measures a pause in unscaled time; a touch makes Done answer false but leaves a started clock
 * running.
 */
#include "app/bot/ReadTimer.h"

#include "engine/input/TouchScreen.h"
#include "engine/time/Time.h"

namespace Game::Bot {

bool ReadTimer::Done() {
    if (!Engine::TouchScreen::Idle()) return false;
    const double now = Engine::Time::UnscaledTimeAsDouble();
    if (!startedAt_) startedAt_ = now;
    return now - *startedAt_ + 1e-9 >= seconds_;
}

}  // namespace Game::Bot
