#pragma once

namespace Engine {

class Collider2D;
class GameObject;

// A 2-D contact as the touched object's components hear it.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // the touched object's own
    GameObject* gameObject = nullptr;     // the other object
};

// Implemented by components that react when another 2-D collider touches their object.
class ICollisionEnter2DHandler {
public:
    virtual ~ICollisionEnter2DHandler() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) = 0;
};

// The contact hook. The headless physics moves no bodies, so contacts come from whoever makes them (a
// turning wheel, a test): each is handed to every active and enabled handler on the touched object.
class Contacts2D {
public:
    static void RaiseCollisionEnter(GameObject& touched, const Collision2D& collision);
};

}  // namespace Engine
