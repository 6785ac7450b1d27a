#pragma once

#include <cstdint>
#include <vector>

#include "engine/routines/Routine.h"

namespace Engine {

// Runs the timed routines of components: resumes them in the routine phase (after Update) and the
// end-of-frame phase, nests child routines, and stops them with their owner.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(uint64_t id);
    static void StopAllFor(const Component* owner);
    static bool IsRunning(uint64_t id);
    static size_t RunningCount();

    static void RunRoutinePhase();
    static void RunEndOfFramePhase();
    static bool InEndOfFramePhase() { return inEndOfFrame_; }
    // Destroys every routine without resuming it.
    static void Reset();

private:
    friend struct Routine::NestedAwaiter;

    struct Entry {
        uint64_t id = 0;
        uint64_t parentId = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        uint64_t resumedInPass = 0;
        int running = 0;
        bool stopped = false;
        bool dead = false;
    };

    // Runs the child's first step under the parent's entry; true when the child is still running.
    static bool StartChild(Routine::Handle parent, Routine::Handle child);
    static void Resume(uint64_t id);
    static void AfterStep(uint64_t id);
    static void Finish(size_t index);
    static void Discard(size_t index);
    static void StopTree(uint64_t id);
    // Entries stay sorted by id (ids grow, packing keeps the order), so lookups are binary searches.
    static Entry* Find(uint64_t id, size_t* index = nullptr);
    static bool IsDue(const RoutineWait& wait, bool endOfFrame);
    static void RunPass(bool endOfFrame);
    static void Compact();

    static inline std::vector<Entry> entries_;
    static inline uint64_t nextId_ = 1;
    static inline uint64_t pass_ = 0;
    static inline int depth_ = 0;
    static inline bool inEndOfFrame_ = false;
};

}  // namespace Engine
