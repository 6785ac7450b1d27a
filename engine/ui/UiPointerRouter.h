#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UiRaycast.h"

namespace Engine {
struct Touch;
}

namespace Engine::UI {

// The interface's event system: rays as UiRaycast casts them, and the routing of touches.
//
// Touches reach it as one pointer receiver above the map (kSortOrder) that claims only points over the
// interface, so a tapped button never reaches the map. A new touch sends down to the nearest down
// handler at or above the top hit; moves go to the move handler under the pointer; the end sends up
// to the pressed object, and a click only when the end point resolves to the same click handler as
// the press (never for a cancelled touch). The down also names the nearest drag handler at or above the
// hit: it hears the initialize-potential-drag at once, the begin when the touch has moved 10 px x dpi /
// 160 from the press, then each move as a drag and the end with the up; a begun drag sends no click.
// After the move that begins it, the drag alone hears its touch's moves: no move handler, no hit.
// The receiver registers itself when a canvas is enabled.
class UiPointerRouter {
public:
    static constexpr int kSortOrder = 1000;

    // Allocation-free.
    static RaycastHit Raycast(Vector2 screen) { return UiRaycast::Cast(screen); }
    static bool IsPointerOverUi(Vector2 screen);

    // Registers the receiver unless it is registered.
    static void EnsureRegistered();
    // Forgets presses and the receiver; registered with Resettables.
    static void Reset();

private:
    static void OnDown(const Touch& touch);
    static void OnMove(const Touch& touch);
    static void OnUp(const Touch& touch);
};

}  // namespace Engine::UI
