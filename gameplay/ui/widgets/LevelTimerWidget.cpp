/*
 * Drives a countdown label and a set of fading effect groups from signals. Build assembles the
 * view and Prepare connects the signals; a time update then runs UpdateTime, which reads the
 * remaining seconds from the save data, writes the label and picks the looping effect, a single
 * run or none. endOfEffectsPlaying_ marks the loop alone, and starting and stopping depend on it.
 * Show, Hide and the tutorial handlers are separate from this: they move the view, switch the
 * object on or off and set the focus.
 */
#include "gameplay/ui/widgets/LevelTimerWidget.h"

#include <fmt/format.h>

#include <cmath>

#include "core/haptics/HapticHelper.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/math/MathUtil.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialType.h"
#include "gameplay/ui/widgets/WidgetViews.h"

namespace UI::Widgets {

namespace {

using GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig;
using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepData;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepType;
using GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialType;
using Vantor::Utils::Signals;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;

constexpr Engine::Vector2 kSize{220.0f, 90.0f};
constexpr float kSlideInSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.2f;
// The single warnings come this long before the loop's start, and twice that.
constexpr float kWarningLead = 10.0f;

bool TimedGameplayActive() {
    return RevovaZevuviRemoteConfig::TimedGameplayActive;
}

}  // namespace

LevelTimerWidget* LevelTimerWidget::Build(Engine::Transform* parent, int effectGroupCount) {
    // Awake reads view and its resting position, which are assigned only after AddComponent, so it
    // has to run once they are in place. The scope is therefore opened before the component is
    // added.
    Engine::Lifecycle::BuildScope scope;
    Engine::UI::UiRect* root = Views::AddRect("LevelTimerWidget", parent, kSize);
    Engine::GameObject* object = root->GetGameObject();
    Engine::UI::Canvas* canvas = Views::AddCanvas(*object);
    auto* widget = object->AddComponent<LevelTimerWidget>();
    widget->canvas = canvas;
    widget->SetFocusCanvas(canvas);

    // The view rests inside the widget's top edge and slides in from above it.
    Engine::UI::UiRect* view = Views::AddRect("View", root, kSize);
    view->SetAnchorMin({0.5f, 1.0f});
    view->SetAnchorMax({0.5f, 1.0f});
    // Half of the height 90 gives a resting y of -45. Awake stores it, and the slides use its
    // mirror image, +45, as the hidden position.
    view->SetAnchoredPosition({0.0f, -kSize.y * 0.5f});
    widget->view = view;
    for (int i = 0; i < effectGroupCount; ++i) {
        Engine::UI::CanvasGroup* group = Views::AddFadeGroup(fmt::format("EndOfEffect_{}", i), view, kSize);
        group->SetAlpha(0.0f);
        group->GetGameObject()->SetActive(false);
        widget->timeEndOfEffects.push_back(group);
    }
    widget->timerText = Views::AddText("TimerText", view, kSize, FormatTime(0.0f));
    return widget;
}

// Both parts are rounded down and minutes do not wrap into hours: 125.7 splits into 2 and 5.7 and
// gives "02:05", while 3661 gives "61:01".
std::string LevelTimerWidget::FormatTime(float seconds) {
    const auto minutes = static_cast<int32_t>(std::floor(seconds / 60.0f));
    const auto rest = static_cast<int32_t>(std::floor(std::fmod(seconds, 60.0f)));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

void LevelTimerWidget::Awake() {
    WidgetBase::Awake();
    if (view != nullptr) initialPosition_ = view->AnchoredPosition();
}

void LevelTimerWidget::Prepare() {
    // Returning before the base call leaves the widget unprepared and without these listeners, so
    // no time update can start an effect.
    if (!TimedGameplayActive()) return;
    WidgetBase::Prepare();
    ListenWhilePrepared(Signals::Get<GameSystem::Gameplay::TimeUpdated>(), &LevelTimerWidget::UpdateTime);
    ListenWhilePrepared(Signals::Get<GameSystem::Gameplay::TimeStateChanged>(), &LevelTimerWidget::OnTimeStateChanged);
    ListenWhilePrepared(Signals::Get<::Common::TutorialStepUpdated>(), &LevelTimerWidget::OnTutorialStepUpdated);
    ListenWhilePrepared(Signals::Get<::Common::TutorialCompleted>(), [this] { Unfocus(); });
    ListenWhilePrepared(
        Signals::Get<::Common::AdaptiveTutorialShown>(),
        [this](AdaptiveTutorialType type,
               std::shared_ptr<GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialData>) {
            OnAdaptiveTutorialShown(type);
        });
    ListenWhilePrepared(Signals::Get<::Common::AdaptiveTutorialClicked>(), [this](AdaptiveTutorialType) { Unfocus(); });
    ListenForLostLevelFocus();
    StayShownThroughContinue();
    // Shows the stored time at once instead of leaving the label at "00:00" until the first update
    // signal.
    UpdateTime();
}

void LevelTimerWidget::Show() {
    if (!TimedGameplayActive()) return;
    Unfocus();
    GetGameObject()->SetActive(true);
    StopEffects();
    SlideIn();
}

void LevelTimerWidget::Hide() {
    if (!TimedGameplayActive()) return;
    Unfocus();
    if (view == nullptr) return;
    Engine::TweenManager::Instance().KillByTarget(view);
    // The object goes inactive only when the slide has ended, so the movement stays visible.
    // SlideIn kills this tween, which keeps a Show during the slide from being undone by the late
    // deactivation.
    Engine::UiTweens::AnchorPosY(*view, -initialPosition_.y, kSlideOutSeconds).OnComplete([this] {
        GetGameObject()->SetActive(false);
    });
}

void LevelTimerWidget::ShowEndOfEffects() {
    // UpdateTime calls this at every update in the last seconds. Without the guard the groups
    // would be put back to alpha 0 each time and never finish a fade.
    if (endOfEffectsPlaying_) return;
    endOfEffectsPlaying_ = true;
    RunEffects(true);
}

void LevelTimerWidget::UpdateTime() {
    const float remaining = RevovaZevuviSaveData::CurrentRemainingTime();
    if (timerText != nullptr) timerText->SetText(FormatTime(remaining));

    // With a show time of 10 the loop covers remaining times above 0 and up to 11 s, and the
    // single runs belong to the seconds 21 and 31.
    const float loopFrom = RevovaZevuviRemoteConfig::TimerEndOfEffectShowTime + 1.0f;
    if (remaining > 0.0f && remaining <= loopFrom)
        ShowEndOfEffects();
    else
        StopEffects();

    // Whole seconds are compared, so 21.99 down to 21.0 all count as 21. An update within that
    // second restarts the run from alpha 0, and the run plays through once the second is left. The
    // StopEffects call above does not cut it short, because a single run never sets the flag.
    const float whole = std::trunc(remaining);
    if (Engine::Math::Approximately(whole, loopFrom + kWarningLead) ||
        Engine::Math::Approximately(whole, loopFrom + 2.0f * kWarningLead))
        RunEffects(false);
}

void LevelTimerWidget::OnTimeStateChanged(bool running) {
    // Running again needs no work here: the flag is cleared, so the next time update starts the
    // loop if it is still due.
    if (!running) StopEffects();
}

void LevelTimerWidget::OnTutorialStepUpdated(std::shared_ptr<TutorialStepData> step) {
    if (step == nullptr || step->type != TutorialStepType::LevelTime) {
        Unfocus();
        return;
    }
    GetGameObject()->SetActive(true);
    Focus();
    SlideIn();
}

void LevelTimerWidget::OnAdaptiveTutorialShown(AdaptiveTutorialType type) {
    if (type != AdaptiveTutorialType::LevelTime) {
        Unfocus();
        return;
    }
    GetGameObject()->SetActive(true);
    Focus();
}

// Every group fades in and out at once; a looping run starts again when the last group has ended.
void LevelTimerWidget::RunEffects(bool looping) {
    for (size_t i = 0; i < timeEndOfEffects.size(); ++i) {
        Engine::UI::CanvasGroup* group = timeEndOfEffects[i];
        if (group == nullptr) continue;
        // Only the last group carries the restart; otherwise three groups would begin the next run
        // three times.
        const bool restartsLoop = looping && i + 1 == timeEndOfEffects.size();
        group->GetGameObject()->SetActive(true);
        Engine::TweenManager::Instance().KillByTarget(group);
        group->SetAlpha(0.0f);
        // Half a second in and half a second out make a run of 1 s. The haptic plays at the peak
        // of each group's fade, so three groups give three per run.
        Engine::UiTweens::Fade(*group, 1.0f, EffectFadeSeconds)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([this, group, restartsLoop] {
                ::Common::HapticHelper::Play(::Common::HapticType::LightImpact);
                Engine::UiTweens::Fade(*group, 0.0f, EffectFadeSeconds)
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete([this, group, restartsLoop] {
                        group->GetGameObject()->SetActive(false);
                        if (restartsLoop) RunEffects(true);
                    });
            });
    }
}

void LevelTimerWidget::StopEffects() {
    if (!endOfEffectsPlaying_) return;
    endOfEffectsPlaying_ = false;
    for (Engine::UI::CanvasGroup* group : timeEndOfEffects) {
        if (group == nullptr) continue;
        // Killing the fade also drops its completion callback, which would otherwise begin the
        // next run.
        Engine::TweenManager::Instance().KillByTarget(group);
        group->GetGameObject()->SetActive(false);
    }
}

void LevelTimerWidget::SlideIn() {
    if (view == nullptr) return;
    Engine::TweenManager::Instance().KillByTarget(view);
    // Jumps to the hidden position even when the view is already in place, so y always travels
    // from 45 to -45. OutBack carries it slightly past the rest before it settles.
    view->SetAnchoredPosition({initialPosition_.x, -initialPosition_.y});
    Engine::UiTweens::AnchorPosY(*view, initialPosition_.y, kSlideInSeconds).SetEase(Engine::Ease::OutBack);
}

}  // namespace UI::Widgets
