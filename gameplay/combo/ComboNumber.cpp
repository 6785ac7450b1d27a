/*
 * Animates a count over a find: the view starts at half scale, grows to its peak, settles to nine
 * tenths of it, then fades. SizeFor derives the peak from the count, and the steps run one after
 * another in a single sequence whose end calls onComplete.
 */
#include "gameplay/combo/ComboNumber.h"

#include <fmt/format.h>

#include <utility>

#include "engine/objects/Transform.h"
#include "engine/render/WorldText.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "gameplay/combo/ComboRemoteConfig.h"

namespace UI::Windows::Gameplay::ComboUISystem {

namespace {

constexpr float kStartScale = 0.5f;
constexpr float kSettleFactor = 0.9f;
constexpr float kStepDuration = 0.2f;

}  // namespace

float ComboNumber::SizeFor(int32_t comboCount, int32_t interval) {
    const int32_t place = interval > 0 ? comboCount % interval : 0;
    // With an interval of 10, count 5 gives t = 0.5 and a size of 0.9 + 0.86 * 0.25 = 1.115; count
    // 10 has place 0, taken as the full period, and gives 1.76.
    const float t = place == 0 ? 1.0f : static_cast<float>(place) / static_cast<float>(interval);
    return MinSize + (MaxSize - MinSize) * t * t;
}

void ComboNumber::Show(int32_t comboCount, Engine::Vector3 worldPosition, std::function<void()> onComplete) {
    using GameSystem::RevovaZevuvi::ComboSystem::ComboRemoteConfig;
    Engine::Transform& transform = *GetTransform();
    transform.SetPosition(worldPosition);
    transform.SetLocalScale(Engine::Vector3(kStartScale, kStartScale, kStartScale));
    const float size = SizeFor(comboCount, ComboRemoteConfig::ComboRocketInterval);

    auto sequence = Engine::Tweens::Sequence();
    sequence.Then(Engine::TransformTweens::Scale(transform, size, kStepDuration).SetEase(Engine::Ease::InSine))
        .Then(Engine::TransformTweens::Scale(transform, kSettleFactor * size, kStepDuration).SetEase(Engine::Ease::InSine));
    if (text != nullptr) {
        text->SetText(fmt::format("x{0}", comboCount));
        // The last showing faded the alpha to 0, so a reused view needs it restored.
        text->SetColor(text->Color().WithAlpha(1.0f));
        sequence.Then(Engine::UiTweens::Fade(*text, 0.0f, kStepDuration).SetEase(Engine::Ease::OutSine));
    }
    sequence.OnComplete(std::move(onComplete));
    Play(sequence.AsTween());
}

}  // namespace UI::Windows::Gameplay::ComboUISystem
