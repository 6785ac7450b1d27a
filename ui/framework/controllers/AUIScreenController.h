/*
 * Drives the show and hide cycle that windows and panels share. Show takes the properties,
 * activates the game object and passes DoAnimation a callback; Hide passes another. Those
 * callbacks end in OnTransitionInFinished and OnTransitionOutFinished, which set isVisible_ and
 * raise the notices. Being active and being visible are separate states: an animated screen is
 * active from the start of its opening, but visible only from the end of the in-transition to the
 * end of the out-transition.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/logging/AppLog.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"
#include "ui/framework/controllers/IUIScreenController.h"
#include "ui/framework/properties/IScreenProperties.h"
#include "ui/framework/transitions/ATransitionComponent.h"

namespace Vantor::UIFramework {

// Base of every screen: takes the screen's properties, activates it, runs its in- and out-transition and
// raises the notices the layers queue, stack and block input by. Subclasses fill the hooks, which run in
// this order: AddListeners (creation), SetProperties, HierarchyFixOnShow, OnPropertiesSet (each Show),
// On_UIOpen (activated for an opening), On_UIOpenAnimationCompleted (in-transition ended), WhileHiding
// (a hide started), On_UIClose (out-transition ended, object inactive), RemoveListeners (destruction).
// A screen without transitions completes every show and hide before the call returns.
template <class TProps>
class AUIScreenController : public Engine::Component, public virtual IUIScreenController {
    static_assert(std::is_base_of_v<IScreenProperties, TProps>, "TProps must be screen properties");

public:
    // Null when no transition is set; DoAnimation then completes the show or hide at once.
    ATransitionComponent* AnimIn() const { return animIn_.Get(); }
    void SetAnimIn(ATransitionComponent* transition) { animIn_ = transition; }
    ATransitionComponent* AnimOut() const { return animOut_.Get(); }
    void SetAnimOut(ATransitionComponent* transition) { animOut_ = transition; }

    // The template's values until a Show hands over the caller's object. Public so that template
    // builders can set them.
    const std::shared_ptr<TProps>& Properties() const { return properties_; }

    ::UI::ScreenId ScreenId() const { return properties_ ? properties_->ScreenId() : ::UI::ScreenId::None; }
    // Gives "None" when the screen has no properties, as ScreenId() falls back to ScreenId::None.
    std::string ScreenIdAsString() const override { return Engine::ToString(ScreenId()); }
    // The id lives in the properties, so it does nothing without them and is lost when a later
    // Show swaps in an object with another id.
    void SetScreenId(::UI::ScreenId id) override {
        if (properties_) properties_->SetScreenId(id);
    }
    bool IsVisible() const override { return isVisible_; }

    bool AcceptsProperties(const IScreenProperties* props) const override;
    void Show(std::shared_ptr<IScreenProperties> props) override;
    void Hide(bool animate) override;
    void StopAllTransitions();

    ScreenControllerEvent& InTransitionFinished() override { return inTransitionFinished_; }
    // Replaces the whole event, so listeners added earlier are dropped; Add on the getter's result
    // joins them instead. The other three setters work the same way.
    void SetInTransitionFinished(ScreenControllerEvent handlers) override {
        inTransitionFinished_ = std::move(handlers);
    }
    ScreenControllerEvent& OutTransitionFinished() override { return outTransitionFinished_; }
    void SetOutTransitionFinished(ScreenControllerEvent handlers) override {
        outTransitionFinished_ = std::move(handlers);
    }
    ScreenControllerEvent& CloseRequest() override { return closeRequest_; }
    void SetCloseRequest(ScreenControllerEvent handlers) override { closeRequest_ = std::move(handlers); }
    ScreenControllerEvent& ScreenDestroyed() override { return screenDestroyed_; }
    // A layer's subscription, by which it unregisters a destroyed screen, sits in this event too
    // and goes with the replaced one.
    void SetScreenDestroyed(ScreenControllerEvent handlers) override {
        screenDestroyed_ = std::move(handlers);
    }

protected:
    AUIScreenController();

    // The creation handler: an override calls the base first.
    void Awake() override { AddListeners(); }
    // The destruction handler: an override calls the base last.
    void OnDestroy() override;

    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    virtual void OnPropertiesSet() {}
    // Runs at the very end of Hide. When nothing delays the closing, On_UIClose and
    // OutTransitionFinished have therefore already run.
    virtual void WhileHiding() {}
    // Stores what it is given, null included. Overrides that copy template values must read
    // Properties() before they call this, because the old object is replaced here.
    virtual void SetProperties(std::shared_ptr<TProps> props) { properties_ = std::move(props); }
    virtual void HierarchyFixOnShow() {}
    virtual void DoAnimation(ATransitionComponent* caller, TransitionCallback callWhenFinished);
    virtual void OnTransitionInFinished();
    virtual void OnTransitionOutFinished();
    virtual void On_UIOpen() {}
    virtual void On_UIOpenAnimationCompleted() {}
    virtual void On_UIClose() {}

private:
    Engine::WeakRef<ATransitionComponent> animIn_;
    Engine::WeakRef<ATransitionComponent> animOut_;
    // The object handed to Show is kept, not copied, so the caller's later changes to it show
    // through the screen.
    std::shared_ptr<TProps> properties_;
    ScreenControllerEvent inTransitionFinished_;
    ScreenControllerEvent outTransitionFinished_;
    ScreenControllerEvent closeRequest_;
    ScreenControllerEvent screenDestroyed_;
    // Written only by the two transition-finished handlers, never by Show or Hide directly.
    bool isVisible_ = false;
};

template <class TProps>
AUIScreenController<TProps>::AUIScreenController() {
    // Other property types leave properties_ null until a Show supplies an object, which is why
    // ScreenId() and SetScreenId check for null.
    if constexpr (std::is_default_constructible_v<TProps> && !std::is_abstract_v<TProps>)
        properties_ = std::make_shared<TProps>();
}

template <class TProps>
bool AUIScreenController<TProps>::AcceptsProperties(const IScreenProperties* props) const {
    // Null passes because Show takes it to mean that the current properties stay.
    if (props == nullptr || dynamic_cast<const TProps*>(props) != nullptr) return true;
    Common::AppLog::Error("Properties passed have wrong type! (" + std::string(props->FullTypeName()) +
                              " instead of " + std::string(TProps::FullName) + ")",
                          "Show");
    return false;
}

template <class TProps>
void AUIScreenController<TProps>::Show(std::shared_ptr<IScreenProperties> props) {
    // With null the current properties stay, yet the hooks below still run.
    if (props != nullptr) {
        // The refusal comes before any hook or state change, so a refused Show leaves the screen
        // as it was.
        if (!AcceptsProperties(props.get())) return;
        // The cast cannot yield null here, since AcceptsProperties has just made the same one. The
        // properties go in before the hooks, which may read them.
        SetProperties(std::dynamic_pointer_cast<TProps>(std::move(props)));
    }
    HierarchyFixOnShow();
    OnPropertiesSet();
    // An active screen with an out-transition may be halfway through hiding, so its opening is run
    // again. Without one a hide finishes inside Hide, so an active screen is not closing: it gets
    // just the notice, and isVisible_ keeps its value.
    if (!GetGameObject()->ActiveSelf() || AnimOut() != nullptr) {
        GetGameObject()->SetActive(true);
        On_UIOpen();
        // The transition may end after the screen is gone; the weak reference turns the callback
        // into a no-op then.
        Engine::WeakRef<AUIScreenController> self(this);
        DoAnimation(AnimIn(), [self] {
            if (auto* screen = self.Get()) screen->OnTransitionInFinished();
        });
    } else {
        inTransitionFinished_.Invoke(this);
    }
}

template <class TProps>
void AUIScreenController<TProps>::Hide(bool animate) {
    // Stays null when animate is false or no out-transition is set, which makes DoAnimation finish
    // the hide before it returns.
    ATransitionComponent* transition = nullptr;
    if (animate)
        transition = AnimOut();
    else
        GetGameObject()->SetActive(false);
    Engine::WeakRef<AUIScreenController> self(this);
    DoAnimation(transition, [self] {
        if (auto* screen = self.Get()) screen->OnTransitionOutFinished();
    });
    WhileHiding();
}

template <class TProps>
void AUIScreenController<TProps>::StopAllTransitions() {
    // Both are stopped because a show can interrupt a hide and the reverse.
    if (auto* in = AnimIn()) in->Stop(GetTransform());
    if (auto* out = AnimOut()) out->Stop(GetTransform());
}

template <class TProps>
void AUIScreenController<TProps>::DoAnimation(ATransitionComponent* caller,
                                              TransitionCallback callWhenFinished) {
    // Must come before the new animation: an out-transition left running from an earlier Hide
    // could otherwise end after a new Show and deactivate the screen.
    StopAllTransitions();
    if (caller != nullptr)
        caller->Animate(GetTransform(), std::move(callWhenFinished));
    else if (callWhenFinished)
        callWhenFinished();
}

template <class TProps>
void AUIScreenController<TProps>::OnTransitionInFinished() {
    // Set before the notice so that listeners already find IsVisible() true.
    isVisible_ = true;
    inTransitionFinished_.Invoke(this);
    On_UIOpenAnimationCompleted();
}

template <class TProps>
void AUIScreenController<TProps>::OnTransitionOutFinished() {
    // The state is settled and the object inactive before On_UIClose and the notice, so a listener
    // that reacts by showing another screen finds this one closed.
    isVisible_ = false;
    GetGameObject()->SetActive(false);
    On_UIClose();
    outTransitionFinished_.Invoke(this);
}

template <class TProps>
void AUIScreenController<TProps>::OnDestroy() {
    // Raised first, while the listeners are still attached; a layer drops its entry for the screen
    // here. Clearing the events earlier would leave that entry pointing at a destroyed screen.
    screenDestroyed_.Invoke(this);
    inTransitionFinished_ = {};
    outTransitionFinished_ = {};
    closeRequest_ = {};
    screenDestroyed_ = {};
    RemoveListeners();
}

}  // namespace Vantor::UIFramework
