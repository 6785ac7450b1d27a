/*
 * Turns presses on a row of toggles into a rating, with currentIndex_ as the top lit star. Awake
 * ties each toggle to its index, and a press then clears the rating, raises it with animated pops,
 * or lowers it without animation. A raise reports its start, runs one delayed pop per newly lit
 * star and reports its finish after the last one. Reset returns to no rating and kills the pops
 * still running.
 */
#include "ui/widgets/StarRatingWidget.h"

#include <algorithm>

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "ui/toggles/CustomToggle.h"

namespace UI::Widgets {

namespace {

constexpr float kPopDelayShare = 0.5f;  // of the pop's duration, per star index

Engine::Transform* CheckOf(const Toggles::CustomToggle* star) {
    Engine::UI::Graphic* check = star != nullptr ? star->Graphic() : nullptr;
    return check != nullptr ? check->GetTransform() : nullptr;
}

}  // namespace

// The stars must be in the list before this runs, since later additions are not subscribed. An
// empty entry is skipped but still takes up an index.
void StarRatingWidget::Awake() {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        const Toggles::CustomToggle* star = stars[static_cast<size_t>(i)].Get();
        Engine::Event<bool>* changed = star != nullptr ? star->OnValueChanged() : nullptr;
        if (changed != nullptr) Subscribe(*changed, [this, i](bool) { OnStarPressed(i); });
    }
}

// By the time this runs the toggle has already flipped itself, so the stars are set again to match
// the rating. OnRatingChanged goes out before the stars and currentIndex_ are updated: a listener
// should use its argument, because CurrentIndex() still gives the old value.
void StarRatingWidget::OnStarPressed(int index) {
    if (index == currentIndex_) {
        OnRatingChanged.Invoke(-1);
        for (int i = 0; i < static_cast<int>(stars.size()); ++i) SetStar(i, false);
        currentIndex_ = -1;
        return;
    }
    OnRatingChanged.Invoke(index + 1);
    if (index > currentIndex_) {
        LightUpTo(index);
    } else {
        // Stars below the pressed one are already lit and stay so. With index 3 on top, pressing
        // star 1 relights star 1, which the press had turned off, and dims stars 2 and up.
        for (int i = index; i < static_cast<int>(stars.size()); ++i) SetStar(i, i == index);
    }
    currentIndex_ = index;
}

void StarRatingWidget::LightUpTo(int index) {
    OnRatingAnimStart.Invoke();
    // Finished pops are dropped here so the list does not grow with every raise.
    std::erase_if(runningTweens_, [](const Engine::Tween& tween) { return !tween.IsActive(); });
    Engine::Tween lastPop;
    for (int j = currentIndex_ + 1; j <= index; ++j) {
        SetStar(j, true);
        Engine::Transform* check = CheckOf(stars[static_cast<size_t>(j)].Get());
        if (check == nullptr) continue;
        // The star is on at once, but its check stays invisible at scale zero until its delay is
        // over.
        check->SetLocalScale({0.0f, 0.0f, 0.0f});
        // The delay grows with the index in the row: at 0.15 s per pop, star 2 waits 0.15 * 2 *
        // 0.5 = 0.15 s and ends at 0.3 s. The highest star therefore ends last, and the finish can
        // hang on its pop alone.
        lastPop = Engine::TransformTweens::Scale(*check, 1.0f, starAnimDuration)
                      .SetEase(Engine::Ease::OutBack)
                      .SetDelay(starAnimDuration * static_cast<float>(j) * kPopDelayShare);
        runningTweens_.push_back(lastPop);
    }
    if (!lastPop.IsActive()) {  // nothing pops: a caller waiting for the finish must not hang
        OnRatingAnimFinish.Invoke();
        return;
    }
    lastPop.OnComplete([this] {
        Engine::Tweens::DelayedCall(
            kFinishDelay, [this] { OnRatingAnimFinish.Invoke(); }, true)
            .LinkTo(*this);
    });
}

void StarRatingWidget::SetStar(int index, bool isOn) const {
    if (Toggles::CustomToggle* star = stars[static_cast<size_t>(index)].Get()) star->SetIsOn(isOn, true);
}

void StarRatingWidget::Reset() {
    currentIndex_ = -1;
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        SetStar(i, false);
        if (Engine::Transform* check = CheckOf(stars[static_cast<size_t>(i)].Get())) {
            check->SetLocalScale({0.0f, 0.0f, 0.0f});
        }
    }
    // A killed pop does not complete, so it raises no OnRatingAnimFinish.
    for (Engine::Tween& tween : runningTweens_) tween.Kill();
    runningTweens_.clear();
}

}  // namespace UI::Widgets
