#pragma once

#include <string>
#include <vector>

namespace Engine {

class ParticleSystem;

// Test steering for particle systems: while it lives, records every play that starts and every burst
// emitted, of every system. Recorders nest: the newest records, and the one before it records again
// once it is gone. Main thread only.
class ParticleRecorder {
public:
    enum class Kind { Play, Emit };
    struct Entry {
        Kind kind;
        int systemId;            // the system's instance id
        std::string objectName;  // the name of the system's game object
        int count;               // particles emitted (0 for a play)
        float startSize;         // the system's start size at that moment
    };

    ParticleRecorder();
    ~ParticleRecorder();
    ParticleRecorder(const ParticleRecorder&) = delete;
    ParticleRecorder& operator=(const ParticleRecorder&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    int Plays() const { return Count(Kind::Play); }
    int Emits() const { return Count(Kind::Emit); }
    // Particles emitted by every recorded burst.
    int ParticlesEmitted() const;
    void Clear() { entries_.clear(); }

    // Called by the systems; does nothing while no recorder lives.
    static void Note(Kind kind, const ParticleSystem& system, int count);

private:
    int Count(Kind kind) const;

    ParticleRecorder* previous_;
    std::vector<Entry> entries_;
};

}  // namespace Engine
