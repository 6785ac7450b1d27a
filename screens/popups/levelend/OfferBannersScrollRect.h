#pragma once

#include "core/data/Direction.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
struct PointerEventData;
class UiRect;
}  // namespace Engine::UI

namespace UI::Widgets {
class ScrollRectWithEvents;
}  // namespace UI::Widgets

namespace UI::Popups::LevelFail {

class FinishFailPagination;

// Pages the offer strip: a drag snaps to the next or previous page (or to the page it ends over), and
// while the player leaves the strip alone it pages by itself, back and forth, after a quiet start.
class OfferBannersScrollRect : public Engine::Component {
public:
    static constexpr float DragThreshold = 0.03f;
    static constexpr float DragScrollDuration = 0.25f;
    static constexpr float IdleScrollDuration = 0.5f;

    // Set by the template builder.
    float idleScrollInterval = 2.0f;
    float idleNoInputStartDelay = 5.0f;
    Engine::WeakRef<::UI::Widgets::ScrollRectWithEvents> scrollRect;
    Engine::WeakRef<Engine::UI::UiRect> failOfferScrollContent;

    GameSystem::Enum::Direction DraggingDirection() const { return draggingDirection_; }

    void Initialize(FinishFailPagination* pagination);
    // A fresh start at page 0 for `offerCount` pages; pages by itself when there are two or more.
    void Prepare(int offerCount);
    // Starts the quiet wait and then the idle pager, unless it may not play or already runs.
    void StartDelayedIdleAnimation();
    void StopIdle();
    void SetCanPlayIdle(bool canPlayIdle) { canPlayIdle_ = canPlayIdle; }
    void ScrollToIndex(int index, float duration);
    // Stops the scroll tween and the idle pager.
    void Dispose();

    void OnBeginDrag(const Engine::UI::PointerEventData& event);
    void OnEndDrag(const Engine::UI::PointerEventData& event);

    // The page of a normalized position: x clamped to 0..1, times the page count, rounded half to even,
    // clamped to the pages.
    static int IndexOf(float normalizedX, int offerCount);

    int ActiveIndex() const { return activeIndex_; }
    int OfferCount() const { return offerCount_; }
    bool CanPlayIdle() const { return canPlayIdle_; }
    bool IsIdleRunning() const { return idleRoutine_.IsRunning(); }
    GameSystem::Enum::Direction IdleDirection() const { return idleDirection_; }

protected:
    void Awake() override;

private:
    void OnValueChanged(Engine::Vector2 position);
    int GetNextIdleIndex();
    Engine::Routine IdleRoutine();

    FinishFailPagination* failPagination_ = nullptr;
    Engine::Vector2 dragStartValue_;
    Engine::Vector2 normalizedPosition_;
    Engine::Tween scrollTween_;
    int offerCount_ = 0;
    int activeIndex_ = 0;
    GameSystem::Enum::Direction idleDirection_ = GameSystem::Enum::Direction::Right;
    Engine::RoutineHandle idleRoutine_;
    bool canPlayIdle_ = false;
    GameSystem::Enum::Direction draggingDirection_ = GameSystem::Enum::Direction::None;
};

}  // namespace UI::Popups::LevelFail
