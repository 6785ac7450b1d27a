/*
 * Shows the gold and stars of a finished level and leads the player out through an exit animation,
 * with a rewarded ad on offer for extra gold. `phase_` follows the steps: entering, idle, waiting
 * for the ad, counting, exiting. A single `sequence_` holds whichever animation is running, so
 * each new one first stops the one before. Claim goes straight to the exit, while the ad's answer
 * is matched to its showing before it may change the popup. Opening clears what the last showing
 * left, and closing or destroying stops the tweens and the delayed exit.
 */
#include "screens/popups/levelend/LevelSuccessPopup.h"

#include <fmt/format.h>

#include "core/data/DiffInfo.h"
#include "core/data/RewardSignalMeta.h"
#include "core/data/gameplay/GameplayResultData.h"
#include "core/data/rewards/RewardData.h"
#include "core/delayedcall/MicroDelayedCall.h"
#include "core/managers/AppManagerBase.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "gameplay/manager/GameplayManager.h"
#include "screens/popups/levelend/StarToggle.h"
#include "ui/ads/RewardedAds.h"
#include "ui/buttons/CustomButton.h"
#include "ui/widgetlibrary/UIParticleEffect.h"
#include "ui/widgets/UIExtensions.h"

namespace UI::Popups::LevelSuccess {

namespace {

using Engine::Ease;
using GameSystem::Gameplay::GameplayResultData;
using Utils::MicroDelayedCall::MicroDelayedCall;
using Vantor::Utils::Signals;
namespace TransformTweens = Engine::TransformTweens;
namespace UiTweens = Engine::UiTweens;

// Null when there is no application object or gameplay manager; the popup then opens with 0 gold,
// no stars and the normal title.
std::shared_ptr<GameplayResultData> CurrentResult() {
    const auto* app = GameSystem::Managers::AppManagerBase::Instance();
    if (app == nullptr || app->gameplayManager == nullptr) return nullptr;
    return app->gameplayManager->GetCurrentResultData();
}

void SetScale(Engine::Transform* transform, float scale) {
    if (transform != nullptr) transform->SetLocalScale({scale, scale, scale});
}

Engine::Transform* TransformOf(const Engine::Component* component) {
    return component != nullptr ? component->GetTransform() : nullptr;
}

void SetText(Engine::UI::TextLabel* label, int amount) {
    if (label != nullptr) label->SetText(std::to_string(amount));
}

// From 0 to 1 in `duration` after `delay`, into the entry sequence.
void AddFadeIn(Engine::TweenSequence& sequence, Engine::UI::CanvasGroup* group, float delay, float duration) {
    if (group == nullptr) return;
    // Made transparent now, not when the tween starts, or the group would be visible during
    // `delay` and then blink out.
    group->SetAlpha(0.0f);
    sequence.At(delay, UiTweens::Fade(*group, 1.0f, duration));
}

void AddFadeIn(Engine::TweenSequence& sequence, Engine::UI::TextLabel* label, float delay, float duration) {
    if (label == nullptr) return;
    label->SetColor(label->Color().WithAlpha(0.0f));
    sequence.At(delay, UiTweens::Fade(*label, 1.0f, duration));
}

// Grows the element from nothing in 0.3 seconds; OutBack runs slightly past full size before it
// settles. The zero scale is set at once, so nothing shows before `delay`.
void AddPopIn(Engine::TweenSequence& sequence, Engine::Transform* transform, float delay) {
    if (transform == nullptr) return;
    SetScale(transform, 0.0f);
    sequence.At(delay, TransformTweens::Scale(*transform, 1.0f, 0.3f).SetEase(Ease::OutBack));
}

// Tweens that start together once everything before them has ended.
void AddStep(Engine::TweenSequence& sequence, const std::vector<Engine::Tween>& tweens) {
    for (size_t i = 0; i < tweens.size(); ++i) {
        // The first tween waits for all that came before and the others join it. An empty list
        // adds nothing, so the next step simply moves up.
        if (i == 0)
            sequence.Then(tweens[i]);
        else
            sequence.AlongWith(tweens[i]);
    }
}

}  // namespace

void LevelSuccessPopup::Awake() {
    ALevelSuccessPopup::Awake();
    if (auto* button = claimButton.Get())
        Subscribe(button->OnClick(), &LevelSuccessPopup::OnClaimButtonClicked);
    if (auto* button = extraGoldButton.Get())
        Subscribe(button->OnClick(), &LevelSuccessPopup::OnExtraGoldButtonClicked);
    // Locked until the entry sequence completes, which is where the two buttons are freed.
    SetBodyButtonsInteractable(false);
}

void LevelSuccessPopup::OnDestroy() {
    StopAnimations();
    ALevelSuccessPopup::OnDestroy();
}

// The order matters: a hidden popup is closed whatever phase it was left in, and a wait for the
// interstitial hides the phase, which still says Exiting after a claim.
LevelSuccessState LevelSuccessPopup::State() const {
    if (!GetGameObject()->ActiveSelf()) return LevelSuccessState::Closed;
    if (IsAwaitingInterstitial()) return LevelSuccessState::WaitingInterstitial;
    return phase_;
}

// The doubled label counts once PlayDoubleCount has swapped it in; until then it is the plain one,
// which may be null.
const Engine::UI::TextLabel* LevelSuccessPopup::ShownAmount() const {
    const Engine::UI::TextLabel* doubled = doubleExtraGoldAmount.Get();
    if (doubled != nullptr && doubled->GetGameObject()->ActiveSelf()) return doubled;
    return extraGoldAmount.Get();
}

// Collects what fades out first on exit. A missing button, or one without a group, is left out, so
// callers must not rely on positions in the list.
std::vector<Engine::UI::CanvasGroup*> LevelSuccessPopup::BodyGroups() const {
    std::vector<Engine::UI::CanvasGroup*> groups;
    if (auto* group = content.Get()) groups.push_back(group);
    // The buttons sit on the root (the scripted player finds them there), each with its own group.
    for (const Buttons::CustomButton* button : {extraGoldButton.Get(), claimButton.Get(), homeButton.Get(),
                                                nextLevelButton.Get(), closeButton.Get()})
        if (button != nullptr)
            if (auto* group = button->GetGameObject()->GetComponent<Engine::UI::CanvasGroup>())
                groups.push_back(group);
    return groups;
}

// Covers only the claim and extra-gold buttons; the home, next-level and close buttons are not
// touched here.
void LevelSuccessPopup::SetBodyButtonsInteractable(bool interactable) {
    for (Buttons::CustomButton* button : {extraGoldButton.Get(), claimButton.Get()})
        if (button != nullptr) button->SetInteractable(interactable);
}

void LevelSuccessPopup::On_UIOpen() {
    ALevelSuccessPopup::On_UIOpen();
    StopAnimations();
    ::UI::Common::UIExtensions::SetShown(extraGoldAmount.Get(), true);
    ::UI::Common::UIExtensions::SetShown(doubleExtraGoldAmount.Get(), false);
    // The exit fades these groups to 0 and the entry animates only scale for the buttons, so
    // without this a second opening would show an empty body.
    for (Engine::UI::CanvasGroup* group : BodyGroups()) group->SetAlpha(1.0f);

    // A source that was set replaces the application's result entirely, even when it returns null.
    const auto result = resultSource_ ? resultSource_() : CurrentResult();
    goldEarned_ = result != nullptr ? result->GameplayGoldData()->Amount() : 0;
    SetText(extraGoldAmount.Get(), goldEarned_);
    SetText(doubleExtraGoldAmount.Get(), goldEarned_);
    // With 50 gold earned, both amount labels start at 50 and the button promises 100.
    SetText(extraGoldButtonDoubledAmount.Get(), goldEarned_ * 2);
    const int starsEarned = result != nullptr ? result->GameplayProgressData()->Amount() : 0;
    // Stars light up from the left of the list: with 2 earned, indexes 0 and 1 are on and index 2
    // is off.
    for (size_t i = 0; i < stars.size(); ++i)
        if (StarToggle* star = stars[i].Get()) star->SetIsOn(static_cast<int>(i) < starsEarned, true);

    if (auto* confetti = confettiEffect.Get()) confetti->Play();
    PlayEntrySequence(result != nullptr &&
                      result->LevelDifficulty() == GameSystem::LevelSystem::LevelDifficulty::Hard);
}

// Closing can cut an entry, a count or an exit short, so the running parts are stopped before the
// phase is set.
void LevelSuccessPopup::On_UIClose() {
    ALevelSuccessPopup::On_UIClose();
    StopAnimations();
    phase_ = LevelSuccessState::Closed;
}

// Stops the tweens and also the scheduled exit; if that call survived, it could start the exit
// animation in the next showing. An id of 0 means none is scheduled.
void LevelSuccessPopup::StopAnimations() {
    sequence_.Kill();
    MicroDelayedCall::Kill(exitCallId_);
    exitCallId_ = 0;
}

void LevelSuccessPopup::PlayEntrySequence(bool hard) {
    phase_ = LevelSuccessState::Entering;
    Engine::UI::TextLabel* title = text.Get();
    Engine::UI::TextLabel* hardTitle = hardText.Get();
    ::UI::Common::UIExtensions::SetShown(title, !hard);
    ::UI::Common::UIExtensions::SetShown(hardTitle, hard);

    sequence_ = Engine::Tweens::Sequence();
    sequence_.BindTo(*this);
    AddFadeIn(sequence_, bg.Get(), 0.0f, 0.3f);
    if (Engine::Transform* band = ribbon.Get()) {
        const Engine::Vector3 scale = band->LocalScale();
        // Only the width is closed, so the ribbon keeps its height while it unrolls. The exit
        // leaves the width at 0 too, and the tween below always opens it to 1.
        band->SetLocalScale({0.0f, scale.y, scale.z});
        // Runs from 0.3 to 0.7 seconds, which sets the time of the star sparkle further down.
        sequence_.At(0.3f, TransformTweens::ScaleX(*band, 1.0f, 0.4f).SetEase(Ease::OutBack));
    }
    // Both titles get a fade, but only the one shown above is seen. The normal title waits for the
    // ribbon to start, the hard one fades in at once.
    AddFadeIn(sequence_, title, 0.3f, 0.3f);
    AddFadeIn(sequence_, hardTitle, 0.0f, 0.3f);
    AddPopIn(sequence_, rewardsContainer.Get(), 0.1f);
    AddPopIn(sequence_, TransformOf(extraGoldButton.Get()), 0.2f);
    AddPopIn(sequence_, TransformOf(claimButton.Get()), 0.2f);
    // The earned stars sparkle once the ribbon has opened.
    sequence_.CallAt(0.7f, [this] {
        for (const auto& ref : stars)
            if (StarToggle* star = ref.Get(); star != nullptr && star->IsOn()) star->PlayParticle();
    });
    // The parts above end by 0.7 seconds, and only then may the body's buttons take presses.
    sequence_.OnComplete([this] {
        // A way out taken during the entry keeps the body locked.
        if (IsLeaving()) return;
        phase_ = LevelSuccessState::Idle;
        SetBodyButtonsInteractable(true);
    });
}

void LevelSuccessPopup::PlayExitSequence(bool didWatch) {
    phase_ = LevelSuccessState::Exiting;
    sequence_.Kill();
    sequence_ = Engine::Tweens::Sequence();
    sequence_.BindTo(*this);
    // The body, then the background and the titles together, then the ribbon.
    std::vector<Engine::Tween> body;
    for (Engine::UI::CanvasGroup* group : BodyGroups()) body.push_back(UiTweens::Fade(*group, 0.0f, 0.15f));
    AddStep(sequence_, body);
    std::vector<Engine::Tween> titles;
    if (auto* group = bg.Get()) titles.push_back(UiTweens::Fade(*group, 0.0f, 0.2f));
    if (auto* label = text.Get()) titles.push_back(UiTweens::Fade(*label, 0.0f, 0.2f));
    if (auto* label = hardText.Get()) titles.push_back(UiTweens::Fade(*label, 0.0f, 0.2f));
    AddStep(sequence_, titles);
    if (Engine::Transform* band = ribbon.Get())
        sequence_.Then(TransformTweens::ScaleX(*band, 0.0f, 0.3f).SetEase(Ease::InBack));
    sequence_.OnComplete([this, didWatch] {
        // No interstitial after a watched rewarded ad.
        if (didWatch)
            GoHomeInterFinished();
        else
            RequestHomeInterstitial();
    });
}

void LevelSuccessPopup::OnClaimButtonClicked() {
    // The way out must be won before the animation starts, so a claim after another exit was taken
    // does nothing.
    if (TryLeave("Claim")) PlayExitSequence(false);
}

void LevelSuccessPopup::OnExtraGoldButtonClicked() {
    if (IsLeaving()) return;
    // The buttons and the phase are set before the request, so that an answer given from inside it
    // is not overwritten. The way out is not taken yet, as an unwatched ad returns the popup to
    // Idle.
    SetBodyButtonsInteractable(false);
    phase_ = LevelSuccessState::WaitingAd;
    // The showing and the gold are copied at the press, because a later opening replaces
    // goldEarned_ while the ad may still be running.
    SDKBinding::Ads::RewardedAds::Request(SDKBinding::Ads::RewardedAdOrigin::level_success,
                                          ScreenId::LevelSuccessPopup, this,
                                          [this, showing = Showing(), gold = goldEarned_](bool didWatch) {
                                              OnRewardedAnswer(showing, gold, didWatch);
                                          });
}

// Ends in one of three ways: a late answer only pays, an unwatched ad frees the buttons again, and
// a watched one counts up, pays and leaves. If the press came in showing 3 and the popup is now in
// showing 4, the gold of showing 3 is paid and the screen stays as it is.
void LevelSuccessPopup::OnRewardedAnswer(int showing, int gold, bool didWatch) {
    // Once the popup has left (or opened again), a watched ad still earns its gold but starts nothing.
    if (showing != Showing() || IsLeaving()) {
        if (didWatch) GiveReward(gold);
        return;
    }
    if (!didWatch) {
        phase_ = LevelSuccessState::Idle;
        SetBodyButtonsInteractable(true);
        return;
    }
    TryLeave("Double");  // the count ends in the exit: it is this showing's way out
    phase_ = LevelSuccessState::Counting;
    PlayDoubleCount();
    // The exit is timed apart from the count, so it comes even when there is no doubled label to
    // animate. The id is kept so that closing can cancel it, and the weak reference covers a popup
    // destroyed in the meantime.
    exitCallId_ = MicroDelayedCall::DelayedCall(
        kExitDelaySeconds,
        [self = Engine::WeakRef<LevelSuccessPopup>(this)] {
            if (LevelSuccessPopup* popup = self.Get()) {
                // The call has fired, so its id must not be killed later.
                popup->exitCallId_ = 0;
                popup->PlayExitSequence(true);
            }
        },
        true);
    // Pays the earned amount, not the doubled figure: with 50 earned the label runs up to 100
    // while 50 is granted here.
    GiveReward(goldEarned_);
}

void LevelSuccessPopup::PlayDoubleCount() {
    Engine::UI::TextLabel* doubled = doubleExtraGoldAmount.Get();
    // Returns before the swap, so the plain amount stays visible when there is no doubled label.
    if (doubled == nullptr) return;
    ::UI::Common::UIExtensions::SetShown(extraGoldAmount.Get(), false);
    ::UI::Common::UIExtensions::SetShown(doubled, true);
    Engine::Transform& label = *doubled->GetTransform();
    // An earlier count may have been stopped while the label was enlarged, so it starts from full
    // size again.
    SetScale(&label, 1.0f);
    sequence_.Kill();
    sequence_ = Engine::Tweens::Sequence();
    sequence_.BindTo(*this);
    // With 50 earned the text runs from x50 to x100 while the label swells from the start. The
    // shrink back waits until both the count and the swelling have ended.
    sequence_.Then(UiTweens::Counter(*doubled, goldEarned_, goldEarned_ * 2, kCountSeconds, "x{0}"))
        .At(0.0f, TransformTweens::Scale(label, kDoubledScale, 0.3f))
        .Then(TransformTweens::Scale(label, 1.0f, 0.15f));
}

// Grants gold through the economy signal; the popup changes no balance itself.
void LevelSuccessPopup::GiveReward(int rewardAmount) {
    using namespace GameSystem;
    auto meta =
        std::make_shared<Data::RewardSignalMeta>(std::make_shared<Data::RewardData::ConsumableRewardData>(
            Enum::ConsumableItemType::Gold, rewardAmount, Enum::CountType::Amount));
    auto diff = std::make_shared<Data::DiffInfo>(Enum::DiffReason::level_end,
                                                 Enum::DiffReasonAction::level_end_rewarded);
    // The callback captures the two data objects and not the popup, so the answer may come after
    // the popup is gone. The gold is announced only if the grant succeeded.
    Signals::Get<::Common::ConsumableEarned>().Dispatch(meta, diff, [meta, diff](bool success) {
        if (success) Signals::Get<::Common::ConsumableEarnedGiven>().Dispatch(meta, diff);
    });
}

}  // namespace UI::Popups::LevelSuccess
