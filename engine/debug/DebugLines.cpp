/*
 * Records lines in one shared ring, stamping each with its frame and an end time in scaled game
 * time. Nothing expires by itself: Shown filters by the current frame and time, and a line leaves
 * the ring only when overwritten or reset.
 */
#include "engine/debug/DebugLines.h"

#include "engine/core/Resettables.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// A ring of the last kCapacity lines.
struct LineRing {
    std::vector<DebugLine> lines;
    // Slot to overwrite next, which holds the oldest line once the ring is full; 0 while it fills.
    size_t next = 0;
};

LineRing& Ring() {
    static LineRing ring;
    return ring;
}

const bool registered = Resettables::Register("Engine.DebugLines", [] { DebugLines::Reset(); });

void Record(const DebugLine& line) {
    LineRing& ring = Ring();
    if (ring.lines.size() < DebugLines::kCapacity) {
        if (ring.lines.empty()) ring.lines.reserve(DebugLines::kCapacity);
        ring.lines.push_back(line);
        return;
    }
    ring.lines[ring.next] = line;
    ring.next = (ring.next + 1) % DebugLines::kCapacity;
}

}  // namespace

void DebugLines::Draw(Vector3 start, Vector3 end, Color color, float duration) {
    Record({start, end, color, DebugLineKind::Debug, Time::FrameCount64(),
            Time::ScaledTimeAsDouble() + static_cast<double>(duration)});
}

void DebugLines::DrawGizmo(Vector3 start, Vector3 end, Color color) {
    Record({start, end, color, DebugLineKind::Gizmo, Time::FrameCount64(), Time::ScaledTimeAsDouble()});
}

std::vector<DebugLine> DebugLines::Shown() {
    const LineRing& ring = Ring();
    const std::int64_t frame = Time::FrameCount64();
    const double now = Time::ScaledTimeAsDouble();
    std::vector<DebugLine> shown;
    for (size_t i = 0; i < ring.lines.size(); ++i) {
        // While the ring fills, next is 0 and this is plain order; once full, it starts at the
        // oldest line.
        const DebugLine& line = ring.lines[(ring.next + i) % ring.lines.size()];
        // The frame test is what shows zero-duration lines, since now < shownUntil is already
        // false for them.
        if (line.drawnInFrame == frame || now < line.shownUntil) shown.push_back(line);
    }
    return shown;
}

void DebugLines::Reset() {
    LineRing& ring = Ring();
    ring.lines.clear();
    ring.next = 0;
}

}  // namespace Engine
