/*
 * Moves a horizontal strip of offers between pages, by drag or on a timer. The scroll view reports
 * position changes to OnValueChanged, which stores them and sets the pagination; the drag handlers
 * compare stored positions to pick a page, and the idle routine picks the next in turn. Both go
 * through ScrollToIndex, which replaces the one tween. activeIndex_ is the page being headed for,
 * so it can run ahead of the position on screen. Initialize has to come before Prepare for the
 * pagination to be reset to page 0.
 */
#include "screens/popups/levelend/OfferBannersScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/UiRect.h"
#include "screens/popups/levelend/FinishFailPagination.h"
#include "ui/widgets/ScrollRectWithEvents.h"

namespace UI::Popups::LevelFail {

using GameSystem::Enum::Direction;

void OfferBannersScrollRect::Awake() {
    ::UI::Widgets::ScrollRectWithEvents* view = scrollRect.Get();
    if (view == nullptr) return;
    Subscribe(view->OnValueChanged(), &OfferBannersScrollRect::OnValueChanged);
    Subscribe(view->OnBeginDragEvent, &OfferBannersScrollRect::OnBeginDrag);
    Subscribe(view->OnEndDragEvent, &OfferBannersScrollRect::OnEndDrag);
}

void OfferBannersScrollRect::Initialize(FinishFailPagination* pagination) {
    failPagination_ = pagination;
}

void OfferBannersScrollRect::Prepare(int offerCount) {
    // A strip shown again starts over: nothing of the last showing keeps running.
    Dispose();
    offerCount_ = offerCount;
    if (Engine::UI::UiRect* content = failOfferScrollContent.Get()) {
        Engine::Vector2 position = content->AnchoredPosition();
        position.x = 0.0f;
        content->SetAnchoredPosition(position);
    }
    normalizedPosition_ = {};
    if (failPagination_ != nullptr) failPagination_->SetPageActiveImmediate(0);
    activeIndex_ = 0;
    canPlayIdle_ = offerCount > 1;
    if (canPlayIdle_) StartDelayedIdleAnimation();
}

int OfferBannersScrollRect::IndexOf(float normalizedX, int offerCount) {
    // With 4 pages 0.375 gives 1.5 and goes up to 2, while 0.625 gives 2.5 and goes down to 2;
    // 0.875 gives 3.5, rounds to 4 and is clamped to 3.
    const float scaled = std::clamp(normalizedX, 0.0f, 1.0f) * static_cast<float>(offerCount);
    // nearbyint rounds in the default mode: to the nearest, halves to the even neighbour.
    const int index = static_cast<int>(std::nearbyint(scaled));
    // With no offers the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; max keeps it at 0.
    return std::clamp(index, 0, std::max(offerCount - 1, 0));
}

void OfferBannersScrollRect::OnValueChanged(Engine::Vector2 position) {
    normalizedPosition_ = position;
    if (failPagination_ != nullptr) failPagination_->SetPageActive(IndexOf(position.x, offerCount_));
}

void OfferBannersScrollRect::ScrollToIndex(int index, float duration) {
    activeIndex_ = index;
    scrollTween_.Kill();
    ::UI::Widgets::ScrollRectWithEvents* view = scrollRect.Get();
    if (view == nullptr) return;
    // One page has nowhere to go (and no page width to divide by).
    const float target =
        offerCount_ > 1 ? static_cast<float>(index) / static_cast<float>(offerCount_ - 1) : 0.0f;
    // The target spreads the pages evenly over 0..1, so index 2 of 4 pages lies at 2/3.
    scrollTween_ = Engine::Tweens::To<float>([view] { return view->NormalizedPosition().x; },
                                             [view](float x) {
                                                 Engine::Vector2 position = view->NormalizedPosition();
                                                 position.x = x;
                                                 view->SetNormalizedPosition(position);
                                             },
                                             target, duration)
                       .BindTo(*view);
}

void OfferBannersScrollRect::OnBeginDrag(const Engine::UI::PointerEventData&) {
    dragStartValue_ = normalizedPosition_;
    StopIdle();
    // The player's hand takes over from a page move under way.
    scrollTween_.Kill();
}

void OfferBannersScrollRect::OnEndDrag(const Engine::UI::PointerEventData&) {
    draggingDirection_ = Direction::None;
    const float change = normalizedPosition_.x - dragStartValue_.x;
    if (change >= DragThreshold)
        draggingDirection_ = Direction::Right;
    else if (change <= -DragThreshold)
        draggingDirection_ = Direction::Left;

    // A drag that stays on its page moves one page its way, if there is one.
    int index = IndexOf(normalizedPosition_.x, offerCount_);
    // With 3 pages, a drag from 0 to 0.03 still rounds to page 0 (0.09), so the direction carries
    // it to 1. A drag to 0.4 already gives page 1 (1.2) and gets no extra step.
    if (index == activeIndex_ && draggingDirection_ != Direction::None)
        index += draggingDirection_ == Direction::Left ? -1 : 1;
    if (index != activeIndex_ && index >= 0 && index < offerCount_) ScrollToIndex(index, DragScrollDuration);
    StartDelayedIdleAnimation();
}

void OfferBannersScrollRect::StartDelayedIdleAnimation() {
    // A second routine beside a running one would move the strip on its own clock, so the running
    // one is kept.
    if (!canPlayIdle_ || idleRoutine_.IsRunning()) return;
    idleRoutine_ = StartRoutine(IdleRoutine());
}

void OfferBannersScrollRect::StopIdle() {
    StopRoutine(idleRoutine_);
    idleRoutine_ = {};
}

Engine::Routine OfferBannersScrollRect::IdleRoutine() {
    co_await Engine::Wait::Seconds(idleNoInputStartDelay);
    while (true) {
        // ScrollToIndex returns at once, so the interval counts from the start of a move: 2
        // seconds with a half-second move leave 1.5 at rest.
        ScrollToIndex(GetNextIdleIndex(), IdleScrollDuration);
        co_await Engine::Wait::Seconds(idleScrollInterval);
    }
}

// Counts on two or more pages, the case for which Prepare allows idling: with one it would return
// -1. Four pages from 0 run 1, 2, 3, 2, 1, 0, 1. Prepare does not reset the direction and need
// not: a leftover Left at page 0 turns to Right and gives 1.
int OfferBannersScrollRect::GetNextIdleIndex() {
    if (idleDirection_ == Direction::Right) {
        if (activeIndex_ < offerCount_ - 1) return activeIndex_ + 1;
        idleDirection_ = Direction::Left;
        return activeIndex_ - 1;
    }
    if (activeIndex_ > 0) return activeIndex_ - 1;
    idleDirection_ = Direction::Right;
    return 1;
}

void OfferBannersScrollRect::Dispose() {
    scrollTween_.Kill();
    StopIdle();
}

}  // namespace UI::Popups::LevelFail
