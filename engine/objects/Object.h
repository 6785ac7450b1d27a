#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Names a live engine object: a slot in the object table plus the slot's generation. A destroyed
// object's slot gets a new generation, so every handle to it reads empty from then on. Index 0 is null.
struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    constexpr bool IsNull() const { return index == 0; }
    constexpr bool operator==(const ObjectHandle&) const = default;
};

// Base of everything the engine creates and destroys: game objects, components, and later assets.
// Main thread only.
// Instance ids grow for the life of the process and are never reused, so ids embedded in keys stay
// unique even across engine resets.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int InstanceId() const { return instanceId_; }
    ObjectHandle Handle() const { return handle_; }
    virtual const std::string& Name() const = 0;

    // True once Destroy was asked for; the object lives on until the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

    // The live object behind a handle, or null once it has been destroyed.
    static Object* Resolve(ObjectHandle handle);
    static bool IsAlive(ObjectHandle handle) { return Resolve(handle) != nullptr; }
    // Number of live objects (for tests and leak checks).
    static size_t LiveCount();

protected:
    Object();

private:
    friend class Lifecycle;
    int instanceId_;
    ObjectHandle handle_;
    bool destroyRequested_ = false;
};

// Asks for the object's destruction at the end of the current frame (a game object with all its
// children and components, or a single component). Null and already destroyed objects are ignored.
void Destroy(Object* object);
// Destroys at once: disable and destroy hooks run now and the object is freed before this returns.
void DestroyImmediate(Object* object);

}  // namespace Engine
