#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// What a driver call found: the object, or the error text for the caller to log.
struct UiDriverResult {
    GameObject* object = nullptr;
    std::string error;
    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

// Plays the interface as a player would, for tests, the scripted player and the drive mode. Objects are
// looked up in the trees of the root canvases, inactive ones included.
class UiDriver {
public:
    // By name, or by a path suffix of whole names joined by '/' ("SettingsPopup/CloseButton"). None or
    // several matches are errors; several list the candidates' paths.
    static UiDriverResult Find(std::string_view nameOrPathSuffix);
    // Queues a tap there (down this frame, up the next) through the touch screen.
    static UiDriverResult ClickAt(Vector2 screen);
    // Queues a drag through the touch screen: down at `from`, `frames` (at least 1) even moves to `to`,
    // then up there.
    static UiDriverResult Drag(Vector2 from, Vector2 to, int frames);
    // Taps the centre of the object's rect when the ray there hits the object or one of its children;
    // else fails, naming what stops it ("not active", "raycaster off", "blocked by InputBlocker").
    static UiDriverResult Click(std::string_view nameOrPathSuffix);
    // The check Click makes, without the tap.
    static UiDriverResult CheckClickable(std::string_view nameOrPathSuffix);
    // Steps the frame loop (frameSeconds a frame) until the object is clickable, at most maxFrames
    // frames; the last reason when it never is.
    static UiDriverResult WaitClickable(std::string_view nameOrPathSuffix, int maxFrames,
                                        float frameSeconds = 1.0f / 60.0f);

    // The names from the outermost object down to this one, joined by '/'.
    static std::string PathOf(const GameObject& object);
};

}  // namespace Engine::UI
