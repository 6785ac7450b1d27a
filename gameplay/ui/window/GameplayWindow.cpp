/*
 * Turns level, tutorial, banner and input signals into calls on the HUD widgets, the targets strip
 * and the intro and transition panels. Awake caches the widgets and the strip's resting position,
 * and later handlers work from those. The strip is moved by tweens on one target, so code that
 * moves it first kills whatever tween still runs there. Once the strip has slid in, CheckRocket
 * dispatches either the rocket's activation or the Started input state, and the latter returns
 * through OnInputStateChanged to enable the settings and retry buttons. Delayed callbacks hold a
 * weak reference and do nothing once the window is gone.
 */
#include "gameplay/ui/window/GameplayWindow.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "core/data/gameplay/GameplayHomeActionData.h"
#include "core/data/gameplay/GameplayStartActionData.h"
#include "core/debug/DebugOptions.h"
#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/WeakRef.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/rockets/RocketRemoteConfig.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/ComboSignals.h"
#include "gameplay/signals/MapSignals.h"
#include "gameplay/signals/RocketSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/TutorialStepType.h"
#include "gameplay/tutorial/TutorialUtils.h"
#include "gameplay/ui/intro/IntroPanel.h"
#include "gameplay/ui/panels/BannerPanel.h"
#include "gameplay/ui/panels/TransitionPanel.h"
#include "gameplay/ui/widgets/HeartWidget.h"
#include "gameplay/ui/widgets/HintWidget.h"
#include "gameplay/ui/widgets/LevelTimerWidget.h"
#include "gameplay/ui/widgets/TargetWidget.h"
#include "gameplay/ui/widgets/WidgetBase.h"
#include "screens/placeholders/CollectionProgressPanel.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameHelper.h"
#include "ui/popups/RectResizeRelay.h"

namespace UI::Windows::Gameplay {

namespace {

namespace Game = ::GameSystem;
using Game::InputSystem::InputState;
using Game::RevovaZevuvi::ObjectType;
using Game::RevovaZevuvi::TutorialSystem::TutorialManager;
using Game::RevovaZevuvi::UI::WidgetBase;
using Vantor::Utils::Signals;
namespace Level = ::GameSystem::Gameplay;

// The only target widgets the window shows and hides by type; the others follow the fan-outs.
constexpr ObjectType kMainTargets[] = {ObjectType::Zibbet, ObjectType::Cat};

// The frame's banner panel's height; its defaults when there is no frame.
float BannerHeight() {
    using Game::RevovaZevuvi::UI::BannerHeights;
    using Game::RevovaZevuvi::UI::BannerPanel;
    // The live panel is asked first because it is built with the layout asset's heights, which can
    // differ from the constants below. A frame without a banner panel falls through to the
    // constants too.
    if (auto* frame = Vantor::UIFramework::UIFrameHelper::CurrentFrame())
        if (auto* banner = frame->FramePanelAs<BannerPanel>(Vantor::UIFramework::FramePanelKind::BannerPanel))
            return banner->Height();
    return Vantor::UIFramework::UIFrameHelper::IsPortraitMode() ? BannerHeights::Portrait
                                                                : BannerHeights::Landscape;
}

float HeightOf(const Engine::UI::UiRect* rect) {
    return rect->Rect().height;
}

}  // namespace

// Does nothing when the layout built no such widget, so handlers can ask for an optional widget
// without checking.
template <class T>
void GameplayWindow::ShowWidget() {
    if (T* widget = GetWidget<T>()) widget->Show();
}

// The orientation is read on each call, not cached, so a CheckBanner run after a rotation takes
// the other height: with the layout's defaults, 192 in portrait and 260 in landscape.
float GameplayWindow::PanelHeight() const {
    return Vantor::UIFramework::UIFrameHelper::IsPortraitMode() ? portraitHeight : landscapeHeight;
}

::UI::Widgets::TargetWidget* GameplayWindow::GetTargetWidget(ObjectType objectType) const {
    // Searches the cached list in order, so the first widget of the type wins. A layout without
    // that target gives null, which callers have to check.
    for (WidgetBase* widget : widgets_) {
        auto* target = dynamic_cast<::UI::Widgets::TargetWidget*>(widget);
        if (target != nullptr && target->TargetType() == objectType) return target;
    }
    return nullptr;
}

void GameplayWindow::Awake() {
    AWindowController::Awake();
    // Read while the strip still stands where the layout put it. OnGameplayPrepared later parks it
    // at y 20, and SlideTargetsIn needs this value to bring it back.
    targetInitialPosition_ = targetsRect->AnchoredPosition();
    // The bars' heights and the orientation may change with the size, so a resize runs the banner
    // layout again. An object without the relay skips this.
    if (auto* relay = GetComponent<::UI::Popups::RectResizeRelay>()) Subscribe(relay->resized, &GameplayWindow::CheckBanner);
    InitializeWidgets();
}

void GameplayWindow::AddListeners() {
    Subscribe(Signals::Get<Level::GoToHome>(), &GameplayWindow::OnGoToHome);
    Subscribe(Signals::Get<Level::TransitionCompleted>(), &GameplayWindow::OnTransitionCompleted);
    Subscribe(Signals::Get<Level::ReadyToGameplay>(), &GameplayWindow::OnReadyToGameplay);
    // The lambdas for the prepared, started and finished signals only drop payloads that the
    // widget calls have no use for.
    Subscribe(Signals::Get<Level::GameplayPrepared>(),
              [this](std::shared_ptr<Level::GameplayStartActionData>) { OnGameplayPrepared(); });
    Subscribe(Signals::Get<Level::GameplayStarted>(),
              [this](std::shared_ptr<Level::GameplayStartActionData>) { OnGameplayStarted(); });
    Subscribe(Signals::Get<Level::GameplayFinished>(),
              [this](bool, std::shared_ptr<Level::GameplayResultData>) { DisposeWidgets(); });
    Subscribe(Signals::Get<::Common::TutorialStepUpdated>(), &GameplayWindow::OnTutorialStepUpdated);
    Subscribe(Signals::Get<::Common::TutorialCompleted>(), &GameplayWindow::OnTutorialCompleted);
    Subscribe(Signals::Get<::Common::BannerStateUpdated>(), &GameplayWindow::OnBannerStateUpdated);
    Subscribe(Signals::Get<::Common::InputStateChanged>(), &GameplayWindow::OnInputStateChanged);
    Subscribe(Signals::Get<Level::RequestSideRocketEffect>(), &GameplayWindow::OnRequestSideRocketEffect);
}

void GameplayWindow::On_UIOpen() {
    AWindowController::On_UIOpen();
    OpenWidgets();
    // Settings and retry stay hidden while a tutorial is available. OnReadyToGameplay applies the
    // same rule, and OnTutorialCompleted brings them back.
    SetSettingsButtonShown(!TutorialManager::TutorialAvailable());
    levelText->SetText(fmt::format("Lvl. {0}", Game::SaveSystem::GlobalSaveData::Level->Amount()));
}

void GameplayWindow::InitializeWidgets() {
    // A snapshot of the widgets under the window: one added later gets none of the calls below,
    // and GetWidget misses it, until this runs again.
    widgets_ = GetGameObject()->GetComponentsInChildren<WidgetBase>(true);
    for (WidgetBase* widget : widgets_) widget->Initialize(ScreenId());
}

void GameplayWindow::OpenWidgets() {
    for (WidgetBase* widget : widgets_) widget->Open();
}

void GameplayWindow::PrepareWidgets() {
    for (WidgetBase* widget : widgets_) widget->Prepare();
}

void GameplayWindow::HideWidgets() {
    for (WidgetBase* widget : widgets_) widget->Hide();
}

void GameplayWindow::DisposeWidgets() {
    for (WidgetBase* widget : widgets_) widget->Dispose();
}

void GameplayWindow::OnGameplayPrepared() {
    // A slide still running would pull the strip back into view after it is parked, so it is
    // stopped first.
    Engine::TweenManager::Instance().KillByTarget(targetsRect);
    targetsRect->SetAnchoredPosition({0.0f, ParkedStripY});
    PrepareWidgets();
    // Comes last so that the map margins are dispatched for the new level even if the banner state
    // has not changed since the previous one.
    CheckBanner();
}

void GameplayWindow::OnGameplayStarted() {
    transitionPanel->OpenAnimate();
    // The prepared signal has already done this, so a level that sends both signals calls Prepare
    // twice on each widget, and Prepare has to stand repetition.
    PrepareWidgets();
}

void GameplayWindow::OnTransitionCompleted() {
    // Tells the next OnReadyToGameplay that the intro brings the strip in, so that handler does
    // not start a second slide.
    hasIntroductionPlayed_ = true;
    ShowMainTargets();
    introPanel->PlayIntroduction([self = Engine::WeakRef<GameplayWindow>(this)] {
        if (self) self->SlideTargetsIn();
    });
}

void GameplayWindow::OnReadyToGameplay() {
    const bool tutorialAvailable = TutorialManager::TutorialAvailable();
    // During a tutorial the hint widget is held back here; the ShowHint step shows it through
    // OnTutorialStepUpdated.
    if (!tutorialAvailable && Game::RevovaZevuvi::HintSystem::HintRemoteConfig::HintAvailable) ShowHintWidget();
    SetSettingsButtonShown(!tutorialAvailable);
    ShowWidget<::UI::Widgets::LevelTimerWidget>();
    ShowWidget<::UI::Widgets::HeartWidget>();
    // An attempt that had no TransitionCompleted before it finds the flag false and brings the
    // strip in here. Clearing the flag afterwards keeps one attempt's intro from suppressing the
    // next attempt's slide.
    if (!hasIntroductionPlayed_) ShowTargetView();
    hasIntroductionPlayed_ = false;
}

void GameplayWindow::ShowTargetView() {
    ShowMainTargets();
    SlideTargetsIn();
}

void GameplayWindow::ShowMainTargets() {
    for (const ObjectType type : kMainTargets)
        if (auto* target = GetTargetWidget(type)) target->Show();
}

void GameplayWindow::SlideTargetsIn() {
    Engine::TweenManager::Instance().KillByTarget(targetsRect);
    // Parks only the y and keeps the x, so each slide starts from 20 wherever an earlier tween
    // left the strip.
    targetsRect->SetAnchoredPosition({targetsRect->AnchoredPosition().x, ParkedStripY});
    // OutBack runs slightly past the resting y and settles back within the 0.3 seconds. The rocket
    // check waits for completion, so input is not handed over while the strip still moves.
    Engine::UiTweens::AnchorPosY(*targetsRect, targetInitialPosition_.y, StripInDuration)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([self = Engine::WeakRef<GameplayWindow>(this)] {
            if (self) self->CheckRocket();
        });
}

void GameplayWindow::CheckRocket() {
    using Game::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData;
    // A rocket needs all three: the feature switched on, none used yet and at least one owned. On
    // that path this method sends no input state.
    if (Game::RevovaZevuvi::RocketSystem::RocketRemoteConfig::RocketAvailable && !RevovaZevuviSaveData::RocketUsed &&
        Game::SaveSystem::GlobalSaveData::Rocket->Amount() > 0)
        Signals::Get<Level::RocketActivated>().Dispatch();
    else
        Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Started);
    // Set on both paths, so a later check goes straight to Started until the flag is cleared. With
    // 0 rockets at the first check, gaining one afterwards does not activate it.
    RevovaZevuviSaveData::RocketUsed = true;
}

void GameplayWindow::OnGoToHome(std::shared_ptr<Level::GameplayHomeActionData> action) {
    // An intro still playing would run the start of play in the menu.
    if (introPanel != nullptr) introPanel->Kill();
    HideWidgets();
    Engine::TweenManager::Instance().KillByTarget(targetsRect);
    // The main targets are deactivated only when the strip has reached its parked y, so they do
    // not vanish halfway through the slide.
    Engine::UiTweens::AnchorPosY(*targetsRect, ParkedStripY, StripOutDuration)
        .OnComplete([self = Engine::WeakRef<GameplayWindow>(this)] {
            if (!self) return;
            for (const ObjectType type : kMainTargets)
                if (auto* target = self->GetTargetWidget(type)) target->GetGameObject()->SetActive(false);
        });
    // The 0.3 second delay outlasts the strip's 0.15 second exit, so the strip is parked before
    // the transition starts to close. The action moves into the callback, which keeps it alive
    // until then.
    Engine::Tweens::DelayedCall(
        HomeTransitionDelay,
        [self = Engine::WeakRef<GameplayWindow>(this), action = std::move(action)] {
            if (self) self->transitionPanel->CloseAnimate(action);
        },
        true)
        .LinkTo(*this);
}

void GameplayWindow::CheckBanner() {
    if (isBannerActive_) {
        // With a banner, the widget area's lower edge rises to PanelHeight and the banner stands
        // in for the bottom bar, so its height becomes the map's lower margin.
        widgetsRect->SetOffsetMin({0.0f, PanelHeight()});
        bottomPanelRect->GetGameObject()->SetActive(false);
        Signals::Get<Level::MapMarginsChanged>().Dispatch(BannerHeight(), HeightOf(topPanelRect));
        return;
    }
    // Without a banner the area drops back to the default offset, 67 unless the layout says
    // otherwise, and the bottom bar supplies the lower margin.
    widgetsRect->SetOffsetMin({0.0f, defaultHeight});
    bottomPanelRect->GetGameObject()->SetActive(true);
    Signals::Get<Level::MapMarginsChanged>().Dispatch(HeightOf(bottomPanelRect), HeightOf(topPanelRect));
}

void GameplayWindow::OnBannerStateUpdated(bool isActive) {
    // Kept in a field because resizes and new levels run CheckBanner again without bringing the
    // banner's state.
    isBannerActive_ = isActive;
    CheckBanner();
}

void GameplayWindow::OnTutorialStepUpdated(
    std::shared_ptr<Game::RevovaZevuvi::TutorialSystem::TutorialStepData> step) {
    using Game::RevovaZevuvi::TutorialSystem::TutorialStepType;
    using Game::RevovaZevuvi::TutorialSystem::TutorialUtils;
    // Other step types and an empty step leave the HUD as it is.
    if (step == nullptr || step->type != TutorialStepType::ShowHint) return;
    if (!step->cameraIsZoomed) {
        ShowHintWidget();
        return;
    }
    auto* camera = Game::RevovaZevuvi::CameraSystem::CameraManager::Instance();
    const std::optional<float> zoomSize = TutorialUtils::GetZoomSize(step.get());
    // A zoom that cannot run would never call back, so the hint widget is shown at once and the
    // tutorial step keeps its widget.
    if (camera == nullptr || !zoomSize) {
        ::Common::AppLog::Error(
            "The hint step's zoom has no camera or no zoom size for this level; the hint widget shows at once",
            "GameplayWindow");
        ShowHintWidget();
        return;
    }
    // The widget appears from the zoom's callback, not alongside the zoom.
    camera->DOZoom(*zoomSize, step->zoomDuration, [self = Engine::WeakRef<GameplayWindow>(this)] {
        if (self) self->ShowHintWidget();
    });
}

void GameplayWindow::OnTutorialCompleted() {
    SetSettingsButtonShown(true);
}

void GameplayWindow::OnInputStateChanged(InputState state) {
    ::Common::AppLog::TestFlight(fmt::format("Changing Input State From {0} to {1}", Engine::ToString(inputState_),
                                             Engine::ToString(state)),
                                 "OnInputStateChanged");
    // Stored after the log line, which needs the old state. Any state but Started makes both
    // buttons unpressable.
    inputState_ = state;
    for (::UI::Buttons::CustomButton* button : {settingsButton, retryButton})
        if (button != nullptr) button->SetInteractable(state == InputState::Started);
}

void GameplayWindow::OnRequestSideRocketEffect() {
    const Game::DebugOptions& options = Game::DebugOptions::Current();
    if (!options.PlaySideRockets()) return;
    // Any type other than Star plays the puf set.
    const auto& particles =
        options.SideRocketType() == Game::SideRocketType::Star ? starSideParticles : pufSideParticles;
    for (Engine::ParticleSystem* particle : particles) particle->Play();
}

void GameplayWindow::KillWindow() {
    introPanel->Kill();
    transitionPanel->Kill();
    // The collection panel belongs to the frame, not to this window, so it is looked up and may be
    // absent; the two panels above must be assigned.
    if (auto* frame = Vantor::UIFramework::UIFrameHelper::CurrentFrame())
        if (auto* panel = frame->FramePanelAs<Game::RevovaZevuvi::CollectionSystem::UI::CollectionProgressPanel>(
                Vantor::UIFramework::FramePanelKind::CollectionProgressPanel))
            panel->Kill();
}

void GameplayWindow::ShowHintWidget() {
    ShowWidget<::UI::Widgets::HintWidget>();
}

// Switches the objects on and off, independently of OnInputStateChanged, which sets whether they
// react. A button can be pressed only when it is both shown and interactable.
void GameplayWindow::SetSettingsButtonShown(bool shown) {
    for (::UI::Buttons::CustomButton* button : {settingsButton, retryButton})
        if (button != nullptr) button->GetGameObject()->SetActive(shown);
}

}  // namespace UI::Windows::Gameplay
