/*
 * Turns tutorial signals into overlay state: which hand, backdrop or panel is visible, where, and
 * how it moves. A first-level step is stored at once and shown after its delay, while an adaptive
 * tutorial is shown directly; both share the backdrop and the info panel, so each path hides the
 * other's elements first. Animations are tweens that write into state_, and their handles are kept
 * so that hiding can stop them. A press on the clickable info panel sends the result back out as a
 * signal, and listeners may change this controller before that dispatch returns.
 */
#include "gameplay/tutorial/TutorialPanelController.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "core/data/gameplay/InputState.h"
#include "core/localization/LocalizationHelper.h"
#include "core/logging/AppLog.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/AdSignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/math/MathUtil.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/text/Text.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiRect.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/TutorialZoomContainer.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorialData.h"
#include "gameplay/tutorial/adaptive/content/PanContent.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/framework/UIFrameHelper.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem {

using Adaptive::AdaptiveTutorialData;
using Adaptive::AdaptiveTutorialType;
using Engine::Tweens::Between;
using SaveSystem::RevovaZevuviSaveData;
using Vantor::Utils::Signals;

namespace {

constexpr float kBackdropFadeSeconds = 0.2f;
// Top of the hint hand's stroke in the two layouts. With the travel of 50 it moves between 520 and
// 470, or between 400 and 350.
constexpr float kHintHandRaisedY = 520.0f;
constexpr float kHintHandY = 400.0f;
constexpr float kHintHandTravel = 50.0f;
// Added after the conversion to a UI world point, so it is measured in that space: a little right
// of and below the object.
const Engine::Vector3 kSelectionHandOffset{0.3f, -0.3f, 0.0f};
const Engine::Vector2 kBannerOffsetMin{0.0f, 70.0f};
const Engine::Vector2 kPanHandSize{160.0f, 160.0f};

// The drag tutorial's content: the hand that strokes over the map.
Engine::GameObject* BuildPanContent(Engine::Transform* parent) {
    Engine::GameObject* content = Engine::GameObject::Create<Engine::UI::UiRect>("PanContent", parent);
    auto* pan = content->AddComponent<Adaptive::Content::PanContent>();
    // PanContent gets its hand here, since the object is built in code and no scene file fills the
    // field.
    pan->handImage = UI::WidgetViews::AddImage("Hand", content->GetTransform(), kPanHandSize);
    return content;
}

}  // namespace

TutorialPanelController* TutorialPanelController::BuildForScene(Engine::Transform* parent) {
    Engine::GameObject* overlay = Engine::GameObject::Create("TutorialPanel", parent);
    auto* controller = overlay->AddComponent<TutorialPanelController>();
    controller->zoomContainer = Engine::GameObject::Create("TutorialZoomContainer", overlay->GetTransform())
                                    ->AddComponent<TutorialZoomContainer>();
    // Walking the enum gives a newly added adaptive type its content object without a change here.
    // None stands for no tutorial and gets no object.
    for (const auto& [type, name] : Engine::EnumMembers<AdaptiveTutorialType>()) {
        if (type == AdaptiveTutorialType::None) continue;
        Engine::GameObject* content =
            type == AdaptiveTutorialType::Pan
                ? BuildPanContent(overlay->GetTransform())
                : Engine::GameObject::Create(std::string(name) + "Content", overlay->GetTransform());
        // Content stays inactive until OnAdaptiveTutorialShown activates its type.
        content->SetActive(false);
        controller->adaptiveContent.insert_or_assign(type, content);
    }
    return controller;
}

// Three tokens are kept because those subscriptions are dropped once the first-level tutorial is
// over. The others have no stored token and go on serving adaptive tutorials, level changes and
// banners.
void TutorialPanelController::Awake() {
    hintedItemListener_ =
        Subscribe(Signals::Get<Gameplay::HintedItem>(), &TutorialPanelController::OnHintedItem);
    stepUpdatedListener_ = Subscribe(Signals::Get<::Common::TutorialStepUpdated>(),
                                     &TutorialPanelController::OnTutorialStepUpdated);
    completedListener_ =
        Subscribe(Signals::Get<::Common::TutorialCompleted>(), &TutorialPanelController::OnTutorialCompleted);
    // The three level signals carry different payloads, so small lambdas discard them and lead to
    // the same cleanup. Preparing a level counts as an end too: nothing from the previous one may
    // remain on screen.
    Subscribe(Signals::Get<Gameplay::GameplayPrepared>(),
              [this](std::shared_ptr<Gameplay::GameplayStartActionData>) { OnGameplayEnded(); });
    Subscribe(Signals::Get<Gameplay::GameplayPreFailed>(),
              [this](std::shared_ptr<Gameplay::GameplayResultData>) { OnGameplayEnded(); });
    Subscribe(Signals::Get<Gameplay::GameplayFinished>(),
              [this](bool, std::shared_ptr<Gameplay::GameplayResultData>) { OnGameplayEnded(); });
    Subscribe(Signals::Get<::Common::BannerStateUpdated>(), &TutorialPanelController::OnBannerStateUpdated);
    Subscribe(Signals::Get<::Common::AdaptiveTutorialShown>(), &TutorialPanelController::OnAdaptiveTutorialShown);
    Subscribe(Signals::Get<::Common::AdaptiveTutorialCompleted>(), [this] { HideAdaptivePanels(); });
    // Gives the offset a defined value before the first banner signal arrives.
    UpdateContainerLayout();
}

// --- Steps ---

void TutorialPanelController::OnTutorialStepUpdated(std::shared_ptr<TutorialStepData> step) {
    // Has to come before the assignment below, because HideTutorialPanels also clears
    // currentStep_. In the opposite order the new step would be lost at once.
    HideTutorialPanels();
    HideAdaptivePanels();
    currentStep_ = std::move(step);
    // A null step only clears the overlay.
    if (currentStep_ == nullptr) return;
    // The step already counts as current while this delay runs, so a hint that comes in meanwhile
    // can show the selection hand early.
    stepShowCall_ = Engine::Tweens::DelayedCall(
        currentStep_->stepDelay, [this] { ShowStep(); }, true);
    stepShowCall_.BindTo(*this);
}

void TutorialPanelController::ShowStep() {
    if (currentStep_ == nullptr) return;
    const TutorialStepData& step = *currentStep_;
    // Applies to all step kinds, before the kind picks its hand or panel. A step without a
    // background switches the backdrop off here.
    ShowBackdrop(step.showBackground, step.backgroundAlpha);
    switch (step.type) {
        case TutorialStepType::Zoom:
            ShowZoomHand();
            break;
        case TutorialStepType::ShowHint:
            ShowHintHand();
            break;
        case TutorialStepType::LevelTime:
            ShowInfoPanel(
                true, step.panelPosition,
                ::Common::Localization::LocalizationHelper::GetTranslation(step.description.Term()));
            break;
        default:
            // A find step's hand waits for its object's hint.
            break;
    }
}

void TutorialPanelController::ShowBackdrop(bool show, float alpha) {
    // A fade still running from an earlier showing would go on writing alpha against the new one.
    backdropFade_.Kill();
    state_.bg.active = show;
    if (!show) return;
    // Set by hand so the backdrop does not appear for a moment with its old alpha before the
    // fade's first update.
    state_.bg.alpha = 0.0f;
    backdropFade_ = Between(0.0f, alpha, kBackdropFadeSeconds, [this](float a) { state_.bg.alpha = a; });
    backdropFade_.BindTo(*this);
}

// One pass takes 0.3 + 0.2 + 0.3 = 0.8 seconds: fade in, hold, fade out. The picture is swapped at
// the end of the pass, when alpha is 0, so the change is not seen.
void TutorialPanelController::ShowZoomHand() {
    state_.zoomHand.active = true;
    const auto setAlpha = [this](float a) { state_.zoomHand.alpha = a; };
    zoomHandSequence_ = Engine::Tweens::Sequence()
                            .Then(Between(0.0f, 1.0f, 0.3f, setAlpha))
                            .ThenWait(0.2f)
                            .Then(Between(1.0f, 0.0f, 0.3f, setAlpha))
                            .ThenCall([this] { state_.zoomHandShowsZoomIn = !state_.zoomHandShowsZoomIn; });
    // The loop has no end of its own; HideTutorialPanels kills it.
    zoomHandSequence_.SetLoops(-1).BindTo(*this);
}

void TutorialPanelController::ShowHintHand() {
    // Compared with a tolerance because the anchor is a float. The test is for equality, not for a
    // threshold: 0.1 gives 520, while 0.0 and 0.25 both give 400.
    const float top = Engine::Math::Approximately(widgetRectAnchorMinY, RaisedWidgetAnchorMinY)
                          ? kHintHandRaisedY
                          : kHintHandY;
    state_.hintHand.active = true;
    // Places the hand at the top of its stroke right away. Only y is written, here and in the
    // loop.
    state_.hintHand.position.y = top;
    const auto setY = [this](float y) { state_.hintHand.position.y = y; };
    // Down and up again, 0.4 seconds each, so a pass ends where the next one begins and the loop
    // has no jump.
    hintHandSequence_ = Engine::Tweens::Sequence()
                            .Then(Between(top, top - kHintHandTravel, 0.4f, setY))
                            .Then(Between(top - kHintHandTravel, top, 0.4f, setY));
    hintHandSequence_.SetLoops(-1).BindTo(*this);
}

void TutorialPanelController::OnHintedItem(MapSystem::SelectableItem* item) {
    // The first hint after the tutorial stops being available ends this subscription, so later
    // hints in normal play no longer reach the controller.
    if (!TutorialManager::TutorialAvailable()) {
        Unsubscribe(hintedItemListener_);
        return;
    }
    // Hints also come while no step or another kind of step is current; the hand belongs to find
    // steps alone.
    if (item == nullptr || currentStep_ == nullptr || currentStep_->type != TutorialStepType::SelectItem)
        return;
    ShowSelectionHand(item->GetTransform()->Position());
}

void TutorialPanelController::ShowSelectionHand(Engine::Vector3 itemPosition) {
    const auto* camera = CameraSystem::CameraManager::Instance();
    // A missing camera is logged but does not stop the hand: it then uses the object's own world
    // position, unconverted, plus the offset.
    if (camera == nullptr)
        ::Common::AppLog::Error("No camera manager: the selection hand stands at the object's world point",
                                "ShowSelectionHand");
    // A repeated hint moves the hand and restarts its loop, so the old sequence must stop writing
    // scale and alpha.
    selectionHandSequence_.Kill();
    state_.selectionHand.active = true;
    state_.selectionHand.position =
        (camera != nullptr ? camera->GameUIViewportToWorldPoint(itemPosition) : itemPosition) +
        kSelectionHandOffset;
    // A pass lasts 1.1 seconds: the scale shrinks from 1.2 to 1.0 in 0.8 seconds, then alpha falls
    // from 1 to 0 in 0.3 seconds.
    selectionHandSequence_ =
        Engine::Tweens::Sequence()
            .Then(Between(1.2f, 1.0f, 0.8f, [this](float s) { state_.selectionHand.scale = s; }))
            .ThenCall([this] { state_.selectionHand.alpha = 1.0f; })
            .Then(Between(1.0f, 0.0f, 0.3f, [this](float a) { state_.selectionHand.alpha = a; }));
    selectionHandSequence_.SetLoops(-1).BindTo(*this);
}

// --- Info panel ---

void TutorialPanelController::ShowInfoPanel(bool showInfo, Engine::Vector2 position, std::string text) {
    // Without this, the delayed call of an earlier showing could make the new panel clickable
    // before its own 1.25 seconds are over.
    infoPanelClickableCall_.Kill();
    infoTextScale_.Kill();
    state_.infoPanelDescription.position = position;
    state_.infoPanelDescriptionText = std::move(text);
    state_.infoPanelContainer.active = true;
    state_.infoPanelContainerClickable = false;
    state_.infoPanelContainerImageShown = false;
    state_.infoPanel.active = showInfo;
    // The container is active by now but not clickable, and no call is booked to change that, so
    // PressInfoPanel refuses presses for content without a panel.
    if (!showInfo) return;
    // The scale tween waits 0.1 seconds, so the text is set to zero first; otherwise it would
    // stand there at its old size during the wait.
    state_.infoPanelDescription.scale = 0.0f;
    infoTextScale_ = Between(0.0f, 1.0f, 0.25f, [this](float s) { state_.infoPanelDescription.scale = s; });
    // OutBack overshoots the target and then settles, so the text is briefly larger than 1. It
    // rests after 0.1 + 0.25 = 0.35 seconds, well before the panel becomes clickable.
    infoTextScale_.SetDelay(0.1f).SetEase(Engine::Ease::OutBack).BindTo(*this);
    infoPanelClickableCall_ = Engine::Tweens::DelayedCall(
        InfoPanelClickDelay,
        [this] {
            state_.infoPanelContainerClickable = true;
            state_.infoPanelContainerImageShown = true;
        },
        true);
    infoPanelClickableCall_.BindTo(*this);
}

bool TutorialPanelController::PressInfoPanel() {
    if (!IsInfoPanelClickable()) return false;
    // The panel is closed before any signal goes out. A listener may show the next step during the
    // dispatch, and closing afterwards would wipe what it set; a second tap is refused as well.
    state_.infoPanelContainerClickable = false;
    state_.infoPanelContainerImageShown = false;
    state_.infoPanelContainer.active = false;
    state_.bg.active = false;
    // An adaptive tutorial goes first. For a step, the dispatch may replace or clear currentStep_,
    // so nothing after it reads the step.
    if (currentAdaptiveType_ != AdaptiveTutorialType::None)
        DismissAdaptiveTutorial();
    else if (currentStep_ != nullptr)
        Signals::Get<::Common::TutorialStepCompleted>().Dispatch(currentStep_->type);
    // True says that the press was accepted, even if neither an adaptive tutorial nor a step was
    // current.
    return true;
}

// --- Adaptive tutorials ---

void TutorialPanelController::OnAdaptiveTutorialShown(AdaptiveTutorialType type,
                                                      std::shared_ptr<AdaptiveTutorialData> content) {
    // Hiding comes before the checks, so missing content or an already shown type still clears the
    // overlay and forgets the current step.
    HideTutorialPanels();
    HideAdaptivePanels();
    if (content == nullptr) {
        ::Common::AppLog::Error(fmt::format("No content to show the {0} tutorial", Engine::ToString(type)),
                                "AdaptiveTutorialShown");
        return;
    }
    // The flag is saved on dismissal and not on showing, so a tutorial hidden by a level change
    // before the press can appear again.
    if (RevovaZevuviSaveData::IsAdaptiveTutorialShown(type)) return;
    currentAdaptiveType_ = type;
    currentAdaptiveContent_ = std::move(content);
    const AdaptiveTutorialData& shown = *currentAdaptiveContent_;
    // Input is paused together with the backdrop. Content without one leaves the player in
    // control.
    if (shown.showBackground)
        Signals::Get<::Common::InputStateChanged>().Dispatch(InputSystem::InputState::Paused);
    ShowBackdrop(shown.showBackground, shown.backgroundAlpha);
    adaptiveContent.Activate(type);
    // With showPanel false no press can dismiss it. It then stays until AdaptiveTutorialCompleted,
    // a level signal, a first-level step or another adaptive tutorial hides it.
    ShowInfoPanel(shown.showPanel, shown.panelPosition, AdaptiveText(shown));
}

std::string TutorialPanelController::AdaptiveText(const AdaptiveTutorialData& content) {
    std::string text = ::Common::Localization::LocalizationHelper::GetTranslation(content.description.Term());
    // The replacements work on the growing result, so a key that occurs inside an already inserted
    // value is replaced too if its turn comes later.
    for (const auto& [key, value] : content.DescriptionReplaceDictionary())
        text = Engine::Text::ReplaceAll(text, key, value);
    return text;
}

void TutorialPanelController::DismissAdaptiveTutorial() {
    state_.infoPanel.active = false;
    adaptiveContent.DeactivateAll();
    // Type and content are taken into locals because a listener of the signal below can cause
    // HideAdaptivePanels, which resets both members.
    const AdaptiveTutorialType type = currentAdaptiveType_;
    const std::shared_ptr<AdaptiveTutorialData> content = std::move(currentAdaptiveContent_);
    // Saved before the dispatch, so listeners already find the tutorial marked as shown.
    RevovaZevuviSaveData::SaveAdaptiveTutorial(type, true);
    Signals::Get<::Common::AdaptiveTutorialClicked>().Dispatch(type);
    currentAdaptiveType_ = AdaptiveTutorialType::None;
    // Resuming input depends on the content's own inputStated flag, separate from the
    // showBackground flag that pauses it.
    if (content != nullptr && content->inputStated) {
        ::Common::AppLog::Info("Switching InputState to Started !", "DismissAdaptiveTutorial");
        Signals::Get<::Common::InputStateChanged>().Dispatch(InputSystem::InputState::Started);
    }
}

// --- Hiding and layout ---

void TutorialPanelController::HideTutorialPanels() {
    // Stopping the tweens comes with clearing the flags: a pending stepShowCall_ would otherwise
    // bring the overlay back later, and the endless loops would keep writing into hidden elements.
    stepShowCall_.Kill();
    backdropFade_.Kill();
    zoomHandSequence_.Kill();
    hintHandSequence_.Kill();
    selectionHandSequence_.Kill();
    state_.bg.active = false;
    state_.hintHand.active = false;
    state_.selectionHand.active = false;
    state_.zoomHand.active = false;
    currentStep_ = nullptr;
}

// The info panel is shared with the LevelTime step, so this also closes that step's panel. Callers
// that clear the whole overlay therefore use both hide methods.
void TutorialPanelController::HideAdaptivePanels() {
    adaptiveContent.DeactivateAll();
    // Left alive, this call would make the panel clickable after it was hidden.
    infoPanelClickableCall_.Kill();
    state_.infoPanelContainerClickable = false;
    state_.infoPanelContainerImageShown = false;
    state_.infoPanel.active = false;
    currentAdaptiveType_ = AdaptiveTutorialType::None;
    currentAdaptiveContent_ = nullptr;
}

// Can run inside PressInfoPanel, when the pressed step was the last one. From here on first-level
// steps and hints no longer reach the overlay.
void TutorialPanelController::OnTutorialCompleted() {
    HideTutorialPanels();
    HideAdaptivePanels();
    Unsubscribe(hintedItemListener_);
    Unsubscribe(stepUpdatedListener_);
    Unsubscribe(completedListener_);
}

// Keeps the subscriptions, unlike OnTutorialCompleted, so a tutorial started over on the next
// level is shown again.
void TutorialPanelController::OnGameplayEnded() {
    HideTutorialPanels();
    HideAdaptivePanels();
}

void TutorialPanelController::OnBannerStateUpdated(bool active) {
    bannerShown_ = active;
    UpdateContainerLayout();
}

void TutorialPanelController::UpdateContainerLayout() {
    const bool landscape = !Vantor::UIFramework::UIFrameHelper::IsPortraitMode();
    // Both conditions are needed: with a banner, a 2400x1080 screen gets (0, 70) and a 1080x2400
    // one gets (0, 0). Without a banner the offset is zero either way.
    state_.containerOffsetMin = bannerShown_ && landscape ? kBannerOffsetMin : Engine::Vector2::Zero();
}

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
