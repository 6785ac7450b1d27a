#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/WeakRef.h"

namespace GameSystem::Managers {

// A scene singleton that is not a registered manager (the effects manager, the camera manager): the
// first live instance is Instance(); a later one destroys its whole object. Subclasses that override
// Awake or OnDestroy call the base first.
template <class T>
class ManagerBase : public Engine::Component {
public:
    static T* Instance() { return instance_.Get(); }

protected:
    void Awake() override {
        if (instance_.Get() != nullptr) {
            Engine::Destroy(GetGameObject());
            return;
        }
        instance_ = Engine::WeakRef<T>(static_cast<T*>(this));
    }

    void OnDestroy() override {
        if (instance_.Get() == this) instance_ = {};
    }

private:
    // Weak: a destroyed first instance reads empty even before its OnDestroy has run.
    static inline Engine::WeakRef<T> instance_;
};

}  // namespace GameSystem::Managers
