/*
 * Runs the shine as one endless tween sequence: move across the parent, fade and resize alongside,
 * wait, start over. Awake remembers the image's place and size, enabling starts the sweep at once
 * or through a delayed call, and disabling stops both. Every start goes through Reset, so a sweep
 * begins from the remembered values.
 */
#include "ui/presentation/UIImageShineScroller.h"

#include "core/delayedcall/MicroDelayedCall.h"
#include "core/logging/AppLog.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/UIExtensions.h"

namespace UI::Presentation {

void UIImageShineScroller::Awake() {
    imageRectTransform_ = dynamic_cast<Engine::UI::UiRect*>(GetTransform());
    image_ = GetComponent<Engine::UI::Image>();
    if (const Engine::UI::UiRect* rect = imageRectTransform_.Get()) {
        initialPosition_ = rect->AnchoredPosition();
        initialSizeDelta_ = rect->SizeDelta();
    }
}

void UIImageShineScroller::OnEnable() {
    if (!isDelayedStart) {
        StartScrolling();
        return;
    }
    // At most one delayed start is pending, so an earlier one is dropped before its id is
    // overwritten.
    CancelDelayedStart();
    // The call holds a weak reference, as it may come due when the scroller is gone.
    const Engine::WeakRef<UIImageShineScroller> self(this);
    delayId_ = Utils::MicroDelayedCall::MicroDelayedCall::DelayedCall(delayStartDuration, [self] {
        if (auto* scroller = self.Get()) {
            // The call has fired, so its id is cleared and a later cancel won't try to kill it.
            scroller->delayId_ = 0;
            scroller->StartScrolling();
        }
    });
}

void UIImageShineScroller::OnDisable() {
    CancelDelayedStart();
    shineSequence_.Kill();
    // Only the position goes back here; the size returns with the Reset of the next start.
    if (auto* rect = imageRectTransform_.Get()) rect->SetAnchoredPosition(initialPosition_);
}

void UIImageShineScroller::OnDestroy() {
    CancelDelayedStart();
}

void UIImageShineScroller::Initialize() {
    // Only this entry looks for a mask; OnEnable and StartScrolling sweep without asking.
    if (Engine::UI::UiMask::MaskAbove(*GetGameObject()) == nullptr) {
        ::Common::AppLog::Warning("Parent Object is Missing A Mask!", "Initialize");
        return;
    }
    StartScrolling();
}

void UIImageShineScroller::Reset() {
    shineSequence_.Kill();
    if (auto* rect = imageRectTransform_.Get()) {
        rect->SetAnchoredPosition(initialPosition_);
        rect->SetSizeDelta(initialSizeDelta_);
    }
}

void UIImageShineScroller::StartScrolling() {
    // Must come before the shrink below: without the restored size, a restart would shrink a 40
    // wide image to 20, then to 10.
    Reset();
    Engine::UI::UiRect* rect = imageRectTransform_.Get();
    if (rect == nullptr) return;
    const auto* parent = dynamic_cast<const Engine::UI::UiRect*>(rect->Parent());
    // A 200 wide parent gives 100, so the sweep runs from -110 to 110, the margin beyond each
    // edge.
    const float halfWidth = parent != nullptr ? parent->Rect().width * 0.5f : 0.0f;
    const Engine::Vector2 start =
        overrideStartEndPosition ? startPosition : Engine::Vector2{-kEdgeMargin - halfWidth, 0.0f};
    const Engine::Vector2 end =
        overrideStartEndPosition ? endPosition : Engine::Vector2{halfWidth + kEdgeMargin, 0.0f};
    Engine::UI::Image* image = image_.Get();
    if (isFadeInOut && image != nullptr) ::UI::Common::UIExtensions::SetAlpha(*image, 0.0f);
    if (isScaleInOut) rect->SetSizeDelta(rect->SizeDelta() * minWidthMultiplier);

    shineSequence_ = Engine::Tweens::Sequence();
    shineSequence_.ThenCall([rect, start] { rect->SetAnchoredPosition(start); });
    shineSequence_.Then(Engine::UiTweens::AnchorPos(*rect, end, scrollDuration));
    if (isFadeInOut && image != nullptr)
        shineSequence_.AlongWith(Engine::UiTweens::Fade(*image, fadeMax, scrollDuration).SetEase(fadeCurve));
    if (isScaleInOut) {
        // Measured from the already shrunk size: 40 x 0.5 x 1.5 = 30, not 60. Height is scaled
        // along with width.
        const Engine::Vector2 widest = rect->SizeDelta() * maxWidthMultiplier;
        shineSequence_.AlongWith(
            Engine::Tweens::To<Engine::Vector2>([rect] { return rect->SizeDelta(); },
                                                [rect](Engine::Vector2 size) { rect->SetSizeDelta(size); },
                                                widest, scrollDuration)
                .SetEase(scaleCurve)
                .BindTo(*rect));
    }
    // The wait is part of the loop: a 1 s sweep with a 0.5 s interval repeats every 1.5 s.
    shineSequence_.ThenWait(restartInterval);
    // The steps above hold a bare pointer to the rect, so the sequence is bound to it.
    shineSequence_.SetLoops(-1, Engine::LoopMode::Restart).SetEase(Engine::Ease::Linear).BindTo(*rect);
}

void UIImageShineScroller::CancelDelayedStart() {
    // An id of 0 means nothing is pending, which makes repeated cancels harmless.
    if (delayId_ > 0) Utils::MicroDelayedCall::MicroDelayedCall::Kill(delayId_);
    delayId_ = 0;
}

}  // namespace UI::Presentation
