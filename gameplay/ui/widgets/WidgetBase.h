#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/data/gameplay/InputState.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/framework/ScreenId.h"

namespace Engine::UI {
class Canvas;
}  // namespace Engine::UI

namespace UI::Buttons {
class CustomButton;
}  // namespace UI::Buttons

namespace GameSystem::RevovaZevuvi::UI {

// Base of the gameplay window's HUD widgets. The window drives one lifecycle: Initialize once, Open on
// each showing, Prepare and Dispose per level (Prepare may come twice: it disposes first), Show and
// Hide. The button on the widget's own object, if any, calls OnButtonClicked; the level's input state
// is kept for the widget's whole life.
class WidgetBase : public Engine::UI::UiBehaviour {
public:
    // The sorting order of a focused widget's canvas, above the window.
    static constexpr int FocusSortingOrder = 5;

    virtual void Initialize(::UI::ScreenId screenId);
    virtual void Open();
    virtual void Prepare();
    virtual void Dispose();
    virtual void Show() {}
    virtual void Hide() {}
    virtual void OnButtonClicked() {}

    void ChangeButtonInteractableState(bool state);

    ::UI::ScreenId ScreenId() const { return screenId_; }
    bool IsPrepared() const { return isPrepared_; }
    ::UI::Buttons::CustomButton* Button() const { return button_; }
    // The canvas that focus raises; null for widgets that never focus.
    Engine::UI::Canvas* FocusCanvas() const { return focusCanvas_; }
    void SetFocusCanvas(Engine::UI::Canvas* canvas) { focusCanvas_ = canvas; }
    bool IsFocused() const;

protected:
    // The creation hook: overrides call it first.
    void Awake() override;

    InputSystem::InputState InputState() const { return inputState_; }
    // Whether an independent UI's name is the store area's (it covers a focused widget).
    static bool IsStoreArea(const std::string& name);

    // A listener from now until the next Dispose (the per-level set).
    template <class Source, class Owner, class... Params>
    void ListenWhilePrepared(Source& source, void (Owner::*method)(Params...)) {
        preparedListeners_.push_back(Subscribe(source, method));
    }
    template <class Source, class F>
    requires(!std::is_member_function_pointer_v<std::remove_cvref_t<F>>)
    void ListenWhilePrepared(Source& source, F&& function) {
        preparedListeners_.push_back(Subscribe(source, std::forward<F>(function)));
    }

    // Canvas sorting override on with the focus order, or off.
    void Focus();
    void Unfocus();
    // Focus after `seconds` of real time (a pre-failed level may run at time scale 0); a later call
    // or Dispose cancels a pending one.
    void FocusAfterRealDelay(float seconds);
    // The lost level's focus, for this level: on 0.5 s of real time after a pre-fail, off when the
    // level starts or continues, off under the store area and on again when it closes over a lost level.
    void ListenForLostLevelFocus();
    // For this level: a continue brings the widget's object back when it was on at the pre-fail. The
    // fail popup's closing shows the window again, and the window's opening takes the widget off.
    void StayShownThroughContinue();

private:
    void CancelDelayedFocus();

    ::UI::Buttons::CustomButton* button_ = nullptr;
    Engine::UI::Canvas* focusCanvas_ = nullptr;
    std::vector<Engine::ListenerToken> preparedListeners_;
    Engine::Tween delayedFocus_;
    bool levelLost_ = false;
    bool activeAtPreFail_ = false;
    ::UI::ScreenId screenId_{};
    InputSystem::InputState inputState_ = InputSystem::InputState::Started;
    bool isPrepared_ = false;
};

}  // namespace GameSystem::RevovaZevuvi::UI
