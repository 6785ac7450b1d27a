#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Debug lines are drawn for a time; gizmo lines only in the frame they are drawn in.
enum class DebugLineKind { Debug, Gizmo };

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    DebugLineKind kind = DebugLineKind::Debug;
    std::int64_t drawnInFrame = 0;
    double shownUntil = 0.0;  // scaled game time
};

// The debug line recorder. Nothing is drawn headless, so the lines are kept for tests and tools to read:
// the last kCapacity of them, the oldest leaving first. Drawing allocates only once, for the first line.
class DebugLines {
public:
    static constexpr size_t kCapacity = 4096;

    // Shown in this frame and for `duration` seconds of game time after it.
    static void Draw(Vector3 start, Vector3 end, Color color, float duration = 0.0f);
    // Shown in this frame only.
    static void DrawGizmo(Vector3 start, Vector3 end, Color color = Color::White());

    // The kept lines still shown now, oldest first.
    static std::vector<DebugLine> Shown();

    // No lines; registered with Resettables.
    static void Reset();
};

}  // namespace Engine
