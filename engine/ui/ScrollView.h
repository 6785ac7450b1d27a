#pragma once

#include <cstdint>

#include "engine/events/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/objects/WeakRef.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

// A content rect that the player drags inside a viewport, along the enabled axes. Past an end the
// content stops (Clamped), is held back by a rubber band and springs back over `Elasticity` seconds once
// released (Elastic), or goes on freely (Unrestricted). Released with speed, it glides on with inertia:
// the velocity falls by the deceleration rate per second. Motion runs in LateUpdate on unscaled time;
// each change of the content's place raises OnValueChanged with the normalized position.
//
// The drag handlers are virtual: a subclass runs the base handling first, then its own.
class ScrollView : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };
    static constexpr float kDefaultElasticity = 0.1f;
    static constexpr float kDefaultDecelerationRate = 0.135f;

    UiRect* Content() const { return content_.Get(); }
    void SetContent(UiRect* content) { content_ = WeakRef<UiRect>(content); }
    // The visible area; the view's own rect when none is set.
    UiRect* Viewport() const;
    void SetViewport(UiRect* viewport) { viewport_ = WeakRef<UiRect>(viewport); }

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    MovementType Movement() const { return movement_; }
    void SetMovement(MovementType movement) { movement_ = movement; }
    // Seconds the elastic spring takes back; a value below 0 or not finite is refused with an error line.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds);
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // The share of the velocity left after one second; refused outside 0..1 with an error line.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate);

    // 0..1 per axis: 0 shows the content's left or bottom end, 1 its right or top end. An axis whose
    // content is no larger than the view reads 0 (1 when the content sits below the view's start).
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    // Content units per second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    bool Dragging() const { return dragging_; }

    Event<Vector2>& OnValueChanged() { return valueChanged_; }

    void OnInitializePotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Rect view;
        Rect content;
    };
    // Both in the viewport's local units; content no larger than the view is widened to it about its pivot.
    bool ReadBounds(Bounds& bounds) const;
    // The glide and the spring back inside the view of a content no finger holds.
    void Settle(UiRect& content, float deltaTime);
    // What the content must move by along the enabled axes to stay inside the view after moving by delta.
    Vector2 OffsetToView(const Bounds& bounds, Vector2 delta) const;
    Vector2 LocalCursor(Vector2 screen) const;
    void SetContentPosition(Vector2 position);
    void SetAxisNormalized(int axis, float value);

    WeakRef<UiRect> content_;
    WeakRef<UiRect> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = kDefaultElasticity;
    bool inertia_ = true;
    float decelerationRate_ = kDefaultDecelerationRate;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    bool previousKnown_ = false;
    Event<Vector2> valueChanged_;
};

}  // namespace Engine::UI
