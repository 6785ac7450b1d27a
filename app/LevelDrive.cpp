/*
 * Plays a queue of drive actions against the running game, one step per call. Step() hands the
 * front action to the Run method for its kind, and that method returns false to be called again or
 * true when the action is over, whether it worked or logged an error. Progress within an action
 * lives in a few shared flags, a counter and one deadline, which Step() clears before the next
 * action. Taps go either straight through UiDriver or through touch_ and hand_, while
 * LevelRequests stands in where no button can be pressed. Summary() reports the level and save
 * state in one line.
 */
#include "app/LevelDrive.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/LevelRequests.h"
#include "app/bot/PopupAnswers.h"
#include "app/bot/RunningLevel.h"
#include "core/data/gameplay/GameplayState.h"
#include "core/save/GlobalSaveData.h"
#include "engine/input/TouchScreen.h"
#include "engine/log/Log.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiDump.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/level/sequential/SequentialLevelController.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/TutorialPanelController.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialType.h"
#include "screens/menu/HomeCommon.h"
#include "screens/popups/levelend/LevelSuccessRemoteConfig.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameHelper.h"

namespace Game {

namespace {

using Bot::PopupAnswers;
using Bot::RunningLevel;
using GameSystem::Managers::AppState;
using Choice = PopupAnswers::Choice;
using GameSystem::Enum::GameplayState;
using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using GameSystem::SaveSystem::GlobalSaveData;
using Kind = DriveAction::Kind;

// A drive plays steadily: no drawn extras, the unfound objects in level order.
constexpr Bot::PlayStyle kDriveStyle{.restSeconds = 0.2};

// Unscaled time keeps the waits running at real speed when the game slows or stops its own clock.
// Deadlines are compared with 1e-9 s of slack, so a moment that rounding puts a hair short still
// counts: with a deadline of 10.5, a reading of 10.4999999995 has reached it.
double Now() { return Engine::Time::UnscaledTimeAsDouble(); }

// The level's settings button, and the settings popup's way home.
constexpr std::string_view kLevelSettingsButton = "GameplayWindow/SettingsButton";
constexpr std::string_view kSettingsHomeButton = "SettingsPopup/HomeButton";

// Logs the error itself, so a caller that gets false just ends its action.
bool LevelOnScreen(const DriveAction& action) {
    if (RunningLevel::Map() != nullptr) return true;
    Engine::Log::Error(fmt::format("Drive '{}': no level is on screen", action.text));
    return false;
}

// An adaptive tutorial over the map holds its taps: it is read, then its panel tapped away.
bool AdaptiveTutorialInTheWay(Bot::TouchPlayer& touch) {
    // While a regular tutorial step is running, the panel is not treated as an obstacle. Otherwise
    // true tells the caller to try again on a later step, including the step on which the panel
    // was pressed.
    auto* panel = RunningLevel::TutorialPanel();
    if (panel == nullptr || RunningLevel::TutorialStep() != nullptr ||
        panel->CurrentAdaptiveType() == GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialType::None)
        return false;
    if (panel->IsInfoPanelClickable() && touch.Ready()) touch.PressInfoPanel();
    return true;
}

// PreFail already counts as out of play, although a continue may still be on offer. It does not
// check that a level is up; callers that need a map ask LevelOnScreen first.
bool LevelInPlay() {
    const GameplayState state = RunningLevel::State();
    return state != GameplayState::PreFail && state != GameplayState::FinishFail && state != GameplayState::FinishSuccess;
}

void LogContinueNotCovered(const DriveAction& action) {
    Engine::Log::Error(fmt::format("Drive '{}': the gold ({}) does not cover the continue ({})", action.text,
                                   GlobalSaveData::Gold->Amount(), LevelRequests::ContinuePrice()));
}

void LogNoLongerInPlay(const DriveAction& action) {
    Engine::Log::Error(fmt::format("Drive '{}': the level is no longer in play ({})", action.text,
                                   Engine::ToString(RunningLevel::State())));
}

// Home is the fallback, so a new kind sent through RunLevelEndPress needs its own case here or it
// will look for the home button.
Choice ChoiceOf(Kind kind) {
    switch (kind) {
        case Kind::Next: return Choice::Next;
        case Kind::Retry: return Choice::Retry;
        case Kind::Continue: return Choice::Continue;
        default: return Choice::Home;
    }
}

// The drive's own tap on a button, outside the action's press.
bool Tap(const std::string& button) {
    return static_cast<bool>(Engine::UI::UiDriver::Click(button));
}

}  // namespace

// Members are initialised in the order the class declares them, so aim_ has to come before touch_,
// and both before hand_.
LevelDrive::LevelDrive(std::vector<DriveAction> actions)
    : actions_(std::move(actions)), touch_(aim_), hand_(touch_, aim_, 0, kDriveStyle) {}

// Meant to be called repeatedly, as one action usually spans several calls. After the last action,
// or once killed, it does nothing. The "done" line also follows an action that ended in an error,
// so it marks the end of the action, not its success.
void LevelDrive::Step() {
    if (IsDone() || killed_) return;
    const DriveAction& action = actions_[next_];
    if (!RunStep(action)) return;
    Engine::Log::Info(fmt::format("Drive: {} done", action.text));
    ++next_;
    remaining_ = 0;
    waitEndsAt_.reset();
    // These fields are shared by all kinds, so each must start clear. A leftover pressed_ would
    // make the next click wait for the touch screen to go idle and then finish without having
    // tapped anything.
    gestureQueued_ = pressed_ = sent_ = letMeFailTapped_ = viaSettings_ = settingsOpen_ = false;
}

bool LevelDrive::RunStep(const DriveAction& action) {
    switch (action.kind) {
        case Kind::Start: return RunStart(action);
        case Kind::Next:
        case Kind::Retry:
        case Kind::Continue: return RunLevelEndPress(action);
        case Kind::Touch: return RunTouch();
        case Kind::Home: return RunHome(action);
        case Kind::Click: return RunClick(action);
        case Kind::Tap: return RunTap(action);
        case Kind::Open: return RunOpen(action);
        case Kind::Dump: Engine::Log::Info("Interface:\n" + Engine::UI::UiDump::Dump()); return true;
        // Step() still logs this action as done; from the next call on, killed_ stops it before
        // any action that remains.
        case Kind::Kill: killed_ = true; return true;
        case Kind::Wait:
            // The end is set on the first call only, so later calls do not push it back: a 2 s
            // wait first seen at 10.0 ends at 12.0. A wait of 0 s ends on its first call.
            if (!waitEndsAt_) waitEndsAt_ = Now() + action.seconds;
            return Now() + 1e-9 >= *waitEndsAt_;
        case Kind::Find:
        case Kind::FindAll: return RunFind(action);
        case Kind::Mistake: return RunMistake(action);
        case Kind::Fail:
            return RunFail(action);
        case Kind::Swipe:
            return RunSwipe(action);
    }
    return true;
}

// Makes the tap without looking at the button's state first. On success pressed_ is set and reason
// is left untouched; on failure reason holds the driver's error.
bool LevelDrive::TryClick(const std::string& button, std::string& reason) {
    const Engine::UI::UiDriverResult result = Engine::UI::UiDriver::Click(button);
    if (!result) {
        reason = result.error;
        return false;
    }
    pressed_ = true;
    return true;
}

// Taps only a button that is Ready. Otherwise it asks the driver why, and if the driver sees
// nothing in the way, the button itself must be what refuses.
bool LevelDrive::TryPress(const std::string& button, std::string& reason) {
    if (Bot::TouchPlayer::StateOf(button) == Bot::TouchPlayer::ButtonState::Ready)
        return TryClick(button, reason);
    const Engine::UI::UiDriverResult clickable = Engine::UI::UiDriver::CheckClickable(button);
    reason = clickable ? "it is not interactable" : clickable.error;
    return false;
}

// Works in two phases that share waitEndsAt_: first the wait for the content and the play button,
// then, once pressed_ is set, the wait for the level to appear. Setting pressed_ must go together
// with a new deadline, because the second phase reads it without checking.
bool LevelDrive::RunStart(const DriveAction& action) {
    if (pressed_) {
        // The home screen's close animation plays before the level comes.
        if (RunningLevel::Map() != nullptr) return true;
        if (Now() + 1e-9 < *waitEndsAt_) return false;
        Engine::Log::Error(fmt::format("Drive '{}': no level came on screen within {} s of the press",
                                       action.text, kHomeWaitSeconds));
        return true;
    }
    if (!waitEndsAt_) waitEndsAt_ = Now() + kContentWaitSeconds;
    // Taken before the attempt below, so even the step that passes the deadline gets one last try
    // before the error.
    const bool late = Now() + 1e-9 >= *waitEndsAt_;
    std::string reason = "the level's artwork did not arrive";
    if (UI::Windows::MainMenu::HomeCommon::IsCurrentLevelContentReady()) {
        // Without the home screen (in a level) the request goes as the button would send it.
        if (RunningLevel::App() != AppState::Menu) {
            // From here the action ends with the request and does not wait for a map, unlike the
            // press from the home screen.
            LevelRequests::Play();
            return true;
        }
        if (const auto button = PopupAnswers::ButtonFor(Choice::Play)) {
            // The home screen hides its play button while the first level's tutorial is pending (the level
            // was left before its end): the request goes as the button would send it.
            const bool hidden =
                GameSystem::RevovaZevuvi::TutorialSystem::TutorialManager::TutorialAvailable() &&
                Bot::TouchPlayer::StateOf(*button) == Bot::TouchPlayer::ButtonState::Absent;
            // When hidden, the request replaces the tap, and the condition below skips TryPress
            // and goes straight to the second phase.
            if (hidden) LevelRequests::Play();
            if (!hidden && !RunningLevel::HomeTakesPlay(PopupAnswers::CurrentScreen()))
                reason = "the home screen's play button is not back yet";
            else if (hidden || TryPress(*button, reason)) {
                // TryPress has set this already; it is needed for the hidden case, where no tap
                // was made.
                pressed_ = true;
                waitEndsAt_ = Now() + kHomeWaitSeconds;
                return false;
            }
        } else {
            reason = fmt::format("the home screen is not on top ({})", PopupAnswers::CurrentWindow());
        }
    }
    if (!late) return false;
    Engine::Log::Error(fmt::format("Drive '{}': {} within {} s", action.text, reason, kContentWaitSeconds));
    return true;
}

// Presses the level-end button if there is one, and otherwise sends the matching request. A true
// result with pressed_ still false means that no tap was made: the action ended in an error or was
// answered by a request.
bool LevelDrive::RunLevelEndPress(const DriveAction& action) {
    // The action ends only when the tap has played out, so the next one does not start on top of
    // it.
    if (pressed_) return Engine::TouchScreen::Idle();
    if (action.kind == Kind::Next &&
        !UI::Popups::LevelSuccess::LevelSuccessRemoteConfig::IsNextLevelButtonActive) {
        Engine::Log::Error(fmt::format(
            "Drive '{}': the next-level button is off (IsNextLevelButtonActive false)", action.text));
        return true;
    }
    if (!waitEndsAt_) waitEndsAt_ = Now() + kButtonWaitSeconds;
    const bool late = Now() + 1e-9 >= *waitEndsAt_;
    const Choice choice = ChoiceOf(action.kind);
    if (const auto button = PopupAnswers::ButtonFor(choice)) {
        // Gold equal to the price is enough: 900 against a price of 900 goes on to the press, 899
        // ends with the error.
        if (choice == Choice::Continue && GlobalSaveData::Gold->Amount() < LevelRequests::ContinuePrice()) {
            LogContinueNotCovered(action);
            return true;
        }
        if (LettingTheLevelFail(*button)) {
            // The deadline moves along while the fail popup is being worked through, so the button
            // gets its full wait afterwards.
            waitEndsAt_ = Now() + kButtonWaitSeconds;
            return false;
        }
        return PressWithin(action, *button);
    }
    // At a level's end its popup is still to open.
    if (!LevelInPlay() && !late) return false;
    switch (action.kind) {
        case Kind::Next:
            LevelRequests::Next();
            break;
        case Kind::Retry:
            LevelRequests::Retry();
            break;
        case Kind::Continue:
            if (!LevelRequests::CoinContinue()) LogContinueNotCovered(action);
            break;
        // Without a level-end popup, home goes through the level's settings.
        default:
            viaSettings_ = true;
            pressed_ = false;
            // The next step enters RunSettingsHome through viaSettings_, and the settings button
            // must get a full wait of its own rather than the rest of this one.
            waitEndsAt_.reset();
            return false;
    }
    return true;
}

// Returns true while the caller should hold back: the "let me fail" tap is still in progress, its
// button is not ready yet, or it has just been tried. False lets the caller press its own button.
bool LevelDrive::LettingTheLevelFail(const std::string& button) {
    if (letMeFailTapped_) {
        if (!Engine::TouchScreen::Idle()) return true;
        letMeFailTapped_ = false;
    }
    // Home and retry show once the fail popup has given the level up, after its warnings.
    if (Bot::TouchPlayer::StateOf(button) != Bot::TouchPlayer::ButtonState::Absent) return false;
    const auto letMeFail = PopupAnswers::ButtonFor(Choice::LetMeFail);
    if (!letMeFail) return false;
    switch (Bot::TouchPlayer::StateOf(*letMeFail)) {
        case Bot::TouchPlayer::ButtonState::Absent:
            return false;
        case Bot::TouchPlayer::ButtonState::Waiting:
            return true;
        case Bot::TouchPlayer::ButtonState::Ready:
            letMeFailTapped_ = Tap(*letMeFail);
            if (letMeFailTapped_) Engine::Log::Info("Drive: taps " + *letMeFail);
            return true;
    }
    return false;
}

// Two presses share one set of fields: the settings button first, then the popup's home button.
// After the first tap ends, settingsOpen_ switches the target and the press state is cleared;
// after the second, pressed_ stays set so RunHome knows a press was made.
bool LevelDrive::RunSettingsHome(const DriveAction& action) {
    const std::string button(settingsOpen_ ? kSettingsHomeButton : kLevelSettingsButton);
    if (pressed_) {
        if (!Engine::TouchScreen::Idle()) return false;
        if (settingsOpen_) return true;
        settingsOpen_ = true;
        pressed_ = false;
        waitEndsAt_.reset();
        return false;
    }
    return PressWithin(action, button);
}

// True means giving up, never success. A tap that worked returns false with pressed_ set, and the
// caller sees that on its next step. The tap is tried before the deadline is checked, so a late
// step still gets one attempt.
bool LevelDrive::PressWithin(const DriveAction& action, const std::string& button) {
    if (!waitEndsAt_) waitEndsAt_ = Now() + kButtonWaitSeconds;
    std::string reason;
    if (TryPress(button, reason) || Now() + 1e-9 < *waitEndsAt_) return false;
    Engine::Log::Error(fmt::format("Drive '{}': {} took no tap within {} s: {}", action.text, button,
                                   kButtonWaitSeconds, reason));
    return true;
}

bool LevelDrive::RunHome(const DriveAction& action) {
    if (!sent_) {
        if (!(viaSettings_ ? RunSettingsHome(action) : RunLevelEndPress(action))) return false;
        // No press made: its error line is the step's one.
        if (!pressed_) return true;
        // From here waitEndsAt_ times the level leaving the screen instead of the button.
        sent_ = true;
        waitEndsAt_ = Now() + kHomeWaitSeconds;
    }
    if (RunningLevel::Map() == nullptr) return true;
    if (Now() + 1e-9 < *waitEndsAt_) return false;
    Engine::Log::Error(fmt::format("Drive '{}': the level did not leave the screen within {} s", action.text,
                                   kHomeWaitSeconds));
    return true;
}

// Tries once, with no wait for the button to appear; a refusal ends the action with its reason.
bool LevelDrive::RunClick(const DriveAction& action) {
    if (pressed_) return Engine::TouchScreen::Idle();
    std::string reason;
    if (TryClick(action.target, reason)) return false;
    Engine::Log::Error(fmt::format("Drive '{}': {}", action.text, reason));
    return true;
}

bool LevelDrive::RunTap(const DriveAction& action) {
    if (pressed_) return Engine::TouchScreen::Idle();
    const Engine::UI::UiDriverResult result = Engine::UI::UiDriver::ClickAt(action.point);
    if (!result) {
        Engine::Log::Error(fmt::format("Drive '{}': {}", action.text, result.error));
        return true;
    }
    pressed_ = true;
    return false;
}

bool LevelDrive::RunOpen(const DriveAction& action) {
    using Vantor::UIFramework::ScreenKind;
    auto* frame = Vantor::UIFramework::UIFrameHelper::CurrentFrame();
    ScreenKind kind = ScreenKind::Window;
    std::string refusal;
    // The checks run in order and stop at the first refusal, so OpenWindow is reached only for a
    // registered window. The action takes a single step either way.
    if (frame == nullptr)
        refusal = "there is no interface frame";
    else if (!frame->IsScreenRegistered(action.target, kind))
        refusal = fmt::format("no screen has the id {}", action.target);
    else if (kind != ScreenKind::Window)
        refusal = fmt::format("{} is a panel, not a window", action.target);
    else if (!frame->OpenWindow(action.target))
        refusal = fmt::format("{} did not open", action.target);
    if (!refusal.empty()) Engine::Log::Error(fmt::format("Drive '{}': {}", action.text, refusal));
    return true;
}

bool LevelDrive::RunFind(const DriveAction& action) {
    if (!LevelOnScreen(action)) return true;
    if (AdaptiveTutorialInTheWay(touch_)) return false;
    // Zero marks the first step of the action, since Step() clears the counter between actions. It
    // is filled after the tutorial check, so reading a tutorial does not use up finds.
    if (remaining_ == 0) {
        remaining_ = action.count;
        hand_.Reset();
    }
    const bool all = action.kind == Kind::FindAll;
    switch (hand_.Step()) {
        // With a count of 3, finds bring the counter to 2, 1 and 0, and the third ends the action.
        // That return comes before the check for play below, so a last find that also wins the
        // level is not logged as an error. FindAll skips the countdown and runs until nothing is
        // left.
        case Bot::LevelHand::Progress::Found: return !all && --remaining_ == 0;
        case Bot::LevelHand::Progress::NothingLeft:
            if (!all) Engine::Log::Error(fmt::format("Drive '{}': no object is left to find", action.text));
            return true;
        case Bot::LevelHand::Progress::Busy: break;
    }
    if (LevelInPlay()) return false;
    LogNoLongerInPlay(action);
    return true;
}

bool LevelDrive::RunMistake(const DriveAction& action) {
    if (!LevelOnScreen(action)) return true;
    if (AdaptiveTutorialInTheWay(touch_)) return false;
    // A lost level's popup covers the map: no spot is left to tap.
    if (!LevelInPlay()) {
        LogNoLongerInPlay(action);
        return true;
    }
    if (remaining_ == 0) {
        remaining_ = action.count;
        // Apart from the gesture before too: a pan or pinch holds back the next mistake.
        touch_.RestAfter(kMistakeSpacingSeconds);
    }
    // No tap was made on this step, so the count stays as it is.
    if (!hand_.TapEmptySpot()) return false;
    touch_.RestAfter(kMistakeSpacingSeconds);
    return --remaining_ == 0;
}

// The sent_ branch has to come first: leaving play is an error before the request but the goal
// after it.
bool LevelDrive::RunFail(const DriveAction& action) {
    // Sent: done once the level has left play (its end's popup opens then).
    if (sent_) {
        if (!LevelInPlay()) return true;
        if (Now() + 1e-9 < *waitEndsAt_) return false;
        Engine::Log::Error(fmt::format("Drive '{}': the level was still in play {} s after the request",
                                       action.text, kHomeWaitSeconds));
        return true;
    }
    if (!LevelOnScreen(action)) return true;
    if (!LevelInPlay()) {
        LogNoLongerInPlay(action);
        return true;
    }
    LevelRequests::Fail();
    sent_ = true;
    waitEndsAt_ = Now() + kHomeWaitSeconds;
    return false;
}

// Drags sideways from the middle of the screen. At 1080 by 1920 with dx -300 it runs from (540,
// 960) to (240, 960).
bool LevelDrive::RunSwipe(const DriveAction& action) {
    if (pressed_) return Engine::TouchScreen::Idle();
    const Engine::Vector2 middle{static_cast<float>(Engine::Camera::PixelWidth()) * 0.5f,
                                 static_cast<float>(Engine::Camera::PixelHeight()) * 0.5f};
    const Engine::Vector2 way{action.dx, 0.0f};
    // The floor keeps a frame time of zero from dividing the line below by zero.
    const double frameSeconds = std::max(1e-4, static_cast<double>(Engine::Time::UnscaledDeltaTime()));
    // The length in frames is judged from the current frame alone. A ratio of 18.4 gives 18
    // frames; a frame more than twice as long as the swipe rounds to 0 and is raised to 1.
    const int frames = std::max(1, static_cast<int>(std::lround(kSwipeSeconds / frameSeconds)));
    const Engine::UI::UiDriverResult result = Engine::UI::UiDriver::Drag(middle, middle + way, frames);
    if (!result) {
        Engine::Log::Error(fmt::format("Drive '{}': {}", action.text, result.error));
        return true;
    }
    pressed_ = true;
    return false;
}

bool LevelDrive::RunTouch() {
    // Ready is waited for twice: before the nudge, so it does not cut into an earlier gesture, and
    // after it, so the action ends when the nudge is over.
    if (gestureQueued_) return touch_.Ready();
    if (!touch_.Ready()) return false;
    touch_.Nudge();
    gestureQueued_ = true;
    return false;
}

// Can be called without a level: each link from the controller to the level data is checked for
// null before the next is used.
std::string LevelDrive::Summary(size_t actionCount) {
    const auto* controller = RunningLevel::Controller();
    const std::string levelId = GlobalSaveData::LastSequentialLevelId().value_or("none");
    const auto properties = controller != nullptr ? controller->GetLevelProperties() : nullptr;
    const auto levelData = properties != nullptr ? properties->LevelData() : nullptr;
    // Left empty without level data, so the line reads "found 4" instead of "found 4 of 12".
    const std::string total = levelData != nullptr ? fmt::format(" of {}", levelData->levelObjects.size()) : "";
    return fmt::format(
        "Drive done: {} actions; level {} (session {}), level status {}, gameplay state {}, finish status {}, found {}{}, "
        "time left {:.1f} s, mistakes left {}, gold {}, level {}",
        actionCount, levelId, RevovaZevuviSaveData::CurrentLevelSessionId.Get(),
        controller != nullptr ? Engine::ToString(controller->CurrentLevelStatus()) : std::string("none"),
        Engine::ToString(RunningLevel::State()), Engine::ToString(GlobalSaveData::CurrentLevelFinishStatus()),
        RevovaZevuviSaveData::GetSelectedItemCount(), total, RevovaZevuviSaveData::CurrentRemainingTime(),
        RevovaZevuviSaveData::CurrentMistakeCount.Get(), GlobalSaveData::Gold->Amount(), GlobalSaveData::Level->Amount());
}

}  // namespace Game
