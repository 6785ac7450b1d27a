#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

// A screen area that takes touches, as an interface element would: the topmost enabled receiver that
// accepts the point where a touch begins gets that touch's down, and later its up (also when it is
// cancelled or ends elsewhere), as long as the receiver is registered. Topmost is the highest sort
// order, the later registered among equals. A receiver accepts a point inside its rectangle, or where
// its hit test says so when it has one. Downs, moves of the touches it holds (with a move handler) and
// ups arrive in the input phase, after the touches of the frame are listed.
//
// The object is the registration: it registers on construction and unregisters when destroyed, so a
// component keeps it as a member. Move-only; a default-constructed one is not registered.
class PointerReceiver {
public:
    using Handler = std::function<void(const Touch&)>;
    using HitTest = std::function<bool(Vector2 screenPoint)>;

    PointerReceiver() = default;
    PointerReceiver(Rect screenRect, int sortOrder, Handler onDown, Handler onUp, HitTest hitTest = {});
    ~PointerReceiver();
    PointerReceiver(PointerReceiver&& other) noexcept = default;
    PointerReceiver& operator=(PointerReceiver&& other) noexcept;
    PointerReceiver(const PointerReceiver&) = delete;
    PointerReceiver& operator=(const PointerReceiver&) = delete;

    bool Registered() const;
    Rect ScreenRect() const;
    void SetScreenRect(Rect screenRect);
    int SortOrder() const;
    void SetSortOrder(int sortOrder);
    // A disabled receiver takes no new touches; one it already holds still gets its up.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // Called for each frame in which a touch this receiver holds moved.
    void SetMoveHandler(Handler onMove);

private:
    friend class TouchInput;
    struct Entry;
    struct Registry;
    static Registry& Receivers();

    // Hands this frame's began touches to their receivers and ended ones back to theirs.
    static void Deliver(const std::vector<Touch>& touches);
    static void Reset();
    static std::shared_ptr<Entry> Topmost(Vector2 screenPoint);
    void Unregister();

    std::shared_ptr<Entry> entry_;
};

}  // namespace Engine
