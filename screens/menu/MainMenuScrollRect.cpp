/*
 * Stands between the scroll widget and the menu's signals. Awake subscribes to the widget's
 * events, which go out as signals; in the other direction, MoveToGivenPosition tweens the widget's
 * horizontal position. dragTween_ holds the current move and also serves as its identity: a
 * callback acts only while its own tween is still stored there. Enabling the widget depends on
 * both the caller's request and inputBlocked_.
 */
#include "screens/menu/MainMenuScrollRect.h"

#include <utility>

#include "core/signals/Signals.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "ui/signals/MenuSignals.h"
#include "ui/signals/ScreenSignals.h"
#include "ui/widgets/ScrollRectWithEvents.h"

namespace UI::Windows::MainMenu {

using Vantor::Utils::Signals;

void MainMenuScrollRect::Awake() {
    scrollRect_ = GetComponent<Widgets::ScrollRectWithEvents>();
    Widgets::ScrollRectWithEvents* view = scrollRect_.Get();
    // Without the widget nothing is subscribed; later calls then have no effect and HorizontalPos
    // gives 0.
    if (view == nullptr) return;
    Subscribe(view->OnValueChanged(), [](Engine::Vector2 position) {
        Signals::Get<::Common::MainMenuScrollRectScrollValueChanged>().Dispatch(position.x);
    });
    Subscribe(view->OnBeginDragEvent, &MainMenuScrollRect::OnBeginDrag);
    Subscribe(view->OnEndDragEvent, &MainMenuScrollRect::OnEndDrag);
    view->SetEnabled(false);
    Subscribe(Signals::Get<UI::Common::BlockUserInputStatusChanged>(),
              &MainMenuScrollRect::OnBlockUserInputStatusChanged);
}

void MainMenuScrollRect::UpdateContentSize(int menuCount, float canvasWidth, float canvasHeight) {
    Engine::UI::UiRect* content = ContentTransform();
    if (content == nullptr) return;
    // Four pages on a canvas 1080 wide make the content 4320 wide.
    content->SetSizeDelta({static_cast<float>(menuCount) * canvasWidth, content->SizeDelta().y});
    if (auto* grid = content->GetGameObject()->GetComponent<Engine::UI::GridLayoutGroup>()) {
        grid->SetCellSize({canvasWidth, canvasHeight});
        grid->Rebuild();
    }
}

void MainMenuScrollRect::MoveToGivenPosition(float targetXValue, float time,
                                             std::function<void()> successAction,
                                             std::function<void()> failAction) {
    // The old move is killed before the new one is stored, so its fail callback still finds itself
    // current and runs first.
    KillMove();
    Widgets::ScrollRectWithEvents* view = scrollRect_.Get();
    // With no view, neither callback is called.
    if (view == nullptr) return;
    dragTween_ = Engine::Tweens::To<float>([view] { return view->NormalizedPosition().x; },
                                           [view](float x) {
                                               // Reads y afresh at each step, so the tween changes
                                               // only the horizontal position.
                                               view->SetNormalizedPosition({x, view->NormalizedPosition().y});
                                           },
                                           targetXValue, time)
                     .BindTo(*view);
    // A copy for the callbacks to compare with dragTween_, so that a replaced move cannot report
    // for the new one.
    const Engine::Tween move = dragTween_;
    dragTween_
        .OnComplete([this, move, success = std::move(successAction)] {
            if (dragTween_ != move) return;
            // Cleared before success runs, so a callback that starts another move does not have
            // its new tween wiped afterwards.
            dragTween_ = {};
            if (success) success();
        })
        .OnKill([this, move, fail = std::move(failAction)] {
            // A completed move was cleared above; only a move killed on its way fails.
            if (dragTween_ != move) return;
            dragTween_ = {};
            if (fail) fail();
        });
}

void MainMenuScrollRect::KillMove() {
    // Kill comes before the reset, because the kill callback compares dragTween_ with its own
    // move; with the field already empty, fail would be skipped.
    if (dragTween_.IsActive()) dragTween_.Kill();
    dragTween_ = {};
}

void MainMenuScrollRect::Stop() {
    KillMove();
    Widgets::ScrollRectWithEvents* view = scrollRect_.Get();
    if (view == nullptr) return;
    view->StopMovement();
    Engine::TweenManager::Instance().KillByTarget(Engine::TweenTarget(view, view->InstanceId()));
}

void MainMenuScrollRect::ChangeScrollEnableState(bool state) {
    Widgets::ScrollRectWithEvents* view = scrollRect_.Get();
    // A request made during a block is dropped, not kept for later.
    if (inputBlocked_ || view == nullptr) return;
    view->SetEnabled(state);
}

float MainMenuScrollRect::HorizontalPos() const {
    const Widgets::ScrollRectWithEvents* view = scrollRect_.Get();
    return view != nullptr ? view->NormalizedPosition().x : 0.0f;
}

Engine::UI::UiRect* MainMenuScrollRect::ContentTransform() const {
    const Widgets::ScrollRectWithEvents* view = scrollRect_.Get();
    return view != nullptr ? view->Content() : nullptr;
}

void MainMenuScrollRect::OnBeginDrag(const Engine::UI::PointerEventData& /*event*/) {
    // The fail callback of a move cut short runs before listeners hear that the drag began.
    KillMove();
    Signals::Get<::Common::MainMenuScrollRectDragBegin>().Dispatch();
}

void MainMenuScrollRect::OnEndDrag(const Engine::UI::PointerEventData& /*event*/) {
    const Widgets::ScrollRectWithEvents* view = scrollRect_.Get();
    // The velocity is read before the dispatch, since the scroll layer answers by calling Stop on
    // the view. This signal goes first so that the new page is chosen and announced before
    // MainMenuDragEnded is heard.
    Signals::Get<::Common::MainMenuScrollRectDragEnded>().Dispatch(view != nullptr ? view->Velocity().x
                                                                                   : 0.0f);
    Signals::Get<::Common::MainMenuDragEnded>().Dispatch();
}

void MainMenuScrollRect::OnBlockUserInputStatusChanged(bool blocked) {
    inputBlocked_ = blocked;
    // The end of a block enables the view even if the last request was to disable it.
    if (Widgets::ScrollRectWithEvents* view = scrollRect_.Get()) view->SetEnabled(!blocked);
}

}  // namespace UI::Windows::MainMenu
