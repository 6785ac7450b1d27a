/*
 * Runs the finder offer as a chain of tweens in which each end starts the next stage: Show slides
 * the panel in, then StartTimer runs the countdown, then Hide slides the panel out and deactivates
 * the widget. A press takes a second path through the rewarded ad to OnAdAnswered, which hides the
 * offer early and requests the finder. Both paths share the tween handles, so Show, Hide and
 * Dispose stop whatever is running first. isShown_ limits the offer to one per level, and
 * adRequest_ ties an ad's answer to the press that asked for it.
 */
#include "gameplay/finder/FinderWidget.h"

#include "core/signals/Signals.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "gameplay/finder/FinderRemoteConfig.h"
#include "gameplay/signals/FinderSignals.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/ads/RewardedAds.h"
#include "ui/buttons/CustomButton.h"

namespace GameSystem::RevovaZevuvi::FinderSystem {

namespace Views = UI::WidgetViews;
using Engine::UiTweens::AnchorPosX;
using Vantor::Utils::Signals;

namespace {

const Engine::Vector2 kWidgetSize{220.0f, 220.0f};
const Engine::Vector2 kViewSize{220.0f, 220.0f};
const Engine::Vector2 kBadgeSize{80.0f, 80.0f};
const Engine::Vector2 kTimerSize{200.0f, 200.0f};
// The panel's layout x from the widget's left edge: it comes in from beyond that edge.
constexpr float kViewX = 110.0f;
constexpr float kSlideInSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.2f;
const Engine::Vector3 kBadgePunch{0.15f, 0.15f, 0.15f};
constexpr float kBadgePunchSeconds = 0.3f;

}  // namespace

FinderWidget* FinderWidget::Build(Engine::Transform* parent) {
    // Awake reads the view's position, yet view is assigned only after the component is added; the
    // scope has to hold Awake back until the hierarchy is complete.
    Engine::Lifecycle::BuildScope scope;
    Engine::UI::Image* image = Views::AddImage("FinderWidget", parent, kWidgetSize);
    image->SetRaycastTarget(true);
    Engine::GameObject* object = image->GetGameObject();
    object->AddComponent<::UI::Buttons::CustomButton>()->SetBackgroundGraphic(image);
    auto* widget = object->AddComponent<FinderWidget>();

    widget->view = Views::AddRect("View", object->GetTransform(), kViewSize);
    // With both anchors on the left edge, x is measured from that edge, so negating 110 to -110
    // puts the panel beyond it. Show and Hide rely on this.
    widget->view->SetAnchorMin({0.0f, 0.5f});
    widget->view->SetAnchorMax({0.0f, 0.5f});
    widget->view->SetAnchoredPosition({kViewX, 0.0f});
    widget->timeView = Views::AddImage("TimeView", widget->view, kTimerSize);
    widget->timeView->SetType(Engine::UI::ImageType::Filled);
    widget->timeView->SetFillAmount(TimerFullFill);
    widget->adView = Views::AddRect("AdView", widget->view, kBadgeSize);
    // The badge lets presses through to the root image, which carries the button.
    widget->adView->GetGameObject()->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    // 220 × 0.35 = 77 units along both axes, towards a corner of the panel.
    widget->adView->SetAnchoredPosition({kViewSize.x * 0.35f, kViewSize.y * 0.35f});
    return widget;
}

void FinderWidget::Awake() {
    WidgetBase::Awake();
    // The resting position is taken before any slide; read later, it could be a point on the way
    // in or out.
    initialPosition_ = view->AnchoredPosition();
}

// --- Per level ---

void FinderWidget::Prepare() {
    WidgetBase::Prepare();
    isShown_ = false;
    ListenWhilePrepared(Signals::Get<Gameplay::FinderActivated>(), &FinderWidget::Show);
}

void FinderWidget::Dispose() {
    WidgetBase::Dispose();
    StopAnimations();
    // An ad still answering belongs to the level that asked.
    ++adRequest_;
    // A stale answer returns before it clears this flag, so without the reset here the next level
    // would refuse every press.
    adPending_ = false;
}

// --- The offer ---

void FinderWidget::Show() {
    // Finds after the first activation may signal again; those calls must not restart the timer or
    // bring back a hidden offer.
    if (isShown_) return;
    isShown_ = true;
    GetGameObject()->SetActive(true);
    // Stopped before the resets below, so that no running tween overwrites the fresh colour, fill
    // and position.
    StopAnimations();
    timeView->SetColor(Engine::Color::White());
    timeView->SetFillAmount(TimerFullFill);
    view->SetAnchoredPosition({-initialPosition_.x, initialPosition_.y});
    // The timer waits for the slide to end, so the configured duration does not include these 0.3
    // s.
    slide_ = AnchorPosX(*view, initialPosition_.x, kSlideInSeconds)
                 .SetEase(Engine::Ease::OutBack)
                 .OnComplete([this] { StartTimer(); });
    Signals::Get<Gameplay::FinderWidgetShown>().Dispatch(true);
}

void FinderWidget::StartTimer() {
    // A punch killed halfway may have left the badge at an odd scale.
    adView->SetLocalScale(Engine::Vector3::One());
    badgePunch_ = Engine::TransformTweens::PunchScale(*adView, kBadgePunch, kBadgePunchSeconds, 1, 1.0f);
    // Read once so that fill and colour end together. With 10 s the fill drops from 0.95 to 0.05
    // while the image stays white for 7 s and turns red over the last 3 s.
    const float duration = FinderRemoteConfig::FinderLaunchDuration;
    timeFill_ = Engine::RenderTweens::FillAmount(*timeView, TimerEmptyFill, duration)
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete([this] { Hide(); });
    timeColorSequence_ =
        Engine::Tweens::Sequence()
            .Then(Engine::UiTweens::ToColor(*timeView, Engine::Color::White(), duration * TimerWhiteShare)
                      .SetEase(Engine::Ease::Linear))
            .Then(Engine::UiTweens::ToColor(*timeView, Engine::Color::Red(), duration * (1.0f - TimerWhiteShare))
                      .SetEase(Engine::Ease::Linear));
    timeColorSequence_.BindTo(*this);
}

void FinderWidget::Hide() {
    // This also ends the countdown, so an offer hidden by a watched ad is not hidden again by its
    // timer.
    StopAnimations();
    // The object stays active until the slide out is over, or the movement would not be seen.
    slide_ = AnchorPosX(*view, -initialPosition_.x, kSlideOutSeconds).OnComplete([this] {
        GetGameObject()->SetActive(false);
    });
    Signals::Get<Gameplay::FinderWidgetShown>().Dispatch(false);
}

void FinderWidget::StopAnimations() {
    slide_.Kill();
    badgePunch_.Kill();
    timeFill_.Kill();
    timeColorSequence_.Kill();
}

// --- Accepting ---

void FinderWidget::OnButtonClicked() {
    if (InputState() != InputSystem::InputState::Started) return;
    // One ad at a time: a second press before the answer would request the finder twice.
    if (adPending_) return;
    adPending_ = true;
    // The callback keeps its own copy of the number, to be compared with the counter when the
    // answer comes.
    const uint32_t request = ++adRequest_;
    SDKBinding::Ads::RewardedAds::Request(SDKBinding::Ads::RewardedAdOrigin::finder, ScreenId(), this,
                                          [this, request](bool watched) { OnAdAnswered(request, watched); });
}

void FinderWidget::OnAdAnswered(uint32_t request, bool watched) {
    // If press 1 is followed by Dispose, the counter stands at 2 and answer 1 is dropped. The
    // timer running out does not change the counter, so an ad watched past that point still brings
    // the finder.
    if (request != adRequest_) return;
    adPending_ = false;
    // Not watched to the end: the offer keeps running until its timer ends.
    if (!watched) return;
    Hide();
    isShown_ = true;
    // Sent after Hide, so listeners hear that the offer is gone before the finder is requested.
    Signals::Get<Gameplay::FinderRequested>().Dispatch();
}

}  // namespace GameSystem::RevovaZevuvi::FinderSystem
