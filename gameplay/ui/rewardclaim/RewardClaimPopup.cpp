/*
 * Plays a reward popup as a chain of tween sequences. On_UIOpen fills in the picture and the
 * amount and starts OpenAnimate. From there the claim button leads straight to CloseAnimate, while
 * the collect button requests a rewarded ad, and a watched ad leads through PlayDoubleAnimation to
 * the same close, which ends in UI_Close. The three animations share sequence_, and each kills the
 * running one before it builds its own. Widgets are held by weak references and checked before
 * use, so a missing label or button drops out of the animation.
 */
#include "gameplay/ui/rewardclaim/RewardClaimPopup.h"

#include <string>

#include "core/localization/LocalizationHelper.h"
#include "core/signals/Signals.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/TimeSpan.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "features/signals/DailyTaskSignals.h"
#include "gameplay/effects/ParticleType.h"
#include "gameplay/effects/VFXManager.h"
#include "sdk/core/utilities/GenericUtilities.h"
#include "ui/ads/RewardedAds.h"

namespace GameSystem::RevovaZevuvi::UI {

namespace {

using Engine::Ease;
using Engine::Vector3;
using Engine::TweenSpace;
using Reward::RevovaZevuviRewardType;

constexpr float kDoubleTextStartSize = 85.0f;
constexpr float kDoubleTextEndSize = 125.0f;
constexpr Engine::Vector2 kDoubleTextPosition{125.0f, -20.0f};
constexpr float kCountedScale = 1.2f;
// Real seconds from the start of the doubled count to the close.
constexpr float kCloseDelayAfterCount = 0.9f;

// Null is accepted here and in the two helpers below, so callers can pass on whatever a weak
// reference yields without checking it first.
void SetScale(Engine::Transform* transform, float scale) {
    if (transform != nullptr) transform->SetLocalScale({scale, scale, scale});
}

Engine::Transform* TransformOf(const Engine::Component* component) {
    return component != nullptr ? component->GetTransform() : nullptr;
}

void SetActive(const Engine::Component* component, bool active) {
    if (component != nullptr) component->GetGameObject()->SetActive(active);
}

}  // namespace

SDKBinding::Ads::RewardedAdOrigin RewardClaimPopup::AdOriginOf(RevovaZevuviRewardType type) {
    using SDKBinding::Ads::RewardedAdOrigin;
    // Types without a case of their own, including ones added later, are reported as hint.
    switch (type) {
        case RevovaZevuviRewardType::UnlimitedLive:
            return RewardedAdOrigin::unlimited_live;
        case RevovaZevuviRewardType::Rocket:
            return RewardedAdOrigin::rocket;
        default:
            return RewardedAdOrigin::hint;
    }
}

void RewardClaimPopup::Awake() {
    PopupBase::Awake();
    if (Engine::Transform* image = TransformOf(rewardImage.Get())) {
        // The resting place is read once, before an animation has moved the image. It is a local
        // position, matching the local space of the fly-in path that ends there.
        const Vector3 local = image->LocalPosition();
        imageInitialPosition_ = {local.x, local.y};
    }
    // The doubling animation gives this label another material and colour, so the first ones are
    // kept for RestoreAmountTextLook.
    if (Engine::UI::TextLabel* amount = rewardAmountText.Get()) {
        rewardTextInitialMaterial_ = amount->FontMaterial();
        rewardTextInitialColor_ = amount->Color();
    }
    if (auto* button = collectButton.Get()) Subscribe(button->OnClick(), &RewardClaimPopup::OnCollectClicked);
    if (auto* button = claimButton.Get()) Subscribe(button->OnClick(), &RewardClaimPopup::CloseAnimate);
}

void RewardClaimPopup::Initialize(Engine::Transform* playButton) { playButton_ = playButton; }

void RewardClaimPopup::SetButtonsInteractable(bool state) {
    for (::UI::Buttons::CustomButton* button : {collectButton.Get(), claimButton.Get()})
        if (button != nullptr) button->SetInteractable(state);
}

void RewardClaimPopup::RestoreAmountTextLook() {
    if (Engine::UI::TextLabel* amount = rewardAmountText.Get()) {
        amount->SetFontMaterial(rewardTextInitialMaterial_);
        amount->SetColor(rewardTextInitialColor_);
    }
}

void RewardClaimPopup::On_UIOpen() {
    PopupBase::On_UIOpen();
    // The buttons may still be off from an earlier close, since CloseAnimate disables them and
    // does not turn them on again.
    SetButtonsInteractable(true);
    const Reward::RevovaZevuviReward& reward = Properties()->Reward;
    if (Engine::UI::Image* image = rewardImage.Get()) image->SetSprite(reward.Sprite);
    if (Engine::UI::TextLabel* amount = rewardAmountText.Get()) {
        // For UnlimitedLive the amount is a number of minutes and is shown as a time without
        // spaces. Other rewards show a count, so 3 becomes "x3".
        if (reward.Type == RevovaZevuviRewardType::UnlimitedLive)
            amount->SetText(Kelmwick::DaduzidozURE::Core::Utilities::GenericUtilities::RemoveWhitespace(
                ::Common::Localization::LocalizationHelper::GetTimeMinuteAsString(
                    Engine::TimeSpan::FromMinutes(reward.Amount))));
        else
            amount->SetText("x" + std::to_string(reward.Amount));
    }
    RestoreAmountTextLook();
    OpenAnimate();
}

void RewardClaimPopup::OpenAnimate() {
    sequence_.Kill();
    Engine::UI::Image* image = rewardImage.Get();
    Engine::UI::CanvasGroup* back = background.Get();
    if (image == nullptr || back == nullptr) return;
    auto* imageRect = image->Rect();
    SetActive(image, true);
    const Engine::Vector2 start = Properties()->RewardImageStartPosition;
    // The start point is a world position, while the path below runs in local space. Reading the
    // anchored position back right after this gives the start in the rect's own coordinates.
    imageRect->SetPosition({start.x, start.y, 0.0f});
    SetActive(glowEffect.Get(), true);

    const Engine::Vector2 placed = imageRect->AnchoredPosition();
    SetScale(imageRect, 0.22f);
    back->SetAlpha(0.0f);
    Engine::UI::TextLabel* amount = rewardAmountText.Get();
    // The amount must stay first: it is scheduled by itself, and the loop at the end starts from
    // index 1 for the others. Entries may be null.
    Engine::Transform* appearing[] = {TransformOf(amount), congrats.Get(), TransformOf(collectButton.Get()),
                                      TransformOf(claimButton.Get())};
    for (Engine::Transform* transform : appearing) SetScale(transform, 0.0f);

    sequence_ = Engine::Tweens::Sequence();
    sequence_.BindTo(*this);
    // The move, the growth and the background fade start together. The path first swings to 200
    // units left of the start, so from x = 100 it passes x = -100, and then runs to the resting
    // place. The glow plays once the 0.4 s flight is over.
    sequence_
        .Then(Engine::TransformTweens::MovePath(*imageRect,
                                                {Vector3{placed.x - 200.0f, placed.y, 0.0f},
                                                 Vector3{imageInitialPosition_.x, imageInitialPosition_.y, 0.0f}},
                                                0.4f, 10, TweenSpace::Local)
                  .SetEase(Ease::InSine))
        .AlongWith(Engine::TransformTweens::Scale(*imageRect, 1.0f, 0.4f).SetEase(Ease::InSine))
        .AlongWith(Engine::UiTweens::Fade(*back, 1.0f, 0.3f).SetEase(Ease::Linear))
        .ThenCall([glow = glowEffect] {
            if (auto* effect = glow.Get()) effect->Play();
        });
    // The amount first, then the title and the buttons a tenth of a second later.
    constexpr float kAmountAt = 0.4f;
    // The amount pops in from 0.4 s to 0.7 s and the rest from 0.5 s to 0.8 s, just as the image
    // arrives.
    constexpr float kOthersAt = kAmountAt + 0.1f;
    if (Engine::Transform* text = TransformOf(amount))
        sequence_.At(kAmountAt, Engine::TransformTweens::Scale(*text, 1.0f, 0.3f).SetEase(Ease::OutBack));
    for (size_t i = 1; i < std::size(appearing); ++i)
        if (appearing[i] != nullptr)
            sequence_.At(kOthersAt, Engine::TransformTweens::Scale(*appearing[i], 1.0f, 0.3f).SetEase(Ease::OutBack));
}

void RewardClaimPopup::OnCollectClicked() {
    // Both buttons stay off while the ad is pending, so the player can neither request a second
    // one nor close the popup under it.
    SetButtonsInteractable(false);
    SDKBinding::Ads::RewardedAds::Request(AdOriginOf(Properties()->Reward.Type), ::UI::ScreenId::RewardClaimPopup,
                                          this, [this](bool watched) { OnRewardedAnswer(watched); });
}

void RewardClaimPopup::OnRewardedAnswer(bool watched) {
    if (!watched) {
        // Nothing is granted; the player chooses again (left off, the popup would never close).
        SetButtonsInteractable(true);
        return;
    }
    // The signal carries the reward with its single amount. The doubled figure exists only in the
    // animation that follows.
    Vantor::Utils::Signals::Get<::Common::RewardDoubleClaimed>().Dispatch(Properties()->Reward);
    PlayDoubleAnimation();
}

void RewardClaimPopup::PlayDoubleAnimation() {
    Engine::UI::TextLabel* doubled = rewardDoubleText.Get();
    Engine::UI::TextLabel* amount = rewardAmountText.Get();
    // The signal has already gone out by now, so a missing label costs only the animation, and the
    // popup still closes.
    if (doubled == nullptr || amount == nullptr) {
        CloseAnimate();
        return;
    }
    sequence_.Kill();
    // An earlier run leaves this label enlarged, moved onto the amount and hidden, so its size,
    // place, alpha and scale are all set again.
    SetActive(doubled, true);
    doubled->SetFontSize(kDoubleTextStartSize);
    doubled->Rect()->SetAnchoredPosition(kDoubleTextPosition);
    // The opening may have been killed while the amount was still growing, so its full size is set
    // here.
    SetScale(amount->GetTransform(), 1.0f);
    RestoreAmountTextLook();
    doubled->SetColor(doubled->Color().WithAlpha(0.0f));
    SetScale(doubled->GetTransform(), 0.0f);

    const int32_t from = Properties()->Reward.Amount;
    sequence_ = Engine::Tweens::Sequence();
    sequence_.BindTo(*this);
    // The label pops in for 0.3 s, then grows while it jumps onto the amount for another 0.3 s.
    // The callback follows at 0.6 s, and the amount then swells as it counts up, from "x3" to "x6"
    // for a reward of 3.
    sequence_.Then(Engine::TransformTweens::Scale(*doubled->GetTransform(), 1.0f, 0.3f).SetEase(Ease::OutBack))
        .AlongWith(Engine::UiTweens::Fade(*doubled, 1.0f, 0.2f).SetEase(Ease::Linear))
        .Then(Engine::UiTweens::FontSize(*doubled, kDoubleTextEndSize, 0.3f))
        .AlongWith(Engine::TransformTweens::Jump(*doubled->GetTransform(), amount->GetTransform()->Position(), 1.0f,
                                                 1, 0.3f))
        .ThenCall([this, doubled, amount] {
            if (auto* effect = doubleEffect.Get()) effect->Play();
            SetActive(doubled, false);
            // The amount takes over the look of the label that has just landed on it and vanished,
            // so the two seem to merge.
            amount->SetFontMaterial(doubled->FontMaterial());
            amount->SetColor(Engine::Color::White());
            // This call is separate from sequence_, which CloseAnimate kills. The count and the
            // shrink after it take 0.5 s and 0.15 s, so 0.9 s leaves the final figure standing for
            // a moment.
            Engine::Tweens::DelayedCall(kCloseDelayAfterCount, [this] { CloseAnimate(); }, true).BindTo(*this);
        })
        .Then(Engine::TransformTweens::Scale(*amount->GetTransform(), kCountedScale, 0.2f))
        .AlongWith(Engine::UiTweens::Counter(*amount, from, from * 2, 0.5f, "x{0}").SetEase(Ease::Linear))
        .Then(Engine::TransformTweens::Scale(*amount->GetTransform(), 1.0f, 0.15f));
}

void RewardClaimPopup::CloseAnimate() {
    // Comes first so that a click during the closing animation can neither start it again nor
    // request an ad.
    SetButtonsInteractable(false);
    sequence_.Kill();
    SetActive(glowEffect.Get(), false);
    // The title, the buttons and the amount vanish at once; only the background and the reward
    // image are animated out.
    for (Engine::Transform* transform : {congrats.Get(), TransformOf(collectButton.Get()), TransformOf(claimButton.Get()),
                                         TransformOf(rewardAmountText.Get())})
        SetScale(transform, 0.0f);

    Engine::UI::Image* image = rewardImage.Get();
    Engine::Transform* playButton = playButton_.Get();
    sequence_ = Engine::Tweens::Sequence();
    sequence_.BindTo(*this);
    if (Engine::UI::CanvasGroup* back = background.Get())
        sequence_.Then(Engine::UiTweens::Fade(*back, 0.0f, 0.3f).SetEase(Ease::Linear));
    if (image != nullptr) {
        Engine::Transform& imageTransform = *image->GetTransform();
        // With no play button to fly to, the reward shrinks where it is.
        if (playButton != nullptr)
            sequence_.AlongWith(
                Engine::TransformTweens::Move(imageTransform, playButton->Position(), 0.5f).SetEase(Ease::InBack, 2.0f));
        // The image shrinks to a fifth and not to nothing, so the callback below has to hide it.
        sequence_.AlongWith(Engine::TransformTweens::Scale(imageTransform, 0.2f, 0.4f));
    }
    // Weak references are captured because the image or the play button may be gone by the time
    // this step runs.
    sequence_.ThenCall([image = rewardImage, playButton = playButton_] {
        Engine::UI::Image* shown = image.Get();
        const Engine::Transform* target = playButton.Get();
        // The particles appear at the play button, else where the image ended up, else at the
        // origin.
        const Vector3 at = target != nullptr ? target->Position() : shown != nullptr ? shown->GetTransform()->Position() : Vector3{};
        SetActive(shown, false);
        if (auto* vfx = VFXSystem::VFXManager::Instance())
            vfx->PlayParticle(VFXSystem::ParticleType::ProgressClaimed, at, Engine::Quaternion::Identity());
    });
    if (playButton != nullptr)
        sequence_.Then(Engine::TransformTweens::PunchScale(*playButton, {0.2f, 0.2f, 0.2f}, 0.3f, 1, 1.0f)
                           .SetEase(Ease::OutBack));
    // The popup closes only after the whole sequence, so the play button's punch is still played
    // while it is open.
    sequence_.OnComplete([this] { UI_Close(); });
}

}  // namespace GameSystem::RevovaZevuvi::UI
