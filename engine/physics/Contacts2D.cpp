/*
 * Delivers a contact to the touched object's components, using dynamic_cast because the handler
 * interface is separate from Component.
 */
#include "engine/physics/Contacts2D.h"

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace Engine {

void Contacts2D::RaiseCollisionEnter(GameObject& touched, const Collision2D& collision) {
    for (Component* component : touched.GetComponents<Component>()) {
        auto* handler = dynamic_cast<ICollisionEnter2DHandler*>(component);
        // Checked right before each call, so a handler disabled by an earlier one is skipped.
        if (handler != nullptr && component->IsActiveAndEnabled()) handler->OnCollisionEnter2D(collision);
    }
}

}  // namespace Engine
