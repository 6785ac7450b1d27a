/*
 * Runs the rocket widget through one level. Prepare listens for the activation signal, which
 * slides the panel in; the check then asks for the tutorial, requests rockets at once, or opens a
 * timed press window. The answering signal brings the targets, and a routine launches a UI and a
 * world rocket for each. Landings are counted down, and the last one starts input and reports the
 * run as finished. Dispose stops all of this, and a run number lets a landing notice that its
 * level has ended.
 */
#include "gameplay/rockets/RocketWidget.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/InputState.h"
#include "core/data/rewards/RewardData.h"
#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenWait.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/rockets/RocketBaseItem.h"
#include "gameplay/rockets/RocketRemoteConfig.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/settings/GameResources.h"
#include "gameplay/signals/MapSignals.h"
#include "gameplay/signals/RocketSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialType.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/buttons/CustomButton.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

namespace {

namespace Views = UI::WidgetViews;
using InputSystem::InputState;
using MapSystem::SelectableItem;
using ::GameSystem::SaveSystem::GlobalSaveData;
using TutorialSystem::Adaptive::AdaptiveTutorialType;
using Vantor::Utils::Signals;

constexpr std::string_view kTag = "RocketWidget";
constexpr Engine::Vector2 kSize{200.0f, 200.0f};
constexpr Engine::Vector2 kIconSize{140.0f, 140.0f};
constexpr Engine::Vector2 kCountSize{80.0f, 60.0f};
// The panel rests right of the widget's centre and comes in from the mirrored place.
constexpr Engine::Vector2 kViewRestPosition{120.0f, 0.0f};
constexpr Engine::Color kTimerGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Engine::Color kTimerRed{1.0f, 0.0f, 0.0f, 1.0f};

// Used when play really opens, after the check or the last landing.
void StartInput() {
    ::Common::AppLog::TestFlight("Switching InputState to Started !", kTag);
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Started);
}

}  // namespace

RocketWidget* RocketWidget::Build(Engine::Transform* parent) {
    Engine::Lifecycle::BuildScope scope;
    Engine::UI::Image* background = Views::AddImage("RocketWidget", parent, kSize);
    // The background takes the pointer hits for the whole widget, as the button's graphic.
    background->SetRaycastTarget(true);
    Engine::GameObject* object = background->GetGameObject();
    Engine::UI::Canvas* canvas = Views::AddCanvas(*object);
    object->AddComponent<::UI::Buttons::CustomButton>()->SetBackgroundGraphic(background);
    auto* widget = object->AddComponent<RocketWidget>();
    widget->canvas = canvas;
    widget->SetFocusCanvas(canvas);

    widget->view = Views::AddRect("View", object->GetTransform(), kSize);
    // Set before the widget's panel is ever moved, because Awake takes this place as the one to
    // slide back to.
    widget->view->SetAnchoredPosition(kViewRestPosition);
    widget->rocketView = Views::AddImage("RocketIcon", widget->view, kIconSize)->GetGameObject();
    widget->timeView = Views::AddImage("TimeView", widget->view, kSize);
    // Filled, so that the press window can be drawn as a changing fill amount.
    widget->timeView->SetType(Engine::UI::ImageType::Filled);
    widget->countText = Views::AddText("CountText", widget->view, kCountSize, "0");
    // Lower right of the icon: 200 * 0.3 gives 60 to the right and 60 down.
    widget->countText->GetTransform()->SetLocalPosition({kSize.x * 0.3f, -kSize.y * 0.3f, 0.0f});
    return widget;
}

void RocketWidget::Awake() {
    WidgetBase::Awake();
    // Show and Hide both derive their off-side place from this by negating x.
    if (view != nullptr) initialPosition_ = view->AnchoredPosition();
}

// --- Per level ---

void RocketWidget::Prepare() {
    WidgetBase::Prepare();
    // A new run number makes landings that began in an earlier level recognisable as stale.
    ++run_;
    isShown_ = false;
    // The timer picture and the button serve only the press mode; with automatic launch both are
    // switched off.
    const bool pressToFire = !RocketRemoteConfig::FireRocketOnGameStart;
    if (timeView != nullptr) timeView->GetGameObject()->SetActive(pressToFire);
    ChangeButtonInteractableState(pressToFire);
    ListenWhilePrepared(Signals::Get<Gameplay::RocketActivated>(), [this] { Show(); });
    ListenWhilePrepared(Signals::Get<Gameplay::RocketUsed>(), &RocketWidget::OnRocketUsed);
    UpdateRocketCount();
}

void RocketWidget::Dispose() {
    WidgetBase::Dispose();
    // Stops whatever could still call back into the widget: the tutorial listener, the launch
    // routine, the rockets, the timer and the panel slide, whose completion would run the check.
    StopTutorialWait();
    StopRoutine(launchRoutine_);
    launchRoutine_ = {};
    rockets_.DestroyAll();
    landingCount_ = 0;
    // A press window left open would end in the next level.
    StopTimer();
    StopPanel();
}

void RocketWidget::UpdateRocketCount() {
    // Reads the saved amount afresh, so call it after the amount has changed.
    if (countText != nullptr) countText->SetText(std::to_string(GlobalSaveData::Rocket->Amount()));
}

// --- Showing and the check ---

void RocketWidget::Show() {
    // Hide leaves the flag set, so a second activation in the same level does nothing; Prepare
    // clears it.
    if (isShown_) return;
    isShown_ = true;
    GetGameObject()->SetActive(true);
    if (rocketView != nullptr) rocketView->SetActive(true);
    // A slide out still running would compete with the slide in and then deactivate the widget.
    StopPanel();
    StopTimer();
    // With no panel to slide, the check runs straight away.
    if (view == nullptr) {
        CheckRocketIsReady();
        return;
    }
    // With the built rest place of x = 120, the panel starts at -120 and slides right to 120.
    view->SetAnchoredPosition({-initialPosition_.x, initialPosition_.y});
    Engine::UiTweens::AnchorPosX(*view, initialPosition_.x, SlideDuration)
        .SetEase(Engine::Ease::OutBack, SlideOvershoot)
        .OnComplete([this] { CheckRocketIsReady(); });
}

void RocketWidget::Hide() {
    StopPanel();
    StopTimer();
    if (view == nullptr) {
        GetGameObject()->SetActive(false);
        return;
    }
    // Deactivates only after the slide, so the panel stays visible on its way out.
    Engine::UiTweens::AnchorPosX(*view, -initialPosition_.x, SlideDuration)
        .SetEase(Engine::Ease::InBack)
        .OnComplete([this] { GetGameObject()->SetActive(false); });
}

// Runs when the panel is in place, and again after the tutorial. Exactly one of three ways is
// taken: wait for the tutorial, request rockets, or open the press window.
void RocketWidget::CheckRocketIsReady() {
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Started);
    if (!SaveSystem::RevovaZevuviSaveData::IsAdaptiveTutorialShown(AdaptiveTutorialType::Rocket)) {
        Focus();
        // Drops an earlier wait first, so that one completion does not run the check twice.
        StopTutorialWait();
        tutorialListener_ =
            Subscribe(Signals::Get<Gameplay::RocketTutorialCompleted>(), &RocketWidget::OnRocketTutorialCompleted);
        // Sent after subscribing, so a completion that arrives during the dispatch is still heard.
        Signals::Get<::Common::AdaptiveTutorialRequested>().Dispatch(AdaptiveTutorialType::Rocket);
        return;
    }
    if (RocketRemoteConfig::FireRocketOnGameStart) {
        Signals::Get<Gameplay::RocketRequested>().Dispatch();
        return;
    }
    StartInput();
    StartDelay();
}

void RocketWidget::OnRocketTutorialCompleted() {
    // Unsubscribes before checking again, since the check may subscribe anew.
    StopTutorialWait();
    Unfocus();
    CheckRocketIsReady();
}

void RocketWidget::StopTutorialWait() {
    // Zero stands for no subscription, which makes repeated calls harmless.
    if (tutorialListener_ != 0) Unsubscribe(tutorialListener_);
    tutorialListener_ = 0;
}

// --- The press window ---

void RocketWidget::StartDelay() {
    if (timeView == nullptr) return;
    StopTimer();
    // Read once, so the fill and both colour steps share the same length.
    const float duration = RocketRemoteConfig::RocketFireDuration;
    timeView->SetColor(kTimerGreen);
    timeView->SetFillAmount(TimerFillStart);
    timerFill_ = Engine::RenderTweens::FillAmount(*timeView, TimerFillEnd, duration)
                     .SetEase(Engine::Ease::Linear)
                     .OnComplete([this] { OnPressWindowEnded(); });
    // Holds green for the first share of the window, then fades to red. Only the fill's completion
    // ends the window; the colours are decoration.
    timerColor_ = Engine::Tweens::Sequence()
                      .Then(Engine::UiTweens::ToColor(*timeView, kTimerGreen, TimerGreenShare * duration)
                                .SetEase(Engine::Ease::Linear))
                      .Then(Engine::UiTweens::ToColor(*timeView, kTimerRed, TimerRedShare * duration)
                                .SetEase(Engine::Ease::Linear));
    timerColor_.LinkTo(*timeView);
}

// The chance is lost for this level. The level holds its countdown from RocketActivated until the
// rocket run ends, so the window's end releases it too.
void RocketWidget::OnPressWindowEnded() {
    // The fill has just completed, so its handle is dropped before Hide calls StopTimer; the
    // colour sequence is still stopped there.
    timerFill_ = {};
    Hide();
    Signals::Get<Gameplay::RocketUsageFinished>().Dispatch();
}

void RocketWidget::OnButtonClicked() {
    // A press counts only while input is started and the press mode is on.
    if (InputState() != InputState::Started || RocketRemoteConfig::FireRocketOnGameStart) return;
    // Stopped before the request, so the window cannot run out while rockets are being launched.
    StopTimer();
    Signals::Get<Gameplay::RocketRequested>().Dispatch();
}

void RocketWidget::StopTimer() {
    if (timerFill_.IsActive()) timerFill_.Kill();
    timerFill_ = {};
    if (timerColor_.IsActive()) timerColor_.Kill();
    timerColor_ = {};
}

void RocketWidget::StopPanel() {
    if (view != nullptr) Engine::TweenManager::Instance().KillByTarget(view);
}

// --- Launching ---

void RocketWidget::OnRocketUsed(std::vector<SelectableItem*> items) {
    if (!GetGameObject()->ActiveInHierarchy() || items.empty()) return;
    ChangeButtonInteractableState(false);
    // The launches spread over several seconds at most settings, and an object may vanish
    // meanwhile, so the targets are kept as weak references.
    std::vector<Engine::WeakRef<SelectableItem>> targets(items.begin(), items.end());
    // A new launch replaces one still running, since only one routine handle is kept.
    StopRoutine(launchRoutine_);
    launchRoutine_ = StartRoutine(LaunchRockets(std::move(targets)));
}

// Takes the targets by value so that the coroutine owns them across its waits. For three targets
// with the default cooldown, each next launch follows 0.4 s plus the icon's pop after the one
// before.
Engine::Routine RocketWidget::LaunchRockets(std::vector<Engine::WeakRef<SelectableItem>> targets) {
    int count = static_cast<int>(targets.size());
    // Set before the first launch, because a missing target or a failed template counts as a
    // landing at once.
    landingCount_ = count;
    for (const Engine::WeakRef<SelectableItem>& target : targets) {
        if (SelectableItem* item = target.Get()) {
            LaunchPair(*item);
        } else {
            OnWorldRocketLanded(nullptr, nullptr);  // nothing to fly at; the run still ends
        }
        --count;
        co_await Engine::Wait::Seconds(RocketRemoteConfig::RocketFireCooldown);
        // Already lowered for this launch: with three targets the icon pops back after the first
        // and second, not after the third.
        if (count > 0 && rocketView != nullptr) {
            rocketView->SetActive(true);
            rocketView->GetTransform()->SetLocalScale(Engine::Vector3::Zero());
            co_await Engine::Wait::Completion(
                Engine::TransformTweens::Scale(*rocketView->GetTransform(), 1.0f, IconPopDuration));
        }
    }
    if (rocketView != nullptr) rocketView->SetActive(false);
    // Hiding follows the last launch, not the last landing, which has its own countdown.
    co_await Engine::Wait::Seconds(HideDelay);
    Hide();
}

void RocketWidget::LaunchPair(SelectableItem& target) {
    // The icon gives way to the UI rocket, as if it were the one leaving.
    if (rocketView != nullptr) rocketView->SetActive(false);
    const auto visuals = Common::GameResources::VisualSettings();
    // The UI rocket is a child of the widget, inside the canvas; the world rocket gets no parent.
    RocketBaseItem* uiRocket = CreateRocket(visuals->RocketUIItem().Name(), GetTransform());
    RocketBaseItem* worldRocket = CreateRocket(visuals->RocketItem().Name(), nullptr);
    if (uiRocket == nullptr || worldRocket == nullptr) {
        // Nothing flies: the object is not found by a rocket, and the run still ends.
        if (uiRocket != nullptr) rockets_.Remove(uiRocket);
        // A half-made pair is taken back, since each rocket relies on the other for part of the
        // flight.
        if (worldRocket != nullptr) rockets_.Remove(worldRocket);
        OnWorldRocketLanded(nullptr, nullptr);
        return;
    }
    // The world rocket lives at the scene root: its steps reach the widget only while it lives.
    const Engine::WeakRef<RocketWidget> widget(this);
    Engine::Transform* end = target.GetTransform();
    // No launch callback here: the world rocket reports it, so one pair uses one rocket.
    uiRocket->Fire(GetTransform(), end, nullptr, [widget, uiRocket] {
        if (widget) widget->rockets_.Remove(uiRocket);
    });
    worldRocket->Fire(
        GetTransform(), end,
        [widget] {
            if (widget) widget->UseConsumable();
        },
        [widget, worldRocket, item = Engine::WeakRef<SelectableItem>(&target)] {
            // The target is passed weakly; if it is gone by now, the landing still counts but
            // finds nothing.
            if (widget) widget->OnWorldRocketLanded(worldRocket, item);
        });
}

// Returns a rocket already recorded in rockets_, or null after logging. Callers need to handle
// null, as a template name from the settings may not build a rocket.
RocketBaseItem* RocketWidget::CreateRocket(const std::string& templateName, Engine::Transform* parent) {
    Engine::GameObject* object = nullptr;
    try {
        object = Engine::Templates::Instantiate(templateName, parent);
    } catch (const std::exception& e) {
        ::Common::AppLog::Error(fmt::format("Rocket template \"{0}\" failed: {1}", templateName, e.what()), kTag);
        return nullptr;
    }
    // Looked up by the base type, so either kind of rocket will do.
    auto* rocket = object->GetComponent<RocketBaseItem>();
    if (rocket == nullptr) {
        ::Common::AppLog::Error(fmt::format("Rocket template \"{0}\" has no rocket", templateName), kTag);
        Engine::Destroy(object);
        return nullptr;
    }
    // Recorded before it is fired, so Dispose can reach it at any point of its flight.
    rockets_.Add(rocket);
    return rocket;
}

void RocketWidget::OnWorldRocketLanded(RocketBaseItem* rocket, Engine::WeakRef<SelectableItem> target) {
    // Remembered before the dispatch below, whose listeners may dispose the widget and even
    // prepare it for another level.
    const int run = run_;
    if (SelectableItem* item = target.Get()) Signals::Get<Gameplay::ItemSelected>().Dispatch(item);
    // The find may have ended the level, which disposed this widget.
    if (run != run_ || !IsPrepared()) return;
    // Past this point the run is still the same, so the rocket list and landing count belong to
    // it.
    if (rocket != nullptr) rockets_.Remove(rocket);
    // With three targets the count goes 2, 1, 0, and only the landing that reaches 0 ends the run.
    if (--landingCount_ > 0) return;
    // Input is started first, so listeners to the finish signal already find it open.
    StartInput();
    Signals::Get<Gameplay::RocketUsageFinished>().Dispatch();
}

// Announces the spend of one rocket without changing the saved amount itself; that is left to the
// signal's listeners.
void RocketWidget::UseConsumable() {
    auto meta = std::make_shared<Data::RewardSignalMeta>(std::make_shared<Data::RewardData::ConsumableRewardData>(
        Enum::ConsumableItemType::Rocket, 1, Enum::CountType::Amount));
    auto diff = std::make_shared<Data::DiffInfo>(Enum::DiffReason::rocket, Enum::DiffReasonAction::rocket_fired);
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(std::move(meta), std::move(diff));
    // Comes after the dispatch so that the label shows what the listeners left.
    UpdateRocketCount();
}

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
