/*
 * Scrolls a content rect inside a viewport by changing the content's anchored position. A drag
 * places the content from the point where it began, while LateUpdate measures the drag's speed
 * and, once the finger is up, lets Settle glide the content or spring it back. Both paths use
 * ReadBounds for the two rects in the viewport's local units and OffsetToView for the correction
 * that closes a gap at an end. LateUpdate also reports position changes to the listeners, whatever
 * caused them.
 */
#include "engine/ui/ScrollView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

// Closer to an end than this (local units) counts as inside.
constexpr float kEndTolerance = 0.001f;
// Below this speed (units per second) a glide or spring stops.
constexpr float kRestSpeed = 1.0f;
// How fast the drag's measured velocity follows the finger, per second.
constexpr float kVelocityFollowRate = 10.0f;
// How much of an overshoot the rubber band lets through, per view size.
constexpr float kRubberStrength = 0.55f;

// The pull of the rubber band for an overshoot: it approaches the view's size however far the finger goes.
float RubberDelta(float overStretching, float viewSize) {
    // An empty view would divide by zero below.
    if (viewSize <= 0.0f) return 0.0f;
    // An overshoot of 100 in a view of 200 gives 1 - 1 / 1.275, about 0.216, so about 43 units
    // show.
    const float held =
        (1.0f - 1.0f / (std::abs(overStretching) * kRubberStrength / viewSize + 1.0f)) * viewSize;
    return std::copysign(held, overStretching);
}

// A critically damped spring towards target that arrives in about smoothTime; velocity is carried.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // An elasticity of 0 is accepted by the setter; this floor keeps omega finite.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

bool IsFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// Falls back to the object's own rect when no viewport is set or the set one is gone; null when
// the object has a plain transform.
UiRect* ScrollView::Viewport() const {
    if (UiRect* viewport = viewport_.Get()) return viewport;
    return dynamic_cast<UiRect*>(GetTransform());
}

void ScrollView::SetElasticity(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Error(fmt::format("The scroll elasticity {} of '{}' is not usable; it stays {}", seconds, Name(),
                               elasticity_));
        return;
    }
    elasticity_ = seconds;
}

void ScrollView::SetDecelerationRate(float rate) {
    // The rate is the share of speed left after one second: 1 glides without slowing, 0 stops at
    // once.
    if (!std::isfinite(rate) || rate < 0.0f || rate > 1.0f) {
        Log::Error(fmt::format("The scroll deceleration rate {} of '{}' is not within 0..1; it stays {}",
                               rate, Name(), decelerationRate_));
        return;
    }
    decelerationRate_ = rate;
}

bool ScrollView::ReadBounds(Bounds& bounds) const {
    const UiRect* content = Content();
    const UiRect* view = Viewport();
    if (content == nullptr || view == nullptr) return false;
    bounds.view = view->Rect();
    const Rect area = content->Rect();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Vector2 low{kInfinity, kInfinity};
    Vector2 high{-kInfinity, -kInfinity};
    // Taking the minimum and maximum over both corners keeps low below high even when the content
    // is mirrored by a negative scale.
    for (const Vector2 corner : {area.Min(), area.Max()}) {
        const Vector3 local = content->TransformPointTo(*view, {corner.x, corner.y, 0.0f});
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    // Content smaller than the view is treated as if it filled it, with the missing size split by
    // the pivot. View height 300, content 100 and pivot y 1 add all 200 below, so the content
    // rests at the top. As a result the content bounds are never smaller than the view, and a gap
    // can open at only one end of an axis at a time.
    const Vector2 shortfall{std::max(0.0f, bounds.view.width - (high.x - low.x)),
                            std::max(0.0f, bounds.view.height - (high.y - low.y))};
    const Vector2 pivot = content->Pivot();
    low -= Vector2::Scale(shortfall, pivot);
    high += Vector2::Scale(shortfall, Vector2::One() - pivot);
    bounds.content = Rect::MinMax(low.x, low.y, high.x, high.y);
    return true;
}

// Returns the shift that closes the gap left once the content has moved by delta, or 0 on an axis
// with no gap. With the view at 0..100 and the content at 0..300, a delta of 20 opens a gap at the
// start and gives -20; a delta of -230 leaves the content ending at 70 and gives 30.
Vector2 ScrollView::OffsetToView(const Bounds& bounds, Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        const float belowStart =
            AxisOf(bounds.view.Min(), axis) - (AxisOf(bounds.content.Min(), axis) + AxisOf(delta, axis));
        const float beyondEnd =
            AxisOf(bounds.view.Max(), axis) - (AxisOf(bounds.content.Max(), axis) + AxisOf(delta, axis));
        if (belowStart < -kEndTolerance)
            AxisOf(offset, axis) = belowStart;
        else if (beyondEnd > kEndTolerance)
            AxisOf(offset, axis) = beyondEnd;
    }
    return offset;
}

Vector2 ScrollView::NormalizedPosition() const {
    Bounds bounds;
    Vector2 position;
    if (!ReadBounds(bounds)) return position;
    // 0 shows the content's left or bottom end, 1 its right or top end. View 0..100 over content
    // -50..250 hides 200 and has 50 before the view, giving 0.25. An overshoot reads below 0 or
    // above 1.
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = AxisOf(bounds.content.Size(), axis) - AxisOf(bounds.view.Size(), axis);
        const float shown = AxisOf(bounds.view.Min(), axis) - AxisOf(bounds.content.Min(), axis);
        // Nothing is hidden, so the division would be by about zero; the answer snaps to one end.
        if (hidden <= kEndTolerance)
            AxisOf(position, axis) = shown > 0.0f ? 1.0f : 0.0f;
        else
            AxisOf(position, axis) = shown / hidden;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    if (!IsFinite(position)) {
        Log::Error(fmt::format("The scroll position ({}, {}) of '{}' is not finite; it stays", position.x,
                               position.y, Name()));
        return;
    }
    SetAxisNormalized(0, position.x);
    SetAxisNormalized(1, position.y);
}

// The inverse of NormalizedPosition: moves the content by the distance between its wanted and
// present start. With 200 hidden and the view starting at 0, a value of 0.25 wants the content to
// start at -50. The value is not clamped, and the horizontal and vertical switches are not
// consulted.
void ScrollView::SetAxisNormalized(int axis, float value) {
    UiRect* content = Content();
    Bounds bounds;
    if (content == nullptr || !ReadBounds(bounds)) return;
    const float hidden = AxisOf(bounds.content.Size(), axis) - AxisOf(bounds.view.Size(), axis);
    const float wantedStart = AxisOf(bounds.view.Min(), axis) - value * hidden;
    Vector2 anchored = content->AnchoredPosition();
    AxisOf(anchored, axis) += wantedStart - AxisOf(bounds.content.Min(), axis);
    if (anchored != content->AnchoredPosition()) content->SetAnchoredPosition(anchored);
}

Vector2 ScrollView::LocalCursor(Vector2 screen) const {
    const UiRect* view = Viewport();
    if (view == nullptr) return screen;
    // A view without pixels pins the cursor to its corner: dragging there moves nothing.
    Vector2 local = view->Rect().Min();
    view->ScreenToLocal(screen, local);
    return local;
}

void ScrollView::SetContentPosition(Vector2 position) {
    UiRect* content = Content();
    if (content == nullptr) return;
    const Vector2 current = content->AnchoredPosition();
    // An axis that is switched off keeps its present position, whatever the drag or glide worked
    // out for it.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) content->SetAnchoredPosition(position);
}

void ScrollView::OnInitializePotentialDrag(const PointerEventData&) {
    // Pressing down stops a running glide, even if no drag follows.
    velocity_ = Vector2::Zero();
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
    const UiRect* content = Content();
    if (content == nullptr || !IsActiveAndEnabled()) return;
    // Cursor and content are recorded together; OnDrag works from this pair instead of adding up
    // moves, so the rubber band's reduction does not compound from one event to the next.
    pointerStart_ = LocalCursor(event.position);
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(const PointerEventData& event) {
    const UiRect* content = Content();
    Bounds bounds;
    if (!dragging_ || content == nullptr || !ReadBounds(bounds)) return;
    Vector2 position = contentStart_ + (LocalCursor(event.position) - pointerStart_);
    // The bounds are measured where the content is now, so the delta is taken from there and not
    // from the drag's start.
    const Vector2 offset = OffsetToView(bounds, position - content->AnchoredPosition());
    // First brings the content fully back to the end; the elastic case then lets part of the
    // overshoot through. Dragged 100 past the start of a 200 view, the offset is -100, and
    // subtracting the rubber's -43 leaves the content about 43 past.
    position += offset;
    if (movement_ == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (AxisOf(offset, axis) != 0.0f)
                AxisOf(position, axis) -= RubberDelta(AxisOf(offset, axis), AxisOf(bounds.view.Size(), axis));
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    // The velocity is kept, so the next LateUpdate continues the movement as a glide.
    dragging_ = false;
}

void ScrollView::OnDisable() {
    // Without this, enabling the view again would resume the old drag or glide.
    dragging_ = false;
    velocity_ = Vector2::Zero();
}

void ScrollView::Settle(UiRect& content, float deltaTime) {
    Bounds bounds;
    if (!ReadBounds(bounds)) return;
    const Vector2 offset = OffsetToView(bounds, Vector2::Zero());
    if (offset != Vector2::Zero() || velocity_ != Vector2::Zero()) {
        const Vector2 start = content.AnchoredPosition();
        Vector2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = AxisOf(velocity_, axis);
            // The spring takes precedence over the glide and inherits its speed, so content that
            // glides past an end slows and turns back without a jump.
            if (movement_ == MovementType::Elastic && AxisOf(offset, axis) != 0.0f) {
                AxisOf(position, axis) =
                    SmoothDamp(AxisOf(position, axis), AxisOf(position, axis) + AxisOf(offset, axis), speed,
                               elasticity_, deltaTime);
                if (std::abs(speed) < kRestSpeed) speed = 0.0f;
            } else if (inertia_) {
                // The power makes the slowing independent of the frame rate: at rate 0.25 half a
                // second leaves half the speed, in however many frames.
                speed *= std::pow(decelerationRate_, deltaTime);
                if (std::abs(speed) < kRestSpeed) speed = 0.0f;
                AxisOf(position, axis) += speed * deltaTime;
            } else {
                speed = 0.0f;
            }
        }
        // Cuts off the part of this frame's step that would leave a gap at an end.
        if (movement_ == MovementType::Clamped) position += OffsetToView(bounds, position - start);
        SetContentPosition(position);
    }
}

void ScrollView::LateUpdate() {
    UiRect* content = Content();
    if (content == nullptr || Viewport() == nullptr) return;
    const float deltaTime = Time::UnscaledDeltaTime();
    // A drag places the content itself.
    if (!dragging_ && deltaTime > 0.0f) Settle(*content, deltaTime);
    const Vector2 now = content->AnchoredPosition();
    // Blends towards the speed since the last frame, about a sixth of the way at 60 frames per
    // second. This has to come before the early return below, so that a finger held still lets the
    // speed fade, and before previousPosition_ is overwritten.
    if (dragging_ && inertia_ && deltaTime > 0.0f)
        velocity_ =
            Vector2::Lerp(velocity_, (now - previousPosition_) / deltaTime, deltaTime * kVelocityFollowRate);
    // The first pass with a content reports even if nothing moved, which gives listeners a
    // starting value.
    if (previousKnown_ && now == previousPosition_) return;
    previousKnown_ = true;
    // Stored before the listeners run: if one of them moves the content, the next frame sees a
    // difference and reports again.
    previousPosition_ = now;
    valueChanged_.Invoke(NormalizedPosition());
}

}  // namespace Engine::UI
