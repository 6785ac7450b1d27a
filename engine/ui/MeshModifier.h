#pragma once

namespace Engine::UI {

class MeshBuilder;

// A component beside a graphic that reshapes its mesh after each build (bends text, adds shadows).
// The graphic calls every enabled modifier on its object, in component order.
class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    virtual void ModifyMesh(MeshBuilder& builder) = 0;
};

}  // namespace Engine::UI
