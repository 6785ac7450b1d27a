/*
 * Shows one reward and animates it. SetData stores the reward and derives the icon, the infinity
 * marker and the amount from it. PlayAnimation runs a fly-in sequence whose completion starts an
 * endless float. The pool hooks stop both, so a reused item does not carry on an old animation.
 */
#include "ui/widgets/RewardItemWidget.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <numbers>
#include <string>
#include <utility>

#include "core/data/rewards/RewardData.h"
#include "core/localization/LocalizationHelper.h"
#include "core/logging/AppLog.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ImageWithShadowWidget.h"
#include "ui/widgets/UIHelper.h"

namespace UI::Widgets {

namespace {

using GameSystem::Enum::CountType;
using GameSystem::Enum::RewardType;

}  // namespace

void RewardItemWidget::Awake() {
    rectTransform_ = dynamic_cast<Engine::UI::UiRect*>(GetTransform());
}

void RewardItemWidget::OnDestroy() {
    // The sequence's completion handler captures this, so it must not outlive the item.
    sequence_.Kill();
}

void RewardItemWidget::SetData(std::shared_ptr<const GameSystem::Data::RewardData::RewardData> rewardData) {
    // Stored first, as everything below reads the member, including SetAmountText.
    rewardData_ = std::move(rewardData);
    const bool infinite = rewardData_ != nullptr && rewardData_->CountType() == CountType::Infinite;
    if (Engine::GameObject* infinity = infiniteGO.Get()) infinity->SetActive(infinite);
    if (::UI::Common::ImageWithShadowWidget* icon = iconImages.Get()) {
        ::Common::SpriteWithShadow sprites;
        try {
            sprites = ::UI::Common::UIHelper::GetSpriteWithShadow(rewardData_.get());
        } catch (const std::exception& e) {
            // The popup shows the rest of its rewards.
            const std::string kind =
                rewardData_ != nullptr ? Engine::ToString(rewardData_->RewardType()) : "none";
            ::Common::AppLog::Error(fmt::format("A reward of type {0} has no icon: {1}", kind, e.what()),
                                    "SetData");
        }
        // After a failure this passes empty sprites, so a reused item does not keep its former
        // icon.
        icon->Set(std::move(sprites.sprite), std::move(sprites.extraIcon));
    }
    SetAmountText();
}

void RewardItemWidget::SetVisualsFromOther(const RewardItemWidget& other) {
    // Both widgets then share one reward object.
    SetData(other.RewardData());
}

void RewardItemWidget::SetAmountText() {
    Engine::UI::TextLabel* label = amountText.Get();
    // Without a reward the label keeps its text and visibility.
    if (label == nullptr || rewardData_ == nullptr) return;
    if (rewardData_->CountType() == CountType::Infinite) {
        // Here the amount is a length of time in minutes: 90 is shown as "1h30m".
        label->SetText(::Common::Localization::LocalizationHelper::GetTimeAsString(rewardData_->Amount(), 2));
        // The label may still be hidden from a single chest shown before.
        label->GetGameObject()->SetActive(true);
        return;
    }
    label->SetText(std::to_string(rewardData_->Amount()));
    // One chest needs no number beside it.
    const bool shown = rewardData_->RewardType() != RewardType::Chest || rewardData_->Amount() > 1;
    label->GetGameObject()->SetActive(shown);
}

void RewardItemWidget::PlayAnimation(std::function<void()> onComplete, Engine::Vector3 from,
                                     Engine::Vector3 to, float toScale, float duration, float delay) {
    Engine::Transform& transform = *GetTransform();
    // The delay stretches the flight instead of postponing it: 0.5 and 0.25 give a move of 0.75 s
    // that starts at once.
    const float total = duration + delay;
    // Must come before the start position is set, or a running animation could overwrite it.
    StopAnimations();
    transform.SetPosition(from);
    transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    Engine::Tween move = Engine::TransformTweens::Move(transform, to, total).SetEase(Engine::Ease::OutBack);
    // Hung on the move, while the float hangs on the whole sequence. An empty function is skipped,
    // since calling one throws.
    if (onComplete) move.OnComplete(std::move(onComplete));
    sequence_ = Engine::Tweens::Sequence();
    sequence_.BindTo(*this);
    sequence_.Then(move)
        .AlongWith(Engine::TransformTweens::Scale(transform, toScale, total).SetEase(Engine::Ease::OutBack))
        .OnComplete([this] { StartFloating(); });
}

void RewardItemWidget::StartFloating() {
    // Taken after landing, as the fixed base for every step of the float.
    startFloatingPosition_ = GetTransform()->Position();
    Engine::Tweens::Between<float>(0.0f, 1.0f, floatingDuration,
                                   [this](float value) {
                                       const Engine::Vector3 p = startFloatingPosition_;
                                       // One full sine turn per loop: at a value of 0.25 the item
                                       // is floatingHeight above the base, at 0.75 as far below,
                                       // and at 1 back on it, so the loops join without a jump.
                                       const float rise = floatingHeight *
                                                          std::sin(2.0f * std::numbers::pi_v<float> * value);
                                       GetTransform()->SetPosition({p.x, p.y + rise, p.z});
                                   })
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1)
        .SetId(std::string(FloatingAnimId))
        .BindTo(*this);
}

// The fly-in is held in a member; the float is not, so it is found by its id.
void RewardItemWidget::StopAnimations() {
    sequence_.Kill();
    Engine::TweenManager::Instance().KillById(FloatingAnimId);
}

void RewardItemWidget::OnCreatedFromPool() {
    GetGameObject()->SetActive(false);
}

void RewardItemWidget::OnTakeFromPool() {
    GetGameObject()->SetActive(true);
    // Back to the container's origin, as an earlier flight left the item elsewhere.
    GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    GetTransform()->SetLocalRotation(Engine::Quaternion::Identity());
    StopAnimations();
}

void RewardItemWidget::OnReturnToPool() {
    StopAnimations();
    GetGameObject()->SetActive(false);
}

}  // namespace UI::Widgets
