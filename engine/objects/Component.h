#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/objects/Object.h"
#include "engine/routines/Routine.h"

namespace Engine {

class GameObject;
class Transform;

// A behaviour attached to a game object. Created only through GameObject::AddComponent<T>().
//
// Lifecycle, in the order the engine calls it:
//   Awake       once, when the component first exists on an active object. Inside a scene build or a
//               template instantiation every Awake waits until the whole build is done, then they run
//               by ExecutionOrder (lower first), creation order among equals.
//   OnEnable    each time the component becomes active and enabled (right after Awake the first time).
//   Start       once, before the component's first Update.
//   Update / LateUpdate / OnGui   each frame while active and enabled (LateUpdate after every Update,
//               the GUI pass after every LateUpdate).
//   OnDisable   each time it stops being active and enabled (also before OnDestroy).
//   OnDestroy   once, when destroyed, if Awake ran.
//   Application broadcasts (focus, pause, quit) reach every active and enabled component by
//   ExecutionOrder, so listener order across components follows it as well.
//
// Hooks are protected; overrides may be private. The base Update/LateUpdate/OnGui tell the engine the
// component has none, so do not call them from an override.
class Component : public Object {
public:
    // Override in a subclass: `static constexpr int ExecutionOrder = -300;`.
    static constexpr int ExecutionOrder = 0;

    ~Component() override;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    // The name of the game object.
    const std::string& Name() const override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    int Order() const { return executionOrder_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine's first step now and the rest on the frame loop, owned by this component: it stops
    // when the component is destroyed or its object becomes inactive. On an inactive object nothing runs,
    // an error is logged and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Subscribes one of this component's methods (or a callable) to an event or signal and keeps the
    // handle: the subscription ends when the component's destruction begins, so a destroyed component
    // is never called. Returns the token for Unsubscribe; 0 once destruction has begun (nothing is
    // subscribed then).
    //   Subscribe(Signals::Get<::Common::LoadingFinished>(), &LoadingBar::OnLoadingFinished);
    template <class Source, class Owner, class... Params>
    ListenerToken Subscribe(Source& source, void (Owner::*method)(Params...));
    template <class Source, class F>
    requires(!std::is_member_function_pointer_v<std::remove_cvref_t<F>>)
    ListenerToken Subscribe(Source& source, F&& function);
    // Ends one subscription early (e.g. in OnDisable); false when the token is not one of ours.
    bool Unsubscribe(ListenerToken token);
    void UnsubscribeAll();

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnGui();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Before the focus broadcast reaches any component's OnApplicationFocus.
    virtual void OnBeforeApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class GameObject;
    friend class CallList;
    friend class RoutineScheduler;

    ListenerToken Keep(Subscription subscription);
    // Marks the component as being destroyed and ends its subscriptions, before any teardown hook.
    void BeginDestruction();

    static constexpr int kListCount = 4;  // update, late update, GUI, broadcast
    enum MissingHook : uint8_t { kNoUpdate = 1, kNoLateUpdate = 2, kNoGui = 4 };

    GameObject* gameObject_;
    int executionOrder_ = 0;
    int listSlots_[kListCount] = {-1, -1, -1, -1};
    uint8_t missingHooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable delivered and OnDisable not yet
    bool started_ = false;
    bool inBuild_ = false;  // created inside an open build; Awake waits for its end
    bool destroying_ = false;
    int routineCount_ = 0;
    int startSlot_ = -1;  // its place in the start queue while queued, so that leaving it costs no search
    std::vector<Subscription> subscriptions_;
};

template <class Source, class Owner, class... Params>
ListenerToken Component::Subscribe(Source& source, void (Owner::*method)(Params...)) {
    auto* owner = dynamic_cast<Owner*>(this);
    if (owner == nullptr) throw std::logic_error("Subscribe takes a method of the subscribing component");
    return Keep(source.Subscribe(owner, method));
}

template <class Source, class F>
requires(!std::is_member_function_pointer_v<std::remove_cvref_t<F>>)
ListenerToken Component::Subscribe(Source& source, F&& function) {
    return Keep(source.Subscribe(std::forward<F>(function)));
}

}  // namespace Engine

#include "engine/objects/GameObject.h"  // the component queries above need the full GameObject
