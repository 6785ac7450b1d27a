/*
 * Plays a level as a state machine advanced by Step, which makes at most one gesture a call and
 * then rests. Signals feed it between frames: finds are queued in newFinds_, a hint replaces the
 * target, and the input state gates the taps on the map. Step reports queued finds first, then
 * follows a tutorial step if one is running, and otherwise goes to PlayFind. There a target is
 * chosen, its extras are played over successive gestures, and only then is it tapped. The target,
 * the covered set and the extras last until the next find or Reset.
 */
#include "app/bot/LevelHand.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/bot/MapAim.h"
#include "app/bot/RunningLevel.h"
#include "app/bot/TouchPlayer.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/map/MapController.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/MapSignals.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/TutorialUtils.h"
#include "gameplay/tutorial/TutorialZoomContainer.h"

namespace Game::Bot {

namespace {

using GameSystem::InputSystem::InputState;
using GameSystem::RevovaZevuvi::MapSystem::SelectableItem;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepData;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepType;
using Vantor::Utils::Signals;

// Fingers drawn apart by this many pixels zoom in by several units even at the slowest zoom speed.
constexpr float kZoomInSpread = 480.0f;
constexpr double kHintRestSeconds = 0.8;
// A camera this close to its smallest size cannot zoom in any further.
constexpr float kZoomStepTolerance = 0.05f;
// After the touch that should start the countdown: time for it to answer.
constexpr double kCountdownAnswerSeconds = 1.0;

}  // namespace

LevelHand::LevelHand(TouchPlayer& touch, const MapAim& aim, int32_t seed, PlayStyle style)
    : touch_(touch),
      aim_(aim),
      random_(seed),
      style_(style),
      findListener_(Signals::Get<GameSystem::Gameplay::NonSelectedItemSelected>().Subscribe(
          [this](SelectableItem*, bool) {
              // Finds are counted here and reported by Step one a call, so three finds from a
              // single booster give Found on three successive calls.
              ++newFinds_;
              ++totalFinds_;
          })),
      hintListener_(Signals::Get<GameSystem::Gameplay::HintRequested>().Subscribe([this](SelectableItem* item) {
          // The camera goes to the hinted object: it becomes the target.
          if (item != nullptr) targetId_ = item->Data().ID();
      })),
      inputListener_(Signals::Get<::Common::InputStateChanged>().Subscribe(
          [this](InputState state) { inputState_ = state; })) {}

// totalFinds_ and inputState_ are kept: the total runs over the hand's whole life, and the input
// state changes only when a signal arrives.
void LevelHand::Reset() {
    targetId_.clear();
    covered_.clear();
    extrasDrawn_ = pendingWrongTap_ = pendingHint_ = pendingPinch_ = false;
    newFinds_ = 0;
}

// A chance of 0 or less returns before the generator is asked, so it takes no number from the
// sequence.
bool LevelHand::Draw(double chance) { return chance > 0.0 && random_.NextDouble() < chance; }

void LevelHand::Rest() {
    touch_.RestAfter(style_.restSeconds + (style_.restSpread > 0.0 ? random_.NextDouble() * style_.restSpread : 0.0));
}

LevelHand::Progress LevelHand::Step() {
    // This comes before the checks below so that the level's last find is still reported as Found,
    // even when the map is gone or nothing is left unfound. Any find drops the target, also one
    // that was not aimed at, and the next target draws new extras.
    if (newFinds_ > 0) {
        --newFinds_;
        targetId_.clear();
        covered_.clear();
        extrasDrawn_ = false;
        return Progress::Found;
    }
    if (RunningLevel::Map() == nullptr) return Progress::Busy;
    if (RunningLevel::UnfoundObjects().empty()) return Progress::NothingLeft;
    // Nothing below runs while the touch player is busy or resting, which is what spaces the
    // gestures out.
    if (!touch_.Ready()) return Progress::Busy;
    if (const auto step = RunningLevel::TutorialStep()) return PlayTutorialStep(*step);
    return PlayFind();
}

LevelHand::Progress LevelHand::PlayTutorialStep(const TutorialStepData& step) {
    using GameSystem::RevovaZevuvi::TutorialSystem::TutorialUtils;
    switch (step.type) {
        case TutorialStepType::SelectItem: {
            // Only the step's target counts; the camera brings it into view (no pans in the tutorial).
            const auto id = TutorialUtils::GetTargetItemId(&step);
            SelectableItem* target = id ? RunningLevel::Map()->GetSelectableItem(*id) : nullptr;
            // The rest follows only a tap that was made. While the target is still off screen the
            // step is simply tried again on the next frame.
            if (target != nullptr && inputState_ == InputState::Started && touch_.TapIfOnScreen(*target->GetTransform()))
                Rest();
            return Progress::Busy;
        }
        case TutorialStepType::Zoom: {
            const auto* container = RunningLevel::TutorialZoomContainer();
            // A pinch made before the container takes input would be lost, so the hand waits for
            // it.
            if (container == nullptr || !container->IsInputEnabled()) return Progress::Busy;
            touch_.Pinch(aim_.Middle(), kZoomInSpread);
            Rest();
            return Progress::Busy;
        }
        case TutorialStepType::ShowHint:
            if (touch_.PressHint()) touch_.RestAfter(kHintRestSeconds);
            return Progress::Busy;
        case TutorialStepType::LevelTime:
        case TutorialStepType::ZoomSelect:
            if (touch_.PressInfoPanel()) Rest();
            return Progress::Busy;
    }
    return Progress::Busy;
}

void LevelHand::DrawExtras() {
    if (extrasDrawn_) return;
    // Set before drawing, so that the later gestures for the same target play what is still
    // pending instead of drawing again.
    extrasDrawn_ = true;
    // Each chance is drawn every time, so that one rate never shifts the draws of another.
    pendingWrongTap_ = Draw(style_.errorRate);
    pendingHint_ = Draw(style_.hintRate);
    pendingPinch_ = Draw(style_.pinchRate);
}

bool LevelHand::PlayExtra() {
    DrawExtras();
    // The flag is cleared before the attempt, so an extra that cannot be made is dropped, not
    // retried, and the next one gets its turn in the same call. With a wrong tap and a hint both
    // pending, one call taps the empty spot, the next ready one presses the hint, and the one
    // after goes for the target.
    if (std::exchange(pendingWrongTap_, false) && TapEmptySpot()) return true;
    if (std::exchange(pendingHint_, false) && touch_.PressHint()) {
        touch_.RestAfter(kHintRestSeconds);
        return true;
    }
    if (std::exchange(pendingPinch_, false)) {
        touch_.Pinch(aim_.Middle(), kZoomInSpread * 0.5f);
        Rest();
        return true;
    }
    return false;
}

void LevelHand::UncoverOrSkip(const SelectableItem& target) {
    // Closer in, the tap areas shrink; at the closest zoom the object waits until the others are found.
    const auto* camera = GameSystem::RevovaZevuvi::CameraSystem::CameraManager::Instance();
    const float minSize = GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig::MinZoomSize.Get();
    // With a smallest size of 3.0, a camera at 3.2 still zooms in, while one at 3.04 counts as
    // closest and the object is skipped. Without the tolerance a camera resting just above the
    // limit would be pinched again and again.
    if (camera != nullptr && camera->ZoomSize() > minSize + kZoomStepTolerance) {
        if (const auto screen = MapAim::ScreenPoint(target.GetTransform()->Position())) {
            touch_.Pinch(*screen, kZoomInSpread * 0.5f);
            Rest();
            return;
        }
    }
    // No rest is needed, as no gesture was made. Clearing the target lets the next call choose
    // another object.
    covered_.insert(target.Data().ID());
    targetId_.clear();
}

SelectableItem* LevelHand::Target() {
    auto* map = RunningLevel::Map();
    // A target is kept across frames while the map knows its id, so pans and extras all serve the
    // same object. A hinted object arrives this way too, even if it was found covered before.
    if (!targetId_.empty())
        if (SelectableItem* target = map->GetSelectableItem(targetId_)) return target;
    std::vector<SelectableItem*> unfound = RunningLevel::UnfoundObjects();
    if (unfound.empty()) return nullptr;
    const auto isCovered = [this](const SelectableItem* item) { return covered_.contains(item->Data().ID()); };
    // When all that remain are covered, the set is emptied and they are tried again. Otherwise the
    // erase would leave an empty list, and the index below would have nothing to point at.
    if (std::ranges::all_of(unfound, isCovered))
        covered_.clear();
    else
        std::erase_if(unfound, isCovered);
    // With A, B and C unfound and A covered, the list is now B, C: level order takes B, and a draw
    // takes either.
    const size_t index = style_.drawTargets ? static_cast<size_t>(random_.Next(static_cast<int32_t>(unfound.size()))) : 0;
    targetId_ = unfound[index]->Data().ID();
    return unfound[index];
}

LevelHand::Progress LevelHand::PlayFind() {
    if (inputState_ != InputState::Started) return Progress::Busy;
    SelectableItem* target = Target();
    if (target == nullptr) return Progress::NothingLeft;
    // A hint press can change targetId_ through its signal. Returning here makes the next call
    // look the target up again instead of tapping the old one.
    if (PlayExtra()) return Progress::Busy;
    switch (touch_.TapOrBringIntoView(*target->GetTransform())) {
        case TouchPlayer::Aim::Covered: UncoverOrSkip(*target); break;
        case TouchPlayer::Aim::OffScreen: break;
        default: Rest(); break;
    }
    return Progress::Busy;
}

void LevelHand::StartCountdown() {
    // These checks let the caller ask every frame: a call made too early does nothing and leaves
    // no rest behind.
    if (RunningLevel::Map() == nullptr || inputState_ != InputState::Started || !touch_.Ready()) return;
    touch_.Nudge();
    touch_.RestAfter(kCountdownAnswerSeconds);
}

bool LevelHand::TapEmptySpot() {
    // Before the map takes input (the opening, a tutorial's backdrop) a tap costs nothing.
    if (RunningLevel::Map() == nullptr || inputState_ != InputState::Started || !touch_.Ready()) return false;
    const auto spot = aim_.EmptyMapSpot(random_);
    // No spot means no gesture and no rest, so the caller can go on to something else in the same
    // frame.
    if (!spot) return false;
    touch_.TapEmptySpot(*spot);
    Rest();
    return true;
}

}  // namespace Game::Bot
