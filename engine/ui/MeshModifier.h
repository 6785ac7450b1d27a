#pragma once

#include <cstdint>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class MeshBuilder;

// A component beside a graphic that reshapes its mesh after each build (bends text, adds shadows).
// The graphic calls every enabled modifier on its object, in component order. A modifier counts itself
// in the object's kinds, so that a graphic without one casts none of its components.
class MeshModifier {
public:
    virtual ~MeshModifier();
    MeshModifier(const MeshModifier&) = delete;
    MeshModifier& operator=(const MeshModifier&) = delete;

    virtual void ModifyMesh(MeshBuilder& builder) = 0;

protected:
    // The object the modifier is a component of.
    explicit MeshModifier(const GameObject& object);

private:
    uint32_t kindSlot_;
};

}  // namespace Engine::UI
