/*
 * Builds and runs the level intro as one chain of timed steps. GameplayPrepared resets the panel
 * and fills the cards, PlayIntroduction starts the tween sequence, and the sequence's last
 * callbacks start the card flight and the opening zoom, whose end dispatches ReadyToGameplay. A
 * tap on the background leaves the chain early but ends in the same CompleteIntroduction. Cards
 * and HUD target widgets are paired by index throughout, so both lists must keep the same order.
 * The delays chosen while preparing are read when the sequence is built, so preparation has to
 * come before PlayIntroduction.
 */
#include "gameplay/ui/intro/IntroPanel.h"

#include <fmt/format.h>

#include <utility>

#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/ui/intro/IntroWidget.h"
#include "gameplay/ui/panels/OpeningZoom.h"
#include "gameplay/ui/widgets/TargetWidget.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/UIFrameHelper.h"
#include "ui/widgets/UIExtensions.h"

namespace GameSystem::RevovaZevuvi::UI {

namespace {

using Engine::Vector3;
using Engine::UI::UiRect;
using Vantor::Utils::Signals;

constexpr float kFadeInDuration = 0.3f;
constexpr float kTextDelay = 0.15f;
constexpr float kTextFadeDuration = 0.2f;
constexpr float kCardScale = 1.5f;
constexpr float kTitleCloseDuration = 0.2f;
constexpr float kBackgroundFadeOutDuration = 0.6f;
constexpr float kPortraitSideStep = 1.0f;
constexpr float kLandscapeSideStep = 2.5f;
constexpr float kPortraitFlight = 0.5f;
constexpr float kLandscapeFlight = 0.6f;
constexpr float kIconMoveDuration = 0.3f;
constexpr float kIntroScaleLag = 0.1f;
constexpr Engine::Vector2 kTitleSize{900.0f, 200.0f};
constexpr Engine::Vector2 kGridSize{1000.0f, 700.0f};

// The holder is stretched over the title so that both text groups cover the same area; the label
// is returned, not the holder, because the intro fades the labels.
Engine::UI::TextLabel* AddTitleText(std::string group, Engine::Transform* title) {
    UiRect* holder = WidgetViews::Stretch(WidgetViews::AddRect(std::move(group), title, {0.0f, 0.0f}));
    return WidgetViews::AddText("Text", holder, kTitleSize, "");
}

}  // namespace

// Awake reads mainTargetsView and background, so both must be set before it runs.
IntroPanel* IntroPanel::Build(Engine::Transform* parent, Engine::Transform* targetsStrip, UiRect* windowRect,
                              const Views& views) {
    UiRect* root = WidgetViews::Stretch(WidgetViews::AddRect("IntroPanel", parent, {0.0f, 0.0f}));
    auto* panel = root->GetGameObject()->AddComponent<IntroPanel>();
    panel->mainTargetsView = targetsStrip;
    panel->gameplayWindowRect = windowRect;
    panel->spacingData = views.spacingData;

    UiRect* background = WidgetViews::Stretch(WidgetViews::AddRect("Background", root, {0.0f, 0.0f}));
    panel->backgroundImage = background->GetGameObject()->AddComponent<Engine::UI::Image>();
    panel->backgroundImage->SetColor(Engine::Color::Black());
    panel->background = background->GetGameObject()->AddComponent<::UI::Buttons::CustomButton>();
    panel->background->SetBackgroundGraphic(panel->backgroundImage);

    UiRect* title = WidgetViews::AddRect("Title", root, kTitleSize);
    // 700 / 2 + 200 = 550, which puts the title above the grid.
    title->SetAnchoredPosition({0.0f, kGridSize.y * 0.5f + kTitleSize.y});
    panel->title = title;
    panel->text = AddTitleText("NormalBg", title);
    panel->hardText = AddTitleText("HardBg", title);

    UiRect* grid = WidgetViews::AddRect("Grid", root, kGridSize);
    panel->inTargetView = grid->GetGameObject()->AddComponent<Engine::UI::GridLayoutGroup>();
    panel->inTargetView->SetCellSize(views.cellSize);
    // The order of cardTypes decides which HUD widget a card reads its target from and flies to.
    for (const ObjectType type : views.cardTypes)
        panel->inTargets.push_back(
            IntroWidget::Build(grid, type, views.widgetTransforms, views.endIconPositionY));
    panel->SetViewsActive(false);
    return panel;
}

void IntroPanel::Awake() {
    // Collected once, so the strip must already hold its widgets here; a widget added later gets
    // no card.
    targetWidgets_ = mainTargetsView->GetGameObject()->GetComponentsInChildren<::UI::Widgets::TargetWidget>();
    Subscribe(Signals::Get<Gameplay::GameplayPrepared>(), &IntroPanel::OnGameplayPrepared);
    Subscribe(background->OnClick(), &IntroPanel::OnBackgroundClicked);
}

void IntroPanel::SetViewsActive(bool active) {
    background->GetGameObject()->SetActive(active);
    title->GetGameObject()->SetActive(active);
    inTargetView->GetGameObject()->SetActive(active);
}

void IntroPanel::OnGameplayPrepared(std::shared_ptr<Gameplay::GameplayStartActionData> /*data*/) {
    // A level restarted during its intro: the old intro must not open the new level a second time.
    Kill();
    for (IntroWidget* card : inTargets) card->GetGameObject()->SetActive(false);
    isPrepared_ = false;
    isClicked_ = false;
    isCompleting_ = false;
    isAnyNewTargetExist_ = false;
    // The last flight left the grid disabled, and it has to lay the cards out again.
    inTargetView->SetEnabled(true);
    SetViewsActive(false);
    startDelay_ =
        ::GameSystem::SaveSystem::GlobalSaveData::Level->IsFirstLevel() ? FirstLevelStartDelay : StartDelay;

    int32_t shown = 0;
    // The shorter list sets the limit, so a surplus widget or card is left out instead of being
    // read past the end.
    for (size_t i = 0; i < targetWidgets_.size() && i < inTargets.size(); ++i) {
        const ::UI::Widgets::TargetWidget* widget = targetWidgets_[i];
        if (!widget->IsTargetExist()) continue;
        inTargets[i]->GetGameObject()->SetActive(true);
        inTargets[i]->SetData(widget->TargetType(), widget->TargetCount());
        ++shown;
    }
    // Spacing and wait time then keep their previous values.
    if (shown == 0) return;  // nothing to lay out
    // Needs the final count, hence a second loop; hidden cards get the layout too.
    for (IntroWidget* card : inTargets) card->SetInitialTransform(shown);

    waitTime_ = WaitTime;
    // One new type is enough to lengthen the wait for the whole level from 0.7 s to 1 s and to
    // turn skipping off.
    for (const IntroWidget* card : inTargets) {
        if (!card->IsNewTargetExist()) continue;
        waitTime_ = NewTargetWaitTime;
        isAnyNewTargetExist_ = true;
    }
    if (const auto spacing = spacingData.find(shown); spacing != spacingData.end())
        inTargetView->SetSpacing(spacing->second);
    else
        ::Common::AppLog::Error(
            fmt::format("The intro has no grid spacing for {0} cards; it keeps its spacing", shown),
            "OnGameplayPrepared");
}

void IntroPanel::PlayIntroduction(std::function<void()> targetMovingAction) {
    onComplete_ = std::move(targetMovingAction);
    ::UI::Common::UIExtensions::SetAlpha(*text, 0.0f);
    ::UI::Common::UIExtensions::SetAlpha(*hardText, 0.0f);
    // A timer left from an earlier start would set isPrepared_ too soon for this one.
    prepareTween_.Kill();
    prepareTween_ = Engine::Tweens::DelayedCall(
                        prepareDelay,
                        [self = Engine::WeakRef<IntroPanel>(this)] {
                            // Until this runs, 0.3 s in by default, taps are ignored, so a tap
                            // meant for the previous screen does not skip the intro.
                            if (self) self->isPrepared_ = true;
                        },
                        true)
                        .LinkTo(*this);
    SetViewsActive(true);
    inTargetView->SetEnabled(true);
    sequence_.Kill();
    BuildSequence();
}

// Timeline for a start delay of 0.1 s and a wait of 0.7 s: the last fade-in, that of the text,
// ends at 0.1 + 0.15 + 0.2 = 0.45 s, the wait ends at 1.15 s, the texts are gone at 1.35 s and the
// title is closed at 1.55 s, when the flight starts. A new type moves that to 1.85 s.
void IntroPanel::BuildSequence() {
    const float start = startDelay_;
    ::UI::Common::UIExtensions::SetAlpha(*backgroundImage, 0.0f);
    // Only the width is closed; height and depth keep their scale, since the tweens below touch X
    // alone.
    title->SetLocalScale({0.0f, title->LocalScale().y, title->LocalScale().z});
    sequence_ = Engine::Tweens::Sequence();
    sequence_.LinkTo(*this);
    sequence_.At(start, Engine::UiTweens::Fade(*backgroundImage, BackgroundAlpha, kFadeInDuration)
                            .SetEase(Engine::Ease::Linear));
    sequence_.At(start, Engine::TransformTweens::ScaleX(*title, 1.0f, kFadeInDuration).SetEase(Engine::Ease::OutBack));
    sequence_.At(start + kTextDelay,
                 Engine::UiTweens::Fade(*text, 1.0f, kTextFadeDuration).SetEase(Engine::Ease::Linear));
    sequence_.At(start, Engine::UiTweens::Fade(*hardText, 1.0f, kTextFadeDuration).SetEase(Engine::Ease::Linear));
    for (size_t i = 0; i < targetWidgets_.size() && i < inTargets.size(); ++i) {
        if (!targetWidgets_[i]->IsTargetExist()) continue;
        // The HUD's own count stays hidden while the card shows it; landing or a tap brings it
        // back.
        targetWidgets_[i]->HideContainer();
        UiRect* container = inTargets[i]->Container();
        container->SetLocalScale({0.0f, 0.0f, 0.0f});
        sequence_.At(start,
                     Engine::TransformTweens::Scale(*container, kCardScale, kFadeInDuration).SetEase(Engine::Ease::OutBack));
    }
    sequence_.ThenWait(waitTime_);
    sequence_.Then(Engine::UiTweens::Fade(*text, 0.0f, kTextFadeDuration).SetEase(Engine::Ease::Linear));
    sequence_.AlongWith(Engine::UiTweens::Fade(*hardText, 0.0f, kTextFadeDuration).SetEase(Engine::Ease::Linear));
    sequence_.Then(Engine::TransformTweens::ScaleX(*title, 0.0f, kTitleCloseDuration).SetEase(Engine::Ease::InBack));
    // The strip's slide-in starts before the cards fly. The background fade is not part of the
    // sequence, so the flight does not wait 0.6 s for it.
    sequence_.ThenCall([this] {
        RunOnComplete();
        Engine::UiTweens::Fade(*backgroundImage, 0.0f, kBackgroundFadeOutDuration).SetEase(Engine::Ease::Linear);
    });
    sequence_.ThenCall([this] { Animate(); });
}

void IntroPanel::Animate() {
    // An enabled grid would keep putting the cards back into their cells while the path tween
    // moves them.
    inTargetView->SetEnabled(false);
    const bool portrait = Vantor::UIFramework::UIFrameHelper::IsPortraitMode();
    const float sideStep = portrait ? kPortraitSideStep : kLandscapeSideStep;
    const float duration = portrait ? kPortraitFlight : kLandscapeFlight;
    for (size_t i = 0; i < inTargets.size() && i < targetWidgets_.size(); ++i) {
        IntroWidget* card = inTargets[i];
        // Cards were switched on by the same target check that BuildSequence uses, so the cards
        // that grew in are the ones that fly.
        if (!card->GetGameObject()->ActiveSelf()) continue;
        const Vector3 from = card->GetTransform()->Position();
        // The path first swings left and up, then ends a little below the widget: in portrait a
        // card at (2, 0) passes (1, 0.5).
        const Vector3 bend = from + Vector3{-sideStep, 0.5f, 0.0f};
        const Vector3 to = targetWidgets_[i]->GetTransform()->Position() + Vector3{0.0f, -0.75f, 0.0f};
        // The index counts hidden cards as well: with cards 0 and 2 shown, the second starts after
        // 0.05 s, not 0.025 s.
        const float delay = CardFlightStagger * static_cast<float>(i);
        card->HideDetailViews();
        card->DOIconTransform(kIconMoveDuration, delay);
        card->AnimateIntroScale(delay + kIntroScaleLag);
        Engine::TransformTweens::MovePath(*card->GetTransform(), {bend, to}, duration)
            .SetEase(Engine::Ease::OutSine)
            .SetDelay(delay)
            .OnComplete([landed = Engine::WeakRef<IntroWidget>(card),
                         widget = Engine::WeakRef<::UI::Widgets::TargetWidget>(targetWidgets_[i]),
                         windowRect = gameplayWindowRect] {
                // Card and widget are held weakly because either may be destroyed during the
                // flight.
                if (landed) landed->HideCardDelayed(windowRect);
                if (widget) widget->ShowContainer();
            });
    }
    // Called as the flight begins, not when it ends, so the zoom and the flight overlap.
    CompleteIntroduction();
}

void IntroPanel::CompleteIntroduction() {
    // A tap during the flight comes here a second time; without the flag it would start a second
    // zoom and dispatch ReadyToGameplay twice.
    if (isCompleting_) return;
    isCompleting_ = true;
    RunOpeningZoom([self = Engine::WeakRef<IntroPanel>(this)] {
        if (!self) return;
        // Until now the background stayed on and could still be tapped; it goes before the
        // dispatch so that it no longer takes taps once play starts.
        self->background->GetGameObject()->SetActive(false);
        self->title->GetGameObject()->SetActive(false);
        Signals::Get<Gameplay::ReadyToGameplay>().Dispatch();
        // Cleared after the dispatch, so a listener that calls back into CompleteIntroduction is
        // still turned away.
        self->isCompleting_ = false;
    });
}

void IntroPanel::OnBackgroundClicked() {
    if (!isPrepared_ || isClicked_ || isAnyNewTargetExist_) return;
    isClicked_ = true;
    SetViewsActive(false);
    // BuildSequence hid these containers, and after a tap no landing may come to show them again.
    for (::UI::Widgets::TargetWidget* widget : targetWidgets_) widget->ShowContainer();
    // Stops the pending callbacks, which would otherwise start the flight after the skip.
    sequence_.Kill();
    RunOnComplete();
    CompleteIntroduction();
}

// The strip's slide-in runs once per intro: a tap after the title closed must not start a second
// rocket check.
void IntroPanel::RunOnComplete() {
    if (!onComplete_) return;
    // The member is emptied before the call, so an action that leads back here finds nothing to
    // run. The explicit null is needed because a moved-from std::function may still hold a target.
    std::function<void()> action = std::move(onComplete_);
    onComplete_ = nullptr;
    action();
}

// Stops the intro without finishing it: neither the strip's slide-in nor ReadyToGameplay is
// triggered from here.
void IntroPanel::Kill() {
    background->GetGameObject()->SetActive(false);
    inTargetView->GetGameObject()->SetActive(false);
    for (IntroWidget* card : inTargets) card->Kill();
    sequence_.Kill();
    prepareTween_.Kill();
}

}  // namespace GameSystem::RevovaZevuvi::UI
