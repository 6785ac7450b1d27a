/*
 * Drives components through Awake, OnEnable, Start, the frame hooks, OnDisable and OnDestroy, and
 * frees objects and components. A new component is awoken and enabled at once, or at the end of
 * the outermost BuildScope; enabling queues it for Start, and the start phase then enters it in
 * the per-frame lists. Hooks may destroy, disable or add anything, so state flags are set before a
 * hook runs, and a handle taken beforehand is checked before the component is touched again. The
 * queues and lists are shared static state.
 */
#include "engine/objects/Lifecycle.h"

#include <algorithm>
#include <utility>

#include "engine/log/ExceptionLog.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/HierarchyChanges.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {
bool CallsBefore(const Component* a, const Component* b);

// Exceptions end here and are logged, so one failing hook cannot break off the pass, or leave a
// list marked as iterating.
template <class F>
void Invoke(F&& hook) {
    try {
        hook();
    } catch (...) {
        LogCurrentException();
    }
}

// The handle can be asked whether the component lives without touching the pointer, which may
// dangle after a hook.
struct Tracked {
    Component* component;
    ObjectHandle handle;
    bool Alive() const { return Object::IsAlive(handle); }
};
}  // namespace

// Components called each frame (or by a broadcast), kept sorted by execution order and creation.
// Additions wait in a pending list until the next pass; removals leave holes that are packed after
// the pass, so a pass neither copies nor allocates while membership stays the same.
class CallList {
public:
    explicit CallList(int kind) : kind_(kind) {}

    // The slot kept in the component makes adding twice harmless and lets Remove find its entry
    // without a search. During a pass, additions reach only the pending list, so items_ does not
    // grow or move under the loop.
    void Add(Component* c) {
        if (c->listSlots_[kind_] != kAbsent) return;
        c->listSlots_[kind_] = PendingSlot(pending_.size());
        pending_.push_back(c);
    }

    void Remove(Component* c) {
        const int slot = c->listSlots_[kind_];
        if (slot == kAbsent) return;
        // Pending slots are -2 and below, merged ones 0 and above. The fourth pending member has
        // index 3 and slot -5, and -2 - (-5) gives 3 again.
        if (slot <= PendingSlot(0)) {
            // A hole too: a level's worth of additions taken out again before the next pass would
            // otherwise search the pending list once each.
            pending_[PendingIndex(slot)] = nullptr;
        } else {
            items_[static_cast<size_t>(slot)] = nullptr;
            ++holes_;
        }
        c->listSlots_[kind_] = kAbsent;
    }

    template <class F>
    void ForEach(F&& call) {
        // A pass started from within a hook of the same list is dropped. Unlike CallEach, this
        // method does not catch exceptions, so the callable has to do so, as the broadcasts do
        // with Invoke; otherwise iterating_ would stay set.
        if (iterating_) return;
        Merge();
        iterating_ = true;
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* c = items_[i]) call(c);
        iterating_ = false;
        Pack();
    }

    // One frame hook on every member. A component destroyed or taken out by an earlier call is not
    // called; one whose hook turned out to be the base's leaves the list. Whether a called component
    // still lives is read from its own slot: destruction empties the slot, and nothing refills it
    // during the pass.
    template <class F>
    void CallEach(F&& call, uint8_t missingFlag) {
        if (iterating_) return;
        Merge();
        iterating_ = true;
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = items_[i];
            if (c == nullptr) continue;
            Invoke([&] { call(c); });
            // The slot is compared before c is read: if the hook destroyed the component, the slot
            // is empty and c points to freed memory.
            if (items_[i] == c && (c->missingHooks_ & missingFlag)) Remove(c);
        }
        iterating_ = false;
        Pack();
    }

    void Clear() {
        // The slots must go back to absent, or Add would take a surviving component for a member
        // and ignore it.
        for (Component* c : items_)
            if (c != nullptr) c->listSlots_[kind_] = kAbsent;
        for (Component* c : pending_)
            if (c != nullptr) c->listSlots_[kind_] = kAbsent;
        items_.clear();
        pending_.clear();
        holes_ = 0;
    }

private:
    static constexpr int kAbsent = -1;
    // A pending member's slot counts down from -2 with its place in the pending list.
    static int PendingSlot(size_t index) { return -2 - static_cast<int>(index); }
    static size_t PendingIndex(int slot) { return static_cast<size_t>(-2 - slot); }

    void Merge() {
        // Holes have to go from both lists before sorting, because CallsBefore reads through each
        // pointer. Only the new members are sorted; merging them into the sorted rest is cheaper
        // than sorting everything. With orders -300, 0 in the list and 0, -500 pending, the result
        // is -500, -300, 0, 0, the older of the two zeros first. Renumber then replaces the
        // pending slots by real indexes.
        pending_.erase(std::remove(pending_.begin(), pending_.end(), nullptr), pending_.end());
        if (pending_.empty()) return;
        Pack();
        std::sort(pending_.begin(), pending_.end(), CallsBefore);
        const auto middle = static_cast<std::ptrdiff_t>(items_.size());
        items_.insert(items_.end(), pending_.begin(), pending_.end());
        pending_.clear();
        std::inplace_merge(items_.begin(), items_.begin() + middle, items_.end(), CallsBefore);
        Renumber();
    }

    void Pack() {
        if (holes_ == 0) return;
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
        holes_ = 0;
        Renumber();
    }

    void Renumber() {
        for (size_t i = 0; i < items_.size(); ++i) items_[i]->listSlots_[kind_] = static_cast<int>(i);
    }

    int kind_;
    std::vector<Component*> items_;
    std::vector<Component*> pending_;
    size_t holes_ = 0;
    bool iterating_ = false;
};

namespace {
enum ListKind { kUpdateList = 0, kLateList = 1, kGuiList = 2, kBroadcastList = 3 };

struct LifecycleState {
    CallList updates{kUpdateList};
    CallList lateUpdates{kLateList};
    CallList guis{kGuiList};
    CallList broadcast{kBroadcastList};
    std::vector<Component*> startQueue;
    std::vector<Tracked> buildBatch;
    std::vector<ObjectHandle> destroyQueue;
};

LifecycleState& State() {
    static LifecycleState state;
    return state;
}

// Objects of the subtree whose activity follows root's, in hierarchy order. Children that are
// inactive themselves keep their state, so their subtrees are left out.
void CollectFollowers(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->GetTransform()->Children())
        if (child->GetGameObject()->ActiveSelf()) CollectFollowers(child->GetGameObject(), out);
}

void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->GetTransform()->Children()) CollectSubtree(child->GetGameObject(), out);
}

// A snapshot, since hooks may add or remove components while the caller works through it. Callers
// test Alive before each use.
std::vector<Tracked> ComponentsOf(const std::vector<GameObject*>& objects) {
    std::vector<Tracked> out;
    for (GameObject* object : objects)
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            Component* c = object->GetComponentAt(i);
            out.push_back({c, c->Handle()});
        }
    return out;
}
}  // namespace

// Defined here for CallList's sorting; needs Component's private members through Lifecycle.
namespace {
// Instance ids grow with creation, so equal orders fall back to the older component first, and no
// two components tie.
bool CallsBefore(const Component* a, const Component* b) {
    if (a->Order() != b->Order()) return a->Order() < b->Order();
    return a->InstanceId() < b->InstanceId();
}
}  // namespace

Lifecycle::BuildScope::BuildScope() {
    ++buildDepth_;
}

Lifecycle::BuildScope::~BuildScope() {
    // Scopes may nest; only closing the outermost one runs the collected hooks.
    if (--buildDepth_ == 0) EndBuild();
}

void Lifecycle::EndBuild() {
    // The batch is taken out first, so a build opened by one of the hooks below collects into an
    // empty list of its own.
    std::vector<Tracked> batch = std::move(State().buildBatch);
    State().buildBatch.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const Tracked& a, const Tracked& b) {
        return a.component->Order() < b.component->Order();
    });
    // Cleared for the whole batch before any hook runs: a hook may activate or enable a later
    // member, and Activate and ComponentEnabledChanged skip those still marked. The loop below
    // then sees awoken_ and live_ set and does not repeat the calls.
    for (const Tracked& t : batch) t.component->inBuild_ = false;
    for (const Tracked& t : batch) {
        if (!t.Alive()) continue;
        Component* c = t.component;
        if (c->destroying_ || !c->gameObject_->activeInHierarchy_) continue;
        if (!c->awoken_) Awaken(c);
        // Everything is tested again because Awake may have destroyed, disabled, deactivated or
        // already enabled the component.
        if (t.Alive() && c->enabled_ && !c->live_ && c->gameObject_->activeInHierarchy_) Enable(c);
    }
}

void Lifecycle::ComponentAttached(Component* c) {
    if (buildDepth_ > 0) {
        c->inBuild_ = true;
        State().buildBatch.push_back({c, c->Handle()});
        return;
    }
    // Awake is left to Activate, which runs it when the object first becomes active in the
    // hierarchy.
    if (!c->gameObject_->activeInHierarchy_) return;
    const ObjectHandle handle = c->Handle();
    Awaken(c);
    if (Object::IsAlive(handle) && c->enabled_ && !c->live_ && c->gameObject_->activeInHierarchy_) Enable(c);
}

void Lifecycle::ComponentDetached(Component* c) {
    LifecycleState& state = State();
    state.updates.Remove(c);
    state.lateUpdates.Remove(c);
    state.guis.Remove(c);
    state.broadcast.Remove(c);
    // The entry is blanked, not erased, as other queued components keep their index. The bounds
    // and identity tests matter because Reset empties the queue without touching startSlot_, so a
    // leftover number might otherwise hit another component's entry.
    if (const auto slot = static_cast<size_t>(c->startSlot_);
        c->startSlot_ >= 0 && slot < state.startQueue.size() && state.startQueue[slot] == c)
        state.startQueue[slot] = nullptr;
    if (c->routineCount_ > 0) RoutineScheduler::StopAllFor(c);
}

void Lifecycle::Awaken(Component* c) {
    // Set before the hook, so neither an exception nor an activation from inside Awake makes it
    // run a second time.
    c->awoken_ = true;
    Invoke([c] { c->Awake(); });
}

// A component's hooks may change what the trees answer (a canvas group counts only while live).
void Lifecycle::Enable(Component* c) {
    HierarchyChanges::NoteStructure();
    c->live_ = true;
    State().broadcast.Add(c);
    const ObjectHandle handle = c->Handle();
    Invoke([c] { c->OnEnable(); });
    // OnEnable may have destroyed the component or disabled it again; entering it in the queue or
    // the lists would then be wrong.
    if (!Object::IsAlive(handle) || !c->live_) return;
    LifecycleState& state = State();
    if (!c->started_) {
        // A component disabled and enabled again before its first frame still has its entry, since
        // Disable leaves the start queue alone. It keeps its place and is not queued twice.
        if (c->startSlot_ < 0) {
            c->startSlot_ = static_cast<int>(state.startQueue.size());
            state.startQueue.push_back(c);
        }
        return;
    }
    // Only a component that has started returns straight to the frame lists, leaving out the hooks
    // already found missing.
    if (!(c->missingHooks_ & Component::kNoUpdate)) state.updates.Add(c);
    if (!(c->missingHooks_ & Component::kNoLateUpdate)) state.lateUpdates.Add(c);
    if (!(c->missingHooks_ & Component::kNoGui)) state.guis.Add(c);
}

void Lifecycle::Disable(Component* c) {
    if (!c->live_) return;
    HierarchyChanges::NoteStructure();
    // Flag and lists are changed before OnDisable, so a nested Disable returns at once and no
    // running pass can still reach the component. Its routines are not stopped here; deactivating
    // the object or destroying the component does that.
    c->live_ = false;
    LifecycleState& state = State();
    state.updates.Remove(c);
    state.lateUpdates.Remove(c);
    state.guis.Remove(c);
    state.broadcast.Remove(c);
    Invoke([c] { c->OnDisable(); });
}

void Lifecycle::Activate(const std::vector<Component*>& components) {
    std::vector<Tracked> tracked;
    tracked.reserve(components.size());
    for (Component* c : components) tracked.push_back({c, c->Handle()});
    // Sorted by order alone and stable, so ties keep the order in which the caller collected them,
    // here the hierarchy order, not creation order.
    std::stable_sort(tracked.begin(), tracked.end(), [](const Tracked& a, const Tracked& b) {
        return a.component->Order() < b.component->Order();
    });
    for (const Tracked& t : tracked) {
        if (!t.Alive()) continue;
        Component* c = t.component;
        // Members of an open build are left to EndBuild. Activity is read anew each time, as an
        // earlier hook may have switched the object off again.
        if (c->inBuild_ || c->destroying_ || !c->gameObject_->activeInHierarchy_) continue;
        if (!c->awoken_) Awaken(c);
        if (t.Alive() && c->enabled_ && !c->live_ && c->gameObject_->activeInHierarchy_) Enable(c);
    }
}

void Lifecycle::ObjectActivityChanged(GameObject* object) {
    const Transform* parent = object->transform_->parent_;
    const bool active = object->activeSelf_ && (parent == nullptr || parent->gameObject_->activeInHierarchy_);
    // Nothing changes, for example, when an object is switched on below an inactive parent: its
    // own flag is stored and takes effect once the parent becomes active.
    if (active == object->activeInHierarchy_) return;
    std::vector<GameObject*> followers;
    CollectFollowers(object, followers);
    // All flags change before the first hook, so a hook sees the whole subtree in its new state.
    for (GameObject* o : followers) o->activeInHierarchy_ = active;
    if (active) {
        std::vector<Component*> components;
        for (GameObject* o : followers)
            for (const auto& c : o->components_) components.push_back(c.get());
        Activate(components);
        return;
    }
    for (const Tracked& t : ComponentsOf(followers)) {
        if (!t.Alive()) continue;
        if (t.component->routineCount_ > 0) RoutineScheduler::StopAllFor(t.component);
        if (t.Alive()) Disable(t.component);
    }
}

void Lifecycle::ComponentEnabledChanged(Component* c) {
    // Before Awake the flag is merely stored; Activate or EndBuild reads it later. Inside Awake,
    // awoken_ is already true, so enabling there takes effect at once.
    if (c->inBuild_ || c->destroying_ || !c->awoken_ || !c->gameObject_->activeInHierarchy_) return;
    if (c->enabled_) {
        if (!c->live_) Enable(c);
    } else {
        Disable(c);
    }
}

void Lifecycle::RequestDestroy(Object* object) {
    if (object == nullptr || object->destroyRequested_) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) return;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            Log::Error("A transform cannot be destroyed on its own; destroy its game object");
            return;
        }
        if (c->destroying_) return;
    } else {
        return;
    }
    object->destroyRequested_ = true;
    // The queue holds handles, so an object freed by other means before the destroy phase simply
    // fails to resolve. The flag set above keeps repeated requests out of the queue.
    State().destroyQueue.push_back(object->Handle());
}

void Lifecycle::DestroyNow(Object* object) {
    if (object == nullptr) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObject(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            Log::Error("A transform cannot be destroyed on its own; destroy its game object");
            return;
        }
        DestroyComponent(c);
    }
}

void Lifecycle::DestroyGameObject(GameObject* object) {
    if (object->destroying_) return;
    const ObjectHandle rootHandle = object->Handle();
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is marked before any hook runs. A hook that destroys one of these objects
    // then returns early, and an object created below one of them goes to the scene root.
    for (GameObject* o : subtree) {
        o->destroying_ = true;
        for (const auto& c : o->components_) c->BeginDestruction();
    }
    const std::vector<Tracked> components = ComponentsOf(subtree);
    // Two loops, so every component in the subtree is disabled before the first OnDestroy. Those
    // never awoken get no OnDestroy.
    for (const Tracked& t : components) {
        if (!t.Alive()) continue;
        if (t.component->routineCount_ > 0) RoutineScheduler::StopAllFor(t.component);
        if (t.Alive()) Disable(t.component);
    }
    for (const Tracked& t : components)
        if (t.Alive() && t.component->awoken_) Invoke([c = t.component] { c->OnDestroy(); });
    // A hook may have destroyed an ancestor, which frees this subtree as well.
    if (!Object::IsAlive(rootHandle)) return;

    // Detach the root, then free the subtree as it is now (hooks may have added children), leaves first.
    Transform* root = object->transform_;
    std::vector<Transform*>& siblings = root->SiblingList();
    siblings.erase(std::find(siblings.begin(), siblings.end(), root));
    root->parent_ = nullptr;
    subtree.clear();
    CollectSubtree(object, subtree);
    // CollectSubtree lists parents before their descendants, so going backwards frees children
    // first: R, A, A1, B is deleted as B, A1, A, R.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) delete *it;
}

void Lifecycle::DestroyComponent(Component* c) {
    if (c->destroying_) return;
    c->BeginDestruction();
    const ObjectHandle handle = c->Handle();
    if (c->routineCount_ > 0) RoutineScheduler::StopAllFor(c);
    if (Object::IsAlive(handle)) Disable(c);
    if (Object::IsAlive(handle) && c->awoken_) Invoke([c] { c->OnDestroy(); });
    if (!Object::IsAlive(handle)) return;
    auto& list = c->gameObject_->components_;
    // Searched only now, because hooks may have shifted the list. Erasing the entry frees the
    // component, so c must not be used afterwards.
    const auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

// Takes a copy because each destruction erases its root from the list the caller may have passed.
// Handles are collected up front, as the hooks of one root may destroy another.
void Lifecycle::DestroyRoots(std::vector<Transform*> roots) {
    std::vector<ObjectHandle> handles;
    handles.reserve(roots.size());
    for (Transform* root : roots) handles.push_back(root->GetGameObject()->Handle());
    for (const ObjectHandle& h : handles)
        if (auto* go = static_cast<GameObject*>(Object::Resolve(h))) DestroyGameObject(go);
}

void Lifecycle::RunStartPhase() {
    LifecycleState& state = State();
    // The size is read on every turn, so components enabled by a Start are appended and started in
    // this same phase.
    for (size_t i = 0; i < state.startQueue.size(); ++i) {
        Component* c = state.startQueue[i];
        if (c == nullptr) continue;
        state.startQueue[i] = nullptr;
        c->startSlot_ = -1;
        // A component that is not live loses its entry but stays unstarted, so Enable will queue
        // it again.
        if (!c->live_ || c->started_) continue;
        c->started_ = true;
        const ObjectHandle handle = c->Handle();
        Invoke([c] { c->Start(); });
        if (!Object::IsAlive(handle) || !c->live_) continue;
        // Entered in all three lists without asking which hooks exist; CallEach drops it from a
        // list after the first call that turns out to be the base's.
        state.updates.Add(c);
        state.lateUpdates.Add(c);
        state.guis.Add(c);
    }
    state.startQueue.clear();
}

void Lifecycle::RunUpdatePhase() {
    // Components entered during this pass wait for the next one, since the list merges only at the
    // start of a pass. The late list merges separately, so one re-enabled here can still join a
    // late pass that follows.
    State().updates.CallEach([](Component* c) { c->Update(); }, Component::kNoUpdate);
}

void Lifecycle::RunLateUpdatePhase() {
    State().lateUpdates.CallEach([](Component* c) { c->LateUpdate(); }, Component::kNoLateUpdate);
}

void Lifecycle::RunGuiPhase() {
    State().guis.CallEach([](Component* c) { c->OnGui(); }, Component::kNoGui);
}

void Lifecycle::RunDestroyPhase() {
    std::vector<ObjectHandle>& queue = State().destroyQueue;
    // Requests made by the hooks that run here are appended and handled in the same phase. The
    // index stays valid when the queue grows and moves.
    for (size_t i = 0; i < queue.size(); ++i)
        if (Object* object = Object::Resolve(queue[i])) DestroyNow(object);
    queue.clear();
}

void Lifecycle::BroadcastFocus(bool hasFocus) {
    CallList& list = State().broadcast;
    // Two full passes, so each component hears the first call before any hears the second. The
    // second merges again: a component disabled in between is left out, one enabled in between is
    // included.
    list.ForEach(
        [hasFocus](Component* c) { Invoke([c, hasFocus] { c->OnBeforeApplicationFocus(hasFocus); }); });
    list.ForEach([hasFocus](Component* c) { Invoke([c, hasFocus] { c->OnApplicationFocus(hasFocus); }); });
}

void Lifecycle::BroadcastPause(bool paused) {
    State().broadcast.ForEach(
        [paused](Component* c) { Invoke([c, paused] { c->OnApplicationPause(paused); }); });
}

void Lifecycle::BroadcastQuit() {
    State().broadcast.ForEach([](Component* c) { Invoke([c] { c->OnApplicationQuit(); }); });
}

// Forgets all membership and queued work without running hooks or freeing objects. Clear writes to
// the listed components, so they must still exist; ComponentDetached takes a component out of the
// lists for that reason.
void Lifecycle::Reset() {
    LifecycleState& state = State();
    state.updates.Clear();
    state.lateUpdates.Clear();
    state.guis.Clear();
    state.broadcast.Clear();
    state.startQueue.clear();
    state.buildBatch.clear();
    state.destroyQueue.clear();
    buildDepth_ = 0;
}

}  // namespace Engine
