#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace Vantor::UIFramework {

// The container of popups, with the object that darkens everything below the topmost one.
class WindowParaLayer : public Engine::Component {
public:
    Engine::GameObject* DarkenBgObject() const { return darkenBgObject_.Get(); }
    void SetDarkenBgObject(Engine::GameObject* object) { darkenBgObject_ = object; }

    // Makes the screen a child of this layer and remembers it.
    void AddScreen(Engine::Transform* screenRectTransform);
    // The darkening on, just below the topmost active popup; nothing changes when none is active.
    void DarkenBG();
    // The darkening on while any popup here is active.
    void RefreshDarken();
    void DisableDarkenBG();

private:
    Engine::WeakRef<Engine::GameObject> darkenBgObject_;
    std::vector<Engine::WeakRef<Engine::Transform>> containedScreens_;
};

}  // namespace Vantor::UIFramework
