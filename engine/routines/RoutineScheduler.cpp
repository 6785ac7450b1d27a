/*
 * Keeps one table of routines and drives each through its steps. Start and StartChild add an entry
 * and run its first step through Resume; later steps come from RunPass, which polls the stored
 * waits. After a step, AfterStep sends an ended routine to Finish, which hands its outcome to the
 * parent, and a stopped one to Discard. Steps, predicates and destructors can call back in here,
 * so code carries ids or indexes across such calls, and dead entries keep their places until
 * depth_ is 0 and Compact removes them.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "engine/log/ExceptionLog.h"
#include "engine/objects/Component.h"
#include "engine/routines/AsyncOperation.h"
#include "engine/time/Time.h"

namespace Engine {

// A dead entry counts as missing even while it still holds its place. The returned pointer lasts
// until entries_ grows or is compacted.
RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id, size_t* index) {
    if (id == 0) return nullptr;
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                     [](const Entry& e, uint64_t value) { return e.id < value; });
    if (it == entries_.end() || it->id != id || it->dead) return nullptr;
    if (index != nullptr) *index = static_cast<size_t>(it - entries_.begin());
    return &*it;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    const uint64_t id = nextId_++;
    handle.promise().entryId = id;
    entries_.push_back(Entry{id, 0, owner, handle});
    ++owner->routineCount_;
    Resume(id);
    // The handle is non-empty even if the routine ended in its first step; IsRunning then reports
    // false.
    return RoutineHandle(id);
}

bool RoutineScheduler::StartChild(Routine::Handle parent, Routine::Handle child) {
    Entry* parentEntry = Find(parent.promise().entryId);
    if (parentEntry == nullptr || !child) {
        if (child) child.destroy();
        return false;
    }
    if (parentEntry->stopped || parentEntry->owner == nullptr) {
        child.destroy();
        return true;  // the stopped parent suspends and is discarded after its step
    }
    const uint64_t id = nextId_++;
    child.promise().entryId = id;
    parent.promise().wait = RoutineWait{};
    parent.promise().wait.kind = RoutineWaitKind::Child;
    // Read now because push_back may reallocate the table and leave parentEntry dangling.
    Component* owner = parentEntry->owner;
    entries_.push_back(Entry{id, parentEntry->id, owner, child});
    ++owner->routineCount_;
    Resume(id);
    // Finished (or stopped) children are gone from the table; the parent then goes on at once.
    return Find(id) != nullptr;
}

void RoutineScheduler::Resume(uint64_t id) {
    Entry* entry = Find(id);
    if (entry == nullptr || entry->stopped) return;
    entry->running = 1;
    entry->resumedInPass = pass_;
    const Routine::Handle handle = entry->handle;
    ++depth_;
    handle.resume();
    --depth_;
    AfterStep(id);
}

void RoutineScheduler::AfterStep(uint64_t id) {
    size_t index = 0;
    Entry* entry = Find(id, &index);
    if (entry == nullptr) return;
    entry->running = 0;
    // Checked before stopped, so a routine that ran to its end after being stopped still gets its
    // exception reported.
    if (entry->handle.done())
        Finish(index);
    else if (entry->stopped)
        Discard(index);
}

void RoutineScheduler::Finish(size_t index) {
    // Entry and error are copied first, because Discard clears the handle and destroys the
    // promise.
    const Entry entry = entries_[index];
    const std::exception_ptr error = entry.handle.promise().error;
    Discard(index);
    // An outermost routine has parentId 0, which Find rejects, so its error goes to the log.
    Entry* parent = Find(entry.parentId);
    if (parent == nullptr || parent->stopped) {
        if (error) LogException(error);
        return;
    }
    parent->handle.promise().childError = error;
    // A parent still inside its own step (the child ended synchronously) goes on by itself.
    if (parent->running == 0) Resume(parent->id);
}

void RoutineScheduler::Discard(size_t index) {
    Entry& entry = entries_[index];
    if (entry.dead) return;
    const Routine::Handle handle = entry.handle;
    Component* owner = entry.owner;
    // Marked dead and detached before the destroy, so a call back from a destructor no longer
    // finds this routine.
    entry.dead = true;
    entry.handle = {};
    if (owner != nullptr) --owner->routineCount_;
    // Destroying the frame runs its locals' destructors, which may call back into the scheduler.
    handle.destroy();
}

void RoutineScheduler::StopTree(uint64_t id) {
    Entry* entry = Find(id);
    if (entry == nullptr) return;
    entry->stopped = true;
    std::vector<uint64_t> children;
    for (const Entry& e : entries_)
        if (!e.dead && e.parentId == id) children.push_back(e.id);
    for (uint64_t child : children) StopTree(child);
    size_t index = 0;
    entry = Find(id, &index);
    // A routine inside its own step can't be destroyed yet; AfterStep discards it once it
    // suspends.
    if (entry != nullptr && entry->running == 0) Discard(index);
}

void RoutineScheduler::Stop(uint64_t id) {
    StopTree(id);
    Compact();
}

void RoutineScheduler::StopAllFor(const Component* owner) {
    std::vector<uint64_t> roots;
    for (const Entry& e : entries_)
        if (!e.dead && e.owner == owner && Find(e.parentId) == nullptr) roots.push_back(e.id);
    for (uint64_t id : roots) StopTree(id);
    // Routines still inside their step end when it suspends; they no longer count for the owner,
    // which may be on its way out.
    for (Entry& e : entries_)
        if (!e.dead && e.owner == owner) {
            --e.owner->routineCount_;
            // With no owner, the later Discard won't lower the count a second time.
            e.owner = nullptr;
        }
    Compact();
}

bool RoutineScheduler::IsRunning(uint64_t id) {
    const Entry* entry = Find(id);
    return entry != nullptr && !entry->stopped;
}

size_t RoutineScheduler::RunningCount() {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& e) { return !e.dead && !e.stopped; }));
}

bool RoutineScheduler::IsDue(const RoutineWait& wait, bool endOfFrame) {
    const int64_t frame = Time::FrameCount64();
    if (endOfFrame) return wait.kind == RoutineWaitKind::EndOfFrame && frame >= wait.frame;
    switch (wait.kind) {
        case RoutineWaitKind::Frames:
            return frame >= wait.frame;
        case RoutineWaitKind::ScaledSeconds:
            // The strict frame test makes even a zero wait last a frame: started in frame 5, it is
            // due in frame 6 at the earliest.
            return frame > wait.frame && Time::ScaledTimeAsDouble() >= wait.until;
        case RoutineWaitKind::RealSeconds:
            return frame > wait.frame && Time::RealtimeAsDouble() >= wait.until;
        case RoutineWaitKind::Predicate:
            return wait.predicate();
        case RoutineWaitKind::Operation:
            return wait.operation == nullptr || wait.operation->IsDone();
        // A parent waiting on a child is not due in a pass; Finish resumes it.
        default:
            return false;
    }
}

void RoutineScheduler::RunPass(bool endOfFrame) {
    ++pass_;
    ++depth_;  // entries keep their places until the pass is over
    inEndOfFrame_ = endOfFrame;
    // Fixed up front, so routines started during the pass are not polled until the next one.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry& entry = entries_[i];
        if (entry.dead || entry.stopped || entry.running != 0 || entry.resumedInPass == pass_) continue;
        const uint64_t id = entry.id;
        bool due = false;
        try {
            due = IsDue(entry.handle.promise().wait, endOfFrame);
        } catch (...) {
            LogCurrentException();  // a throwing wait-until ends its routine
            StopTree(id);
            continue;
        }
        if (!due) continue;
        // Indexed again because a predicate may have grown entries_. Clearing the wait matters
        // since Until and Operation set just their own fields.
        entries_[i].handle.promise().wait = RoutineWait{};
        Resume(id);
    }
    inEndOfFrame_ = false;
    --depth_;
    Compact();
}

void RoutineScheduler::RunRoutinePhase() {
    RunPass(false);
}
void RoutineScheduler::RunEndOfFramePhase() {
    RunPass(true);
}

void RoutineScheduler::Compact() {
    if (depth_ != 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

void RoutineScheduler::Reset() {
    // Children first, so no parent frame outlives the child that refers to it.
    while (true) {
        size_t index = entries_.size();
        for (size_t i = entries_.size(); i-- > 0;)
            if (!entries_[i].dead) {
                index = i;
                break;
            }
        if (index == entries_.size()) break;
        Discard(index);
    }
    // nextId_ and pass_ keep counting, so a handle from before the reset can't match a new
    // routine.
    entries_.clear();
    depth_ = 0;
    inEndOfFrame_ = false;
}

}  // namespace Engine
