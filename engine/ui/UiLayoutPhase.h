#pragma once

namespace Engine::UI {

// The interface's share of the frame's layout phase, in order: the rects settle (and send their
// notices), then every graphic marked since the last frame rebuilds its mesh once.
class UiLayoutPhase {
public:
    static void Run();
};

}  // namespace Engine::UI
