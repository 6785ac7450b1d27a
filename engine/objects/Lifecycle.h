#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Object.h"

namespace Engine {

class Component;
class GameObject;
class Transform;

// The engine's side of the component lifecycle: builds (deferred Awake), activation, enabling, the
// per-frame call lists, deferred destruction and the broadcasts. Engine-internal; game code uses
// GameObject and Component.
class Lifecycle {
public:
    // While a build is open, Awake/OnEnable of new components wait for the outermost build to close.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    static void ComponentAttached(Component* component);
    static void ComponentDetached(Component* component);
    static void ObjectActivityChanged(GameObject* object);
    static void ComponentEnabledChanged(Component* component);

    static void RequestDestroy(Object* object);
    static void DestroyNow(Object* object);
    // Destroys every object below these roots at once (scene unload, reset).
    static void DestroyRoots(std::vector<Transform*> roots);

    static void RunStartPhase();
    static void RunUpdatePhase();
    static void RunLateUpdatePhase();
    static void RunGuiPhase();
    static void RunDestroyPhase();
    static void BroadcastFocus(bool hasFocus);
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();

    static void Reset();

private:
    static void EndBuild();
    static void Activate(const std::vector<Component*>& components);
    static void Awaken(Component* component);
    static void Enable(Component* component);
    static void Disable(Component* component);
    static void DestroyGameObject(GameObject* object);
    static void DestroyComponent(Component* component);

    static inline int buildDepth_ = 0;
};

}  // namespace Engine
