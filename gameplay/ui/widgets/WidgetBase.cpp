/*
 * Gives the HUD widgets their listeners, button hook and canvas focus. Listeners made in Awake
 * stay on across levels, while those made through ListenWhilePrepared leave their tokens in one
 * list that Dispose empties. The two lost-level helpers add to that list, so a subclass calls them
 * again in each Prepare, after the base one, which may dispose first.
 */
#include "gameplay/ui/widgets/WidgetBase.h"

#include <utility>

#include "core/signals/Signals.h"
#include "core/signals/catalogue/InputSignals.h"
#include "core/signals/catalogue/LevelResultSignals.h"
#include "core/signals/catalogue/LevelSessionSignals.h"
#include "ui/signals/ScreenSignals.h"
#include "engine/reflect/EnumMacro.h"
#include "ui/framework/ScreenId.h"
#include "ui/buttons/CustomButton.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/WeakRef.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace GameSystem::RevovaZevuvi::UI {

using Vantor::Utils::Signals;

// The button is looked up once and may be missing; button_ then stays null, which the interactable
// setter checks for.
void WidgetBase::Awake() {
    button_ = GetComponent<::UI::Buttons::CustomButton>();
    if (button_ != nullptr) Subscribe(button_->OnClick(), [this] { OnButtonClicked(); });
    Subscribe(Signals::Get<::Common::InputStateChanged>(),
              [this](InputSystem::InputState state) { inputState_ = state; });
}

void WidgetBase::Initialize(::UI::ScreenId screenId) {
    screenId_ = screenId;
}

// The base only switches the object off and its Show is empty, so a subclass has to turn the
// object on itself.
void WidgetBase::Open() {
    GetGameObject()->SetActive(false);
}

void WidgetBase::Prepare() {
    // GameplayWindow prepares on both GameplayPrepared and GameplayStarted; without this each
    // per-level listener would run twice per signal.
    if (isPrepared_) Dispose();
    isPrepared_ = true;
}

void WidgetBase::Dispose() {
    isPrepared_ = false;
    for (const Engine::ListenerToken token : preparedListeners_) Unsubscribe(token);
    preparedListeners_.clear();
    // A focus still waiting would otherwise raise the canvas after the level's listeners are gone.
    CancelDelayedFocus();
}

void WidgetBase::ChangeButtonInteractableState(bool state) {
    if (button_ != nullptr) button_->SetInteractable(state);
}

bool WidgetBase::IsStoreArea(const std::string& name) {
    return name == Engine::ToString(::UI::ScreenId::StoreArea);
}

// Focus is read from the canvas rather than kept in a flag, so a direct change of the override
// counts too.
bool WidgetBase::IsFocused() const {
    return focusCanvas_ != nullptr && focusCanvas_->OverrideSorting();
}

void WidgetBase::Focus() {
    if (focusCanvas_ == nullptr) return;
    focusCanvas_->SetOverrideSorting(true);
    focusCanvas_->SetSortingOrder(FocusSortingOrder);
}

void WidgetBase::Unfocus() {
    if (focusCanvas_ != nullptr) focusCanvas_->SetOverrideSorting(false);
}

void WidgetBase::FocusAfterRealDelay(float seconds) {
    CancelDelayedFocus();
    // The weak reference covers a widget destroyed during the wait, and the last argument makes
    // the delay run on real time.
    delayedFocus_ = Engine::Tweens::DelayedCall(
        seconds,
        [widget = Engine::WeakRef<WidgetBase>(this)] {
            if (widget) widget->Focus();
        },
        true);
}

// Resetting the handle after the kill lets this be called repeatedly, or before any delay was
// started.
void WidgetBase::CancelDelayedFocus() {
    if (delayedFocus_.IsActive()) delayedFocus_.Kill();
    delayedFocus_ = {};
}

void WidgetBase::ListenForLostLevelFocus() {
    constexpr float kLostLevelFocusDelay = 0.5f;
    const auto levelGoesOn = [this](std::shared_ptr<GameSystem::Gameplay::GameplayStartActionData>) {
        levelLost_ = false;
        Unfocus();
    };
    ListenWhilePrepared(Signals::Get<GameSystem::Gameplay::GameplayPreFailed>(),
                        [this](std::shared_ptr<GameSystem::Gameplay::GameplayResultData>) {
                            // The flag is set at once, ahead of the delayed focus, so a store area
                            // closing 0.2 s after the pre-fail focuses the widget immediately.
                            levelLost_ = true;
                            FocusAfterRealDelay(kLostLevelFocusDelay);
                        });
    ListenWhilePrepared(Signals::Get<GameSystem::Gameplay::GameplayStarted>(), levelGoesOn);
    ListenWhilePrepared(Signals::Get<GameSystem::Gameplay::GameplayContinued>(), levelGoesOn);
    ListenWhilePrepared(Signals::Get<::UI::Common::RequestIndependentUIShow>(),
                        [this](std::string name, std::shared_ptr<::UI::IndependentUI::IIndependentUIProperties>) {
                            // levelLost_ is left as it is, which is how the hide listener knows to
                            // restore the focus.
                            if (IsStoreArea(name)) Unfocus();
                        });
    ListenWhilePrepared(Signals::Get<::UI::Common::RequestIndependentUIHide>(), [this](std::string name) {
        if (IsStoreArea(name) && levelLost_) Focus();
    });
}

void WidgetBase::StayShownThroughContinue() {
    // Drops what an earlier level may have recorded.
    activeAtPreFail_ = false;
    ListenWhilePrepared(Signals::Get<GameSystem::Gameplay::GameplayPreFailed>(),
                        [this](std::shared_ptr<GameSystem::Gameplay::GameplayResultData>) {
                            activeAtPreFail_ = GetGameObject()->ActiveSelf();
                        });
    ListenWhilePrepared(Signals::Get<GameSystem::Gameplay::GameplayContinued>(),
                        [this](std::shared_ptr<GameSystem::Gameplay::GameplayStartActionData>) {
                            // The exchange uses up the record, so each continue needs a new
                            // pre-fail before it can turn the object on.
                            if (std::exchange(activeAtPreFail_, false)) GetGameObject()->SetActive(true);
                        });
}

}  // namespace GameSystem::RevovaZevuvi::UI
