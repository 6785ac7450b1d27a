/*
 * Turns the scripted player's decisions into touch gestures and interface presses, and paces them.
 * A caller polls Ready before each action, since the gesture methods themselves don't check it.
 * Gestures go to TouchScreen, presses go through UiDriver or the tutorial panel, and both clear
 * resting_ so that the next Ready poll on an idle screen starts a new rest. MapAim picks the
 * points on the map, while a pan count kept between calls decides when to stop panning and zoom
 * out instead.
 */
#include "app/bot/TouchPlayer.h"

#include <algorithm>
#include <string>

#include "app/bot/MapAim.h"
#include "app/bot/RunningLevel.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/input/TouchScreen.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/tutorial/TutorialPanelController.h"
#include "ui/buttons/CustomButton.h"

namespace Game::Bot {

namespace {

using Engine::TouchScreen;
using Engine::Vector2;

// Frames of finger movement of a pinch: a little longer than a pan.
constexpr int kPinchFrames = 16;
constexpr float kPinchStartDistance = 240.0f;
// A nudge goes this many times the pan threshold, quickly.
constexpr float kNudgePanThresholds = 3.0f;
constexpr int kNudgeFrames = 6;

double Now() { return Engine::Time::UnscaledTimeAsDouble(); }

}  // namespace

// The rest is timed from the first poll that finds the screen idle, not from when the gesture was
// queued. That poll consumes rest_, so with no rest requested it returns true at once.
bool TouchPlayer::Ready() {
    if (!TouchScreen::Idle()) return false;
    if (!resting_) {
        resting_ = true;
        readyAt_ = Now() + rest_;
        rest_ = 0.0;
    }
    // The small tolerance keeps floating-point rounding from costing one more frame.
    return Now() + 1e-9 >= readyAt_;
}

void TouchPlayer::RestAfter(double seconds) {
    // The longer of two pending requests wins; they don't add up: 0.5 then 0.2 rests 0.5 s.
    rest_ = std::max(rest_, seconds);
    resting_ = false;
}

TouchPlayer::Aim TouchPlayer::TapOrBringIntoView(const Engine::Transform& target) {
    const auto screen = MapAim::ScreenPoint(target.Position());
    if (!screen) return Aim::OffScreen;
    const bool mayPan = pansAtTarget_ < kMaxPansPerTarget;
    if (const auto point = aim_.TapPointOn(target, mayPan)) {
        Tap(*point);
        return Aim::Tapped;
    }
    // A target already in the free area gains nothing from a pan, so it falls through to Covered.
    if (mayPan && !aim_.IsFree(*screen)) {
        const auto [from, to] = aim_.PanTowardsMiddle(*screen);
        Pan(from, to);
        ++pansAtTarget_;
        return Aim::Panned;
    }
    if (!mayPan && !MapAim::OnScreen(*screen)) {
        // Clearing the count gives the target a new set of pans at the wider zoom.
        pansAtTarget_ = 0;
        Pinch(aim_.Middle(), -kPinchStartDistance * 0.5f);
        return Aim::ZoomedOut;
    }
    return Aim::Covered;
}

bool TouchPlayer::TapIfOnScreen(const Engine::Transform& target) {
    const auto point = aim_.TapPointOn(target, false);
    if (!point) return false;
    Tap(*point);
    return true;
}

void TouchPlayer::Tap(Vector2 screen) {
    TouchScreen::Tap(screen);
    ++counts_.taps;
    pansAtTarget_ = 0;
    resting_ = false;
}

void TouchPlayer::TapEmptySpot(Vector2 screen) {
    Tap(screen);
    ++counts_.emptyTaps;
}

void TouchPlayer::Pan(Vector2 from, Vector2 to, int moveFrames) {
    TouchScreen::Drag(from, to, moveFrames);
    ++counts_.pans;
    resting_ = false;
}

void TouchPlayer::Nudge() {
    // The threshold scales with dpi to give pixels: 0.1 at 160 dpi makes a 48-pixel drag.
    const float threshold = GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig::PanThreshold.Get() *
                            Engine::Platform::EffectiveDpi() * kNudgePanThresholds;
    const Vector2 from = aim_.Middle();
    Pan(from, {from.x, from.y + threshold}, kNudgeFrames);
}

void TouchPlayer::Pinch(Vector2 centre, float spread) {
    // The fingers are never closer than 240 pixels: a spread of -120 goes from 360 to 240, and
    // +120 from 240 to 360.
    const float from = spread >= 0.0f ? kPinchStartDistance : kPinchStartDistance - spread;
    TouchScreen::Pinch(centre, from, from + spread, kPinchFrames);
    ++counts_.pinches;
    resting_ = false;
}

TouchPlayer::ButtonState TouchPlayer::StateOf(std::string_view path) {
    const Engine::UI::UiDriverResult found = Engine::UI::UiDriver::Find(path);
    if (!found || !found.object->ActiveInHierarchy()) return ButtonState::Absent;
    // A tap reaches a button that is not interactable, and does nothing.
    const auto* button = found.object->GetComponent<UI::Buttons::CustomButton>();
    if (button != nullptr && !button->IsInteractable()) return ButtonState::Waiting;
    return Engine::UI::UiDriver::CheckClickable(path) ? ButtonState::Ready : ButtonState::Waiting;
}

bool TouchPlayer::Press(std::string_view path) {
    // A refused press returns before resting_ is touched, so retrying each frame doesn't restart
    // the rest.
    if (StateOf(path) != ButtonState::Ready || !Engine::UI::UiDriver::Click(path)) return false;
    Engine::Log::Info("Bot: taps " + std::string(path));
    resting_ = false;
    return true;
}

bool TouchPlayer::PressHint() {
    if (!Press("HintWidget")) return false;
    ++counts_.hints;
    return true;
}

bool TouchPlayer::PressInfoPanel() {
    auto* panel = RunningLevel::TutorialPanel();
    resting_ = false;
    return panel != nullptr && panel->PressInfoPanel();
}

}  // namespace Game::Bot
