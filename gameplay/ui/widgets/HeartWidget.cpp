/*
 * Shows the number of mistakes left as a heart with a count, or an infinity mark while lives do
 * not run out. Build creates the view, Open shows or hides it by the remote setting, and Prepare
 * starts the listeners and picks the state from the save data. From then on, signals update the
 * count, punch the heart or raise it for the tutorial, and the end of the countdown switches from
 * infinity back to the count. Dispose ends the listening.
 */
#include "gameplay/ui/widgets/HeartWidget.h"

#include <string>

#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/CountdownSignals.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialType.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/widgets/TimerText.h"
#include "ui/widgets/TimerWidget.h"

namespace UI::Widgets {

namespace {

using GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig;
using GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
using GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialType;
using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;

constexpr Engine::Vector2 kSize{120.0f, 120.0f};
constexpr Engine::Vector2 kTimerSize{160.0f, 40.0f};
constexpr float kPunch = 0.2f;
constexpr float kPunchSeconds = 0.2f;

bool UnlimitedLiveRuns() {
    return GlobalSaveData::UnlimitedLive->IsInfinite();
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

HeartWidget* HeartWidget::Build(Engine::Transform* parent) {
    Engine::Lifecycle::BuildScope scope;
    Engine::UI::Image* heart = Views::AddImage("HeartWidget", parent, kSize);
    Engine::GameObject* object = heart->GetGameObject();
    Engine::UI::Canvas* canvas = Views::AddCanvas(*object);
    auto* widget = object->AddComponent<HeartWidget>();
    widget->canvas = canvas;
    widget->SetFocusCanvas(canvas);
    widget->countText = Views::AddText("CountText", object->GetTransform(), kSize, "0");
    widget->infinityView = Views::AddImage("InfinityView", object->GetTransform(), kSize)->GetGameObject();
    widget->infinityView->SetActive(false);

    Engine::UI::TextLabel* timerLabel =
        Views::AddText("TimerWidget", object->GetTransform(), kTimerSize, std::string());
    Engine::GameObject* timerObject = timerLabel->GetGameObject();
    // The offset is -120 * 0.5 = -60, half the heart's height below its origin.
    timerObject->GetTransform()->SetLocalPosition({0.0f, -kSize.y * 0.5f, 0.0f});
    // Wired here: a later level prepares the widget while its window is still hidden, before the timer
    // object has ever woken to look for its text.
    widget->timerWidget = timerObject->AddComponent<TimerWidget>();
    widget->timerWidget->SetTimerText(timerObject->AddComponent<TimerText>());
    timerObject->SetActive(false);
    return widget;
}

void HeartWidget::Open() {
    GetGameObject()->SetActive(RevovaZevuviRemoteConfig::LiveGameplayActive);
}

void HeartWidget::Prepare() {
    // Leaving before the base call keeps the widget unprepared and without listeners, so later
    // signals cannot touch a hidden heart.
    if (!RevovaZevuviRemoteConfig::LiveGameplayActive) return;
    WidgetBase::Prepare();
    ListenWhilePrepared(Signals::Get<GameSystem::Gameplay::GameplayUserMistakeUpdated>(),
                        &HeartWidget::OnMistakeUpdated);
    ListenWhilePrepared(
        Signals::Get<::Common::AdaptiveTutorialShown>(),
        [this](AdaptiveTutorialType type,
               std::shared_ptr<GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialData>) {
            // A tutorial of another type lowers the heart again, even if the mistake tutorial
            // raised it and no click came in between.
            if (type == AdaptiveTutorialType::Mistake)
                Focus();
            else
                Unfocus();
        });
    ListenWhilePrepared(Signals::Get<::Common::AdaptiveTutorialClicked>(),
                        [this](AdaptiveTutorialType) { Unfocus(); });
    CheckUnlimitedLives();
}

void HeartWidget::Dispose() {
    WidgetBase::Dispose();
    // This token comes from Subscribe and not from ListenWhilePrepared, so it is released by hand.
    StopTimerEndListening();
}

void HeartWidget::CheckUnlimitedLives() {
    // Level 1 is tested before the booster: with both true, the infinity mark shows and no
    // countdown is started.
    if (GlobalSaveData::Level->IsFirstLevel()) {
        ShowInfinity();
        return;
    }
    if (UnlimitedLiveRuns()) {
        ShowInfinity();
        if (timerWidget != nullptr) {
            timerWidget->GetGameObject()->SetActive(true);
            // Prepare may run twice without a Dispose; dropping the old token first keeps a single
            // listener on the timer.
            StopTimerEndListening();
            timerEndToken_ = Subscribe(timerWidget->OnTimerEnd, &HeartWidget::OnTimerEnd);
            timerWidget->SetWaitUntil(GlobalSaveData::UnlimitedLive->InfiniteExpirationDate(), true);
        }
        return;
    }
    // The widget is reused between levels, so the infinity mark and timer of an earlier state are
    // switched off as well.
    ShowCount();
    SetActive(infinityView, false);
    if (timerWidget != nullptr) timerWidget->GetGameObject()->SetActive(false);
}

void HeartWidget::OnTimerEnd() {
    StopTimerEndListening();
    ShowCount();
    if (timerWidget != nullptr) timerWidget->GetGameObject()->SetActive(false);
    SetActive(infinityView, false);
}

void HeartWidget::OnMistakeUpdated() {
    if (GlobalSaveData::Level->IsFirstLevel()) {
        ShowInfinity();
        return;
    }
    // During the booster a mistake brings up the count while the infinity mark stays; ShowInfinity
    // had hidden the text.
    if (UnlimitedLiveRuns() && countText != nullptr) countText->GetGameObject()->SetActive(true);
    if (countText != nullptr) countText->SetText(std::to_string(RevovaZevuviSaveData::CurrentMistakeCount.Get()));
    Engine::Transform& transform = *GetTransform();
    // A second mistake within the 0.2 seconds finds the heart in mid-punch. Killing that tween and
    // resetting the scale makes the new punch start from, and return to, exactly one.
    Engine::TweenManager::Instance().KillByTarget(&transform);
    transform.SetLocalScale(Engine::Vector3::One());
    Engine::TransformTweens::PunchScale(transform, {kPunch, kPunch, kPunch}, kPunchSeconds, 10, 1.0f);
}

void HeartWidget::ShowCount() {
    if (countText == nullptr) return;
    countText->GetGameObject()->SetActive(true);
    countText->SetText(std::to_string(RevovaZevuviSaveData::CurrentMistakeCount.Get()));
}

void HeartWidget::ShowInfinity() {
    SetActive(countText != nullptr ? countText->GetGameObject() : nullptr, false);
    SetActive(infinityView, true);
}

void HeartWidget::StopTimerEndListening() {
    // Zero stands for no subscription. Clearing the token afterwards lets this be called
    // repeatedly, as Dispose may follow OnTimerEnd.
    if (timerEndToken_ != 0) Unsubscribe(timerEndToken_);
    timerEndToken_ = 0;
}

}  // namespace UI::Widgets
