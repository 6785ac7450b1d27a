/*
 * Keeps the living recorders as a stack, linked through previous_ with the newest in a file-local
 * pointer. Note appends to the newest alone.
 */
#include "engine/particles/ParticleRecorder.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace Engine {

namespace {
ParticleRecorder* current = nullptr;
}  // namespace

ParticleRecorder::ParticleRecorder() : previous_(current) {
    current = this;
}

// Restores the recorder that was current at construction, so recorders must be destroyed in
// reverse order of creation.
ParticleRecorder::~ParticleRecorder() {
    current = previous_;
}

int ParticleRecorder::ParticlesEmitted() const {
    int total = 0;
    for (const Entry& entry : entries_) total += entry.count;
    return total;
}

int ParticleRecorder::Count(Kind kind) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [kind](const Entry& e) { return e.kind == kind; }));
}

void ParticleRecorder::Note(Kind kind, const ParticleSystem& system, int count) {
    if (current == nullptr) return;
    // Name and start size are stored as they are now; later changes to the system leave the entry
    // alone.
    current->entries_.push_back({kind, system.InstanceId(), system.GetGameObject()->Name(), count,
                                 system.StartSize()});
}

}  // namespace Engine
