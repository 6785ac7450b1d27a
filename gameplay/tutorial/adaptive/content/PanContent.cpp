/*
 * Plays a looping hand gesture as a tween sequence that starts when the component is enabled and
 * is killed when it is disabled. The loop holds a stroke to the right and one to the left, each
 * opening with a reset because the stroke before it leaves the hand moved, turned and transparent.
 */
#include "gameplay/tutorial/adaptive/content/PanContent.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/UIExtensions.h"

namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::Content {

namespace {

constexpr float kGrowFrom = 1.2f;
constexpr float kGrowSeconds = 0.66f;
constexpr float kSwipeSeconds = 0.5f;
constexpr float kFadeSeconds = 0.15f;

}  // namespace

void PanContent::OnEnable() {
    if (handImage == nullptr) return;
    strokes_.Kill();
    strokes_ = Engine::Tweens::Sequence();
    AddStroke(strokes_, 1.0f);
    AddStroke(strokes_, -1.0f);
    strokes_.SetLoops(-1).BindTo(*this);
}

void PanContent::OnDisable() { strokes_.Kill(); }

void PanContent::AddStroke(Engine::TweenSequence& sequence, float side) {
    // A stroke lasts 0.66 + 0.5 + 0.15 = 1.31 s. With side -1 the hand ends at x = -150, turned by
    // +35 degrees.
    Engine::UI::UiRect& hand = *handImage->Rect();
    // The other tweens read their start when they start, after the reset; the grow starts with it.
    sequence.ThenCall([this] { ResetHand(); })
        .Then(Engine::Tweens::Between(kGrowFrom, 1.0f, kGrowSeconds,
                                      [&hand](float scale) { hand.SetLocalScale(Engine::Vector3::One() * scale); }))
        .Then(Engine::UiTweens::AnchorPosX(hand, side * StrokeX, kSwipeSeconds))
        .AlongWith(Engine::TransformTweens::RotateZ(hand, -side * StrokeDegrees, kSwipeSeconds))
        .Then(Engine::UiTweens::Fade(*handImage, 0.0f, kFadeSeconds));
}

// Leaves the scale alone, since the grow tween that follows sets it from 1.2 down to 1.
void PanContent::ResetHand() {
    Engine::UI::UiRect& hand = *handImage->Rect();
    hand.SetAnchoredPosition({0.0f, StartY});
    hand.SetLocalEulerAngles(Engine::Vector3::Zero());
    ::UI::Common::UIExtensions::SetAlpha(*handImage, 1.0f);
}

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::Content
