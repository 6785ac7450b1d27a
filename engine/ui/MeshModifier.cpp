/*
 * Counts a modifier in its object's kinds for as long as it lives; the kept slot lets the
 * destructor undo the count without the object.
 */
#include "engine/ui/MeshModifier.h"

#include "engine/ui/UiKinds.h"

namespace Engine::UI {

MeshModifier::MeshModifier(const GameObject& object)
    : kindSlot_(UiKinds::Add(object, UiKinds::MeshModifier)) {}

MeshModifier::~MeshModifier() {
    UiKinds::Remove(kindSlot_, UiKinds::MeshModifier);
}

}  // namespace Engine::UI
