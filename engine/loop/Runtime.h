#pragma once

namespace Engine {

// The engine runtime as a whole.
class Runtime {
public:
    // A fresh world: cancels waiting tasks, stops routines, destroys every object and scene (their
    // disable and destroy hooks run), forgets scene and template registrations, frame callbacks,
    // pending main-thread callbacks and the physics world, and puts Time and Application back to their
    // defaults. Registered with Resettables as "Engine.World". Refused with an error line inside a
    // frame.
    static void ResetWorld();
};

}  // namespace Engine
