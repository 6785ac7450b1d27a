/*
 * Turns one request into a single tween sequence on a pooled view. The phrase and the sideways
 * drift are drawn at random, the tilt follows from the drift, and the view is reset before the
 * tweens are built. The caller's completion is hung on the end of the sequence, which the base
 * class then holds.
 */
#include "gameplay/combo/ComboText.h"

#include <utility>

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/WorldText.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "gameplay/settings/GameResources.h"
#include "gameplay/settings/RevovaZevuviGameSettings.h"

namespace GameSystem::RevovaZevuvi::ComboVisualSystem {

namespace {

constexpr float kDriftDuration = 0.2f;
constexpr float kGrowDuration = 0.4f;
constexpr float kTiltDuration = 0.36f;
constexpr float kFadeDuration = 0.2f;

// A type without phrases uses up no random draw, so the drift is then the first value drawn.
std::string PickPhrase(const Settings::RevovaZevuviGameSettings& settings, ObjectType type) {
    const auto& contents = settings.ComboPetTextContents();
    const auto found = contents.find(type);
    if (found == contents.end() || found->second.strings.empty()) return ComboText::FallbackPhrase;
    const auto& phrases = found->second.strings;
    return phrases[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(phrases.size())))];
}

}  // namespace

void ComboText::Show(Engine::Vector3 textWorldPosition, ObjectType objectType, std::function<void()> onComplete) {
    const auto settings = Common::GameResources::GameSettings();
    if (text != nullptr) text->SetText(PickPhrase(*settings, objectType));

    const Engine::Vector2 range = settings->ComboTextXOffsetRange();
    const float drift = Engine::Random::Range(range.x, range.y);
    // The drift's place in its range picks the point on the curve: in a range of [-1, 1] a drift
    // of 0.5 gives 0.75.
    const float angle = settings->ComboTextRotationCurve().Evaluate(Engine::Math::InverseLerp(range.x, range.y, drift));

    Engine::Transform& transform = *GetTransform();
    transform.SetPosition(textWorldPosition);
    transform.SetLocalScale(Engine::Vector3(0.0f, 0.0f, 0.0f));
    transform.SetRotation(Engine::Quaternion::Identity());
    // The three tweens start together and the longest, 0.4 s, decides when the wait begins; with a
    // hold of 0.5 s the fade ends at 1.1 s.
    auto sequence = Engine::Tweens::Sequence();
    sequence
        .Then(Engine::TransformTweens::Move(transform, textWorldPosition + Engine::Vector3(drift, 0.0f, 0.0f),
                                            kDriftDuration)
                  .SetEase(Engine::Ease::OutQuart))
        .AlongWith(Engine::TransformTweens::Scale(transform, 1.0f, kGrowDuration).SetEase(Engine::Ease::OutBack))
        .AlongWith(Engine::TransformTweens::RotateZ(transform, angle, kTiltDuration).SetEase(Engine::Ease::InOutBack))
        .ThenWait(settings->RemainAppearedDuration());
    if (text != nullptr) {
        // The last showing faded this pooled text to zero, so it must be made opaque again.
        text->SetColor(text->Color().WithAlpha(1.0f));
        sequence.Then(Engine::UiTweens::Fade(*text, 0.0f, kFadeDuration).SetEase(Engine::Ease::OutSine));
    }
    sequence.OnComplete(std::move(onComplete));
    Play(sequence.AsTween());
}

}  // namespace GameSystem::RevovaZevuvi::ComboVisualSystem
