/*
 * Runs the in-game hint button: its count, its attention effects, the spending of hints and the
 * fly-in after a purchase. A press only announces a click; the spending happens when a hint
 * request arrives with an object, and with no hint left that request opens the purchase popup
 * instead. A purchase pauses input, flies items into the button one by one and resumes input when
 * the last has landed. Two looping effects share one glow strip, so starting the tutorial glow
 * stops the highlight. Prepare attaches most listeners, and Dispose also clears up a fly-in cut
 * short.
 */
#include "gameplay/ui/widgets/HintWidget.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/rewards/RewardData.h"
#include "core/logging/AppLog.h"
#include "core/save/GlobalSaveData.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/effects/VFXManager.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/hints/HintUIItem.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/settings/GameResources.h"
#include "gameplay/settings/RevovaZevuviVisualSettings.h"
#include "gameplay/signals/HintSignals.h"
#include "gameplay/signals/TutorialSignals.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/TutorialStepType.h"
#include "gameplay/ui/widgets/WidgetViews.h"
#include "ui/buttons/CustomButton.h"
#include "ui/framework/ScreenId.h"
#include "ui/signals/ScreenSignals.h"

namespace UI::Widgets {

namespace {

using GameSystem::Data::DiffInfo;
using GameSystem::Data::RewardSignalMeta;
using GameSystem::Enum::DiffReason;
using GameSystem::Enum::DiffReasonAction;
using GameSystem::InputSystem::InputState;
using GameSystem::RevovaZevuvi::HintSystem::HintRemoteConfig;
using GameSystem::RevovaZevuvi::HintSystem::HintUIItem;
using GameSystem::RevovaZevuvi::MapSystem::SelectableItem;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialManager;
using GameSystem::SaveSystem::GlobalSaveData;
using Vantor::Utils::Signals;
namespace Views = GameSystem::RevovaZevuvi::UI::WidgetViews;

constexpr Engine::Vector2 kSize{140.0f, 140.0f};
constexpr Engine::Vector2 kCountSize{60.0f, 60.0f};
constexpr Engine::Vector2 kGlowSize{40.0f, 140.0f};
constexpr float kSlideInSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.2f;
constexpr float kGlowSweepSeconds = 1.0f;
constexpr float kGlowRestSeconds = 1.5f;
constexpr float kHighlightSweepSeconds = 0.7f;
constexpr float kHighlightPauseSeconds = 0.3f;
constexpr float kShakeSeconds = 0.2f;
constexpr Engine::Vector3 kShakeStrength{0.0f, 0.0f, 15.0f};
constexpr int kShakeVibrato = 60;
constexpr float kShakeRandomness = 90.0f;
constexpr float kPunch = 0.2f;
constexpr float kPunchSeconds = 0.15f;

// The reward data for a single hint, used both for earning and for consuming, so the two bookings
// cancel out exactly.
std::shared_ptr<RewardSignalMeta> OneHint() {
    return std::make_shared<RewardSignalMeta>(std::make_shared<GameSystem::Data::RewardData::ConsumableRewardData>(
        GameSystem::Enum::ConsumableItemType::Hint, 1, GameSystem::Enum::CountType::Amount));
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// One pass of the glow strip across the button.
Engine::Tween SweepGlow(Engine::UI::UiRect& strip, float seconds) {
    // Drives x alone and reads y back on each update, so the strip keeps its height on the button.
    return Engine::Tweens::Between(HintWidget::GlowStartX, HintWidget::GlowEndX, seconds,
                                   [&strip](float x) { strip.SetAnchoredPosition({x, strip.AnchoredPosition().y}); })
        .BindTo(strip);
}

}  // namespace

HintWidget* HintWidget::Build(Engine::Transform* parent) {
    Engine::Lifecycle::BuildScope scope;
    Engine::UI::UiRect* root = Views::AddRect("HintWidget", parent, kSize);
    Engine::GameObject* object = root->GetGameObject();
    // The widget's own graphic takes the presses.
    auto* hitArea = object->AddComponent<Engine::UI::Image>();
    // Alpha 0 keeps the graphic unseen. It sits on the root and not on the sliding view, so the
    // press area stays put while the view moves.
    hitArea->SetColor(Engine::Color::White().WithAlpha(0.0f));
    Engine::UI::Canvas* canvas = Views::AddCanvas(*object);
    auto* button = object->AddComponent<::UI::Buttons::CustomButton>();
    button->SetBackgroundGraphic(hitArea);
    auto* widget = object->AddComponent<HintWidget>();
    widget->canvas = canvas;
    widget->SetFocusCanvas(canvas);

    // The view rests inside the widget's right edge and slides in from beyond it.
    Engine::UI::UiRect* view = Views::AddRect("View", root, kSize);
    view->SetAnchorMin({1.0f, 0.5f});
    view->SetAnchorMax({1.0f, 0.5f});
    // With a width of 140 this is x = -70 from the right edge. Awake stores it as the resting
    // place, and its mirror image, +70, is where the view hides.
    view->SetAnchoredPosition({-kSize.x * 0.5f, 0.0f});
    widget->view = view;
    widget->icon = Views::AddImage("Icon", view, kSize)->GetTransform();
    widget->plusView = Views::AddImage("PlusView", view, kCountSize)->GetGameObject();
    Engine::UI::UiRect* countView = Views::AddRect("CountView", view, kCountSize);
    // Otherwise the count's graphic could catch presses meant for the hit area.
    countView->GetGameObject()->AddComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    widget->countView = countView->GetGameObject();
    widget->hintCountText = Views::AddText("CountText", countView, kCountSize, "0");
    // Both sit at (49, -49), in the same corner, because RefreshCount shows one or the other.
    for (Engine::GameObject* corner : {widget->plusView, widget->countView})
        corner->GetTransform()->SetLocalPosition({kSize.x * 0.35f, -kSize.y * 0.35f, 0.0f});
    Engine::UI::Image* glow = Views::AddImage("Glow", view, kGlowSize);
    widget->glowView = glow->Rect();
    glow->GetGameObject()->SetActive(false);
    return widget;
}

void HintWidget::Awake() {
    WidgetBase::Awake();
    // Read once, before any slide has moved the view; Show and Hide both work out their positions
    // from it.
    if (view != nullptr) initialPosition_ = view->AnchoredPosition();
    // Subscribed here and not in Prepare, so the count also follows changes made while the widget
    // is not prepared.
    Subscribe(Signals::Get<GameSystem::Gameplay::HintAmountUpdated>(), &HintWidget::RefreshCount);
}

void HintWidget::Prepare() {
    WidgetBase::Prepare();
    ListenWhilePrepared(Signals::Get<::Common::TutorialCompleted>(), &HintWidget::OnTutorialCompleted);
    ListenWhilePrepared(Signals::Get<GameSystem::Gameplay::HintRequested>(), &HintWidget::OnHintRequested);
    // The handler needs no details of the reward: it reads the new amount from the save data.
    ListenWhilePrepared(Signals::Get<::Common::ConsumableEarnedGiven>(),
                        [this](std::shared_ptr<RewardSignalMeta>, std::shared_ptr<DiffInfo>) {
                            OnConsumableEarnedGiven();
                        });
    ListenWhilePrepared(Signals::Get<GameSystem::Gameplay::GameplayStarted>(),
                        [this](std::shared_ptr<GameSystem::Gameplay::GameplayStartActionData>) { OnLevelStarted(); });
    ListenWhilePrepared(Signals::Get<GameSystem::Gameplay::GameplayContinued>(),
                        [this](std::shared_ptr<GameSystem::Gameplay::GameplayStartActionData>) { OnLevelStarted(); });
    ListenWhilePrepared(
        Signals::Get<::UI::Common::RequestIndependentUIShow>(),
        [this](std::string name, std::shared_ptr<::UI::IndependentUI::IIndependentUIProperties>) {
            OnIndependentUIShow(name);
        });
    ListenWhilePrepared(Signals::Get<::UI::Common::RequestIndependentUIHide>(), &HintWidget::OnIndependentUIHide);
    ListenWhilePrepared(Signals::Get<::UI::Common::PopupOpened>(), &HintWidget::OnPopupOpened);
    ListenWhilePrepared(Signals::Get<::UI::Common::PopupClosed>(), &HintWidget::OnPopupClosed);
    StayShownThroughContinue();
    RefreshCount();
}

// A fly-in cut short leaves no item behind and gives the button back; the next level starts input.
void HintWidget::Dispose() {
    WidgetBase::Dispose();
    // Read before KillFlyingItems, which resets both. The list counts too, because the last items
    // can still be in the air after the routine has ended.
    const bool flyInUnderWay = hintAnimRoutine_.IsRunning() || !hintUIItems_.empty();
    KillFlyingItems();
    if (flyInUnderWay) ChangeButtonInteractableState(true);
}

void HintWidget::Show() {
    GetGameObject()->SetActive(true);
    if (TutorialManager::TutorialAvailable())
        Focus();
    else
        Unfocus();
    if (view != nullptr) {
        // Stops a slide-out still under way, whose completion would switch off the widget that is
        // being shown.
        Engine::TweenManager::Instance().KillByTarget(view);
        // Starts from the mirrored x, +70 for a resting place of -70, and slides back in from
        // there.
        view->SetAnchoredPosition({-initialPosition_.x, initialPosition_.y});
        Engine::UiTweens::AnchorPosX(*view, initialPosition_.x, kSlideInSeconds)
            .SetEase(Engine::Ease::OutBack)
            .OnComplete([this] { GlowCheck(); });
    }
    // The loop begins with its own wait. If a tutorial is available, GlowCheck stops it again at
    // the end of the slide-in.
    if (HintRemoteConfig::HintHighlightActive) StartHighlightLoop();
}

void HintWidget::Hide() {
    StopGlowLoop();
    if (view != nullptr) {
        Engine::TweenManager::Instance().KillByTarget(view);
        // The object is switched off only once the slide has ended, or the movement would not be
        // seen.
        Engine::UiTweens::AnchorPosX(*view, -initialPosition_.x, kSlideOutSeconds).OnComplete([this] {
            GetGameObject()->SetActive(false);
        });
    }
    StopHighlightLoop();
}

void HintWidget::OnButtonClicked() {
    // On level 1 the press belongs to the tutorial, so it skips the input, focus and purchase
    // checks below.
    if (GlobalSaveData::Level->IsFirstLevel()) {
        Unfocus();
        Signals::Get<GameSystem::Gameplay::HintClicked>().Dispatch();
        if (TutorialManager::TutorialAvailable())
            Signals::Get<::Common::TutorialStepCompleted>().Dispatch(
                GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepType::ShowHint);
        return;
    }
    // A press is ignored while input is not running, while the button is raised, or while a
    // purchase is open; the last keeps a second press from asking for another popup.
    if (InputState() != InputState::Started || IsFocused() || purchasePending_) return;
    Signals::Get<GameSystem::Gameplay::HintClicked>().Dispatch();
    // The highlight comes back a whole wait after the last use (when it is switched on at all).
    if (HintRemoteConfig::HintHighlightActive) StartHighlightLoop();
}

void HintWidget::RefreshCount() {
    if (GlobalSaveData::Level->IsFirstLevel()) {
        SetActive(plusView, false);
        SetActive(countView, true);
        if (hintCountText != nullptr) hintCountText->SetText("∞");
        return;
    }
    // Owning 0 shows the plus, owning 3 shows "3"; the two conditions exclude each other, so the
    // shared corner holds one view.
    const int64_t owned = GlobalSaveData::Hint->Amount();
    SetActive(plusView, owned < 1);
    SetActive(countView, owned > 0);
    if (hintCountText != nullptr) hintCountText->SetText(std::to_string(owned));
}

void HintWidget::OnTutorialCompleted() {
    StopGlowLoop();
    // StopGlowLoop ends the tween but leaves the strip visible, so it is hidden separately.
    SetActive(glowView != nullptr ? glowView->GetGameObject() : nullptr, false);
    Unfocus();
}

// An object hinted before is shown again for free. Otherwise a later level spends one owned hint;
// then every level books a free hint and spends it, which leaves level 1's count as it was.
void HintWidget::OnHintRequested(SelectableItem* item) {
    if (item == nullptr) return;
    // Comes before the ownership check, so an object already hinted neither costs a hint nor opens
    // the popup.
    if (item->IsHinted()) {
        Signals::Get<GameSystem::Gameplay::HintUsed>().Dispatch(IsOutOfView(*item), item);
        return;
    }
    if (!GlobalSaveData::Level->IsFirstLevel()) {
        if (GlobalSaveData::Hint->Amount() < 1) {
            // Set before the popup is requested, so that presses are blocked from here on. A
            // purchase, the popup's closing or a new level clears it.
            purchasePending_ = true;
            // The callback may arrive after the widget is gone, hence the weak reference. The
            // object is not remembered: after buying, the player has to ask for the hint again.
            Signals::Get<::UI::Common::OpenBuyBoosterPopup>().Dispatch(
                [widget = Engine::WeakRef<HintWidget>(this)](int32_t count) {
                    if (widget) widget->OnHintsPurchased(count);
                });
            return;
        }
        // Owning 3, a later level books -1 here, then +1 and -1 below, and ends at 2. Level 1
        // books only the last two and stays where it was.
        Signals::Get<::Common::ConsumableConsumed>().Dispatch(
            OneHint(), std::make_shared<DiffInfo>(DiffReason::hint, DiffReasonAction::hint_button));
    }
    const auto meta = OneHint();
    const auto diff = std::make_shared<DiffInfo>(DiffReason::gameplay, DiffReasonAction::buy_hint_rewarded);
    Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diff, nullptr);
    Signals::Get<::Common::ConsumableConsumed>().Dispatch(meta, diff);
    Signals::Get<GameSystem::Gameplay::HintUsed>().Dispatch(IsOutOfView(*item), item);
    RefreshCount();
}

void HintWidget::OnConsumableEarnedGiven() {
    // Bought hints may be booked while their items are still flying. Waiting keeps the new number
    // back, and the last landing refreshes it.
    if (!hintAnimRoutine_.IsRunning()) RefreshCount();
}

void HintWidget::OnLevelStarted() {
    // A purchase left open in the previous level must not block the button in this one.
    purchasePending_ = false;
    Unfocus();
}

void HintWidget::OnIndependentUIShow(const std::string& name) {
    if (IsStoreArea(name)) Unfocus();
}

void HintWidget::OnIndependentUIHide(std::string name) {
    // Closing the store raises the button again only if the purchase popup, which it belongs to,
    // is still open.
    if (IsStoreArea(name) && isBuyBoosterPopupOpened_) Focus();
}

void HintWidget::OnPopupOpened(::UI::ScreenId screen) {
    if (screen != ::UI::ScreenId::BuyBoosterPopup) return;
    isBuyBoosterPopupOpened_ = true;
    Focus();
}

void HintWidget::OnPopupClosed(::UI::ScreenId screen) {
    if (screen != ::UI::ScreenId::BuyBoosterPopup) return;
    isBuyBoosterPopupOpened_ = false;
    // Also covers leaving without buying; otherwise OnButtonClicked would go on ignoring presses.
    purchasePending_ = false;
    Unfocus();
}

void HintWidget::OnHintsPurchased(int32_t count) {
    purchasePending_ = false;
    // Must come before input is paused: without an item to land, nothing here would start it
    // again.
    if (count <= 0 || !GetGameObject()->ActiveInHierarchy()) return;
    // Limits the items on screen, not the hints bought; the number shown comes from the save data.
    const int flying = std::min(count, MaxFlyingItems);
    // The button, the input and the animation signal are each undone by the last call of
    // OnItemLanded.
    ChangeButtonInteractableState(false);
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Paused);
    Signals::Get<GameSystem::Gameplay::HintAnimStarted>().Dispatch();
    // Reset before the routine starts, because FlyIn itself calls OnItemLanded when an item cannot
    // be made.
    landedItems_ = 0;
    hintAnimRoutine_ = StartRoutine(FlyIn(flying));
}

Engine::Routine HintWidget::FlyIn(int count) {
    const std::string& templateName = GameSystem::Common::GameResources::VisualSettings()->HintUIItem().Name();
    for (int i = 0; i < count; ++i) {
        HintUIItem* item = nullptr;
        if (Engine::Templates::Contains(templateName))
            item = Engine::Templates::Instantiate(templateName, GetTransform())->GetComponent<HintUIItem>();
        if (item == nullptr) {
            // Without its view the hint still lands, so that input comes back.
            Engine::Log::Error(fmt::format("The hint item template '{}' is missing or has no HintUIItem", templateName));
            // The null item leaves nothing to destroy but still counts as landed, so the total is
            // reached.
            OnItemLanded(nullptr, count);
        } else {
            hintUIItems_.push_back(item);
            // The flight starts at the parent's position and ends at the widget; without a parent
            // both are the widget's own place.
            const Engine::Transform* parent = GetTransform()->Parent();
            item->Animate(
                parent != nullptr ? parent->Position() : GetTransform()->Position(), GetTransform()->Position(),
                [this] { OnItemHit(); }, [this, item, count] { OnItemLanded(item, count); });
        }
        // The pause follows the last item too, so the routine counts as running for one interval
        // after the final launch.
        co_await Engine::Wait::Seconds(FlyInInterval);
    }
    hintAnimRoutine_ = {};
}

void HintWidget::OnItemHit() {
    Engine::Transform& transform = *GetTransform();
    Engine::TweenManager::Instance().KillByTarget(&transform);
    // Used for both a finished and a killed punch, so a hit that interrupts the previous one
    // cannot leave the button at a wrong scale.
    const auto resetScale = [&transform] { transform.SetLocalScale(Engine::Vector3::One()); };
    Engine::TransformTweens::PunchScale(transform, {kPunch, kPunch, kPunch}, kPunchSeconds, 10, 1.0f)
        .OnComplete(resetScale)
        .OnKill(resetScale);
    Audio::AudioManager::PlaySound(Audio::AudioEnum::HintUIItem);
    if (auto* vfx = GameSystem::VFXSystem::VFXManager::Instance())
        vfx->PlayParticle(GameSystem::VFXSystem::ParticleType::ProgressClaimed, transform.Position(),
                          Engine::Quaternion::Identity());
}

void HintWidget::OnItemLanded(HintUIItem* item, int count) {
    if (item != nullptr) {
        // Taken off the list before it is destroyed, so KillFlyingItems cannot reach an item that
        // no longer exists.
        std::erase(hintUIItems_, item);
        Engine::Destroy(item->GetGameObject());
    }
    // With 3 items the first two landings stop here, and the third gives back the button and
    // input.
    if (++landedItems_ < count) return;
    RefreshCount();
    ::Common::AppLog::TestFlight("Switching InputState to Started !", "OnHintPurchasedInGame");
    ChangeButtonInteractableState(true);
    Signals::Get<::Common::InputStateChanged>().Dispatch(InputState::Started);
    Signals::Get<GameSystem::Gameplay::HintAnimFinished>().Dispatch();
}

void HintWidget::GlowCheck() {
    // Ends an earlier loop first, so repeated calls do not set two sweeps on the same strip.
    StopGlowLoop();
    Engine::GameObject* glow = glowView != nullptr ? glowView->GetGameObject() : nullptr;
    if (!TutorialManager::TutorialAvailable() || glowView == nullptr) {
        SetActive(glow, false);
        return;
    }
    // This also hides the strip, so it has to come before the strip is switched on.
    StopHighlightLoop();
    glow->SetActive(true);
    Engine::UI::UiRect& strip = *glowView;
    glowSequence_ = Engine::Tweens::Sequence();
    // One round takes 1.0 second of sweep and 1.5 of rest; -1 repeats it without end.
    glowSequence_.Then(SweepGlow(strip, kGlowSweepSeconds))
        .ThenWait(kGlowRestSeconds)
        .SetLoops(-1)
        .LinkTo(*glow);
}

void HintWidget::StartHighlightLoop() {
    // Restarting kills the old sequence, so the wait counts from zero again after every use of the
    // button.
    StopHighlightLoop();
    if (glowView == nullptr) return;
    Engine::UI::UiRect& strip = *glowView;
    highlightSequence_ = Engine::Tweens::Sequence();
    // A round is this wait, then 0.7 seconds of sweep, 0.3 of pause and, if there is an icon, 0.2
    // of shaking. The strip is switched on after the wait because stopping the loop had hidden it.
    highlightSequence_.ThenWait(HintRemoteConfig::HintHighlightDuration)
        .ThenCall([&strip] { strip.GetGameObject()->SetActive(true); })
        .Then(SweepGlow(strip, kHighlightSweepSeconds).SetEase(Engine::Ease::Linear))
        .ThenWait(kHighlightPauseSeconds);
    if (icon != nullptr)
        highlightSequence_.Then(Engine::TransformTweens::ShakeRotation(*icon, kShakeStrength, kShakeSeconds,
                                                                        kShakeVibrato, kShakeRandomness, true));
    highlightSequence_.SetLoops(-1).LinkTo(*strip.GetGameObject());
}

void HintWidget::StopGlowLoop() {
    // The handle may be empty or already finished, so it is checked before the kill and cleared
    // afterwards.
    if (glowSequence_.IsActive()) glowSequence_.Kill();
    glowSequence_ = {};
}

void HintWidget::StopHighlightLoop() {
    if (highlightSequence_.IsActive()) highlightSequence_.Kill();
    highlightSequence_ = {};
    SetActive(glowView != nullptr ? glowView->GetGameObject() : nullptr, false);
}

void HintWidget::KillFlyingItems() {
    // The routine stops first, so it cannot launch another item while the list is being emptied.
    if (hintAnimRoutine_.IsRunning()) StopRoutine(hintAnimRoutine_);
    hintAnimRoutine_ = {};
    for (HintUIItem* item : hintUIItems_) {
        // Each item's animation is ended before its object is destroyed.
        item->Kill();
        Engine::Destroy(item->GetGameObject());
    }
    hintUIItems_.clear();
    landedItems_ = 0;
}

bool HintWidget::IsOutOfView(const SelectableItem& item) {
    const auto* camera = GameSystem::RevovaZevuvi::CameraSystem::CameraManager::Instance();
    // Without a camera manager the object counts as in view.
    return camera != nullptr &&
           !camera->IsTargetInCameraView(item.GetTransform(), ViewMarginX, ViewMarginTopY, ViewMarginBottomY);
}

}  // namespace UI::Widgets
