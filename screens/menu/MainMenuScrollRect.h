#pragma once

#include <functional>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
struct PointerEventData;
class UiRect;
}  // namespace Engine::UI
namespace UI::Widgets {
class ScrollRectWithEvents;
}

namespace UI::Windows::MainMenu {

// On the paged menu's scroll view: turns the player's drags and the view's moves into game-wide signals
// and runs the tweened page moves. The view starts disabled; it follows the application state through
// ChangeScrollEnableState, but while user input is blocked it stays disabled whatever is asked.
class MainMenuScrollRect : public Engine::Component {
public:
    // Width = menuCount x the canvas width, height unchanged; the content's grid gets one cell per page of
    // the canvas's size.
    void UpdateContentSize(int menuCount, float canvasWidth, float canvasHeight);
    // Tweens the horizontal scroll value to the target: successAction on completion, failAction when the
    // move is killed first (by Stop, a drag or a new move).
    void MoveToGivenPosition(float targetXValue, float time, std::function<void()> successAction,
                             std::function<void()> failAction);
    // Kills the running move without completing it, stops the view's glide and any other tween on it.
    void Stop();
    void ChangeScrollEnableState(bool state);

    float HorizontalPos() const;
    Engine::UI::UiRect* ContentTransform() const;
    Widgets::ScrollRectWithEvents* ScrollView() const { return scrollRect_.Get(); }
    bool IsMoving() const { return dragTween_.IsActive(); }
    bool IsInputBlocked() const { return inputBlocked_; }

protected:
    void Awake() override;

private:
    void OnBeginDrag(const Engine::UI::PointerEventData& event);
    void OnEndDrag(const Engine::UI::PointerEventData& event);
    void OnBlockUserInputStatusChanged(bool blocked);
    void KillMove();

    Engine::WeakRef<Widgets::ScrollRectWithEvents> scrollRect_;
    Engine::Tween dragTween_;
    bool inputBlocked_ = false;
};

}  // namespace UI::Windows::MainMenu
