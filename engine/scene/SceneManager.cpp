/*
 * Owns the scenes and carries out their loading, unloading and reset. Shared state sits in one
 * static SceneState, and a Scene is just a handle looked up again through Find on each query.
 * LoadScene builds at once, while the async requests are queued until AdvanceOperations reaches
 * them. Builders and destroy hooks can call back into this code, so loops and pointers here must
 * allow for the lists changing under them.
 */
#include "engine/scene/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/log/ExceptionLog.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Lifecycle.h"

namespace Engine {

struct SceneManager::SceneData {
    int handle = 0;
    int buildIndex = -1;
    std::string name;
    // Stays false until the builder has returned; until then Find knows the scene, but counts and
    // searches by name or index skip it.
    bool loaded = false;
    // Set when an unload is queued, so a second request for the same scene is refused.
    bool unloading = false;
    std::vector<Transform*> roots;
};

namespace {
struct Registration {
    std::string name;
    SceneManager::Builder builder;
};

// A queued load or unload. A null operation marks the entry as finished, to be swept out at the
// end of AdvanceOperations.
struct PendingOperation {
    bool load = true;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Additive;
    int sceneHandle = 0;
    int framesDone = 0;
    std::shared_ptr<AsyncOperation> operation;
};

struct SceneState {
    std::map<int, Registration> registry;
    std::vector<std::unique_ptr<SceneManager::SceneData>> scenes;  // in load order
    std::unique_ptr<SceneManager::SceneData> persistent;
    std::vector<PendingOperation> operations;
    // A stack of the handles of scenes under construction. A builder may load another scene, and
    // the innermost one receives new objects.
    std::vector<int> building;
    int activeHandle = 0;
    int lastHandle = 0;  // handles are never reused, so stale Scene values stay invalid
    int loadingFrames = 3;
};

SceneState& State() {
    static SceneState state;
    return state;
}

const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

// Throws for an unknown index. The reference points into the registry, so a later Register of the
// same index changes what it refers to.
const Registration& RegistrationOf(int buildIndex) {
    const auto it = State().registry.find(buildIndex);
    if (it == State().registry.end())
        throw std::out_of_range(fmt::format("Scene with build index {} is not registered", buildIndex));
    return it->second;
}

std::unique_ptr<SceneManager::SceneData> NewScene(int buildIndex, std::string name) {
    auto data = std::make_unique<SceneManager::SceneData>();
    // The first handle is 1, which leaves 0 free to mean no scene, as in a default Scene.
    data->handle = ++State().lastHandle;
    data->buildIndex = buildIndex;
    data->name = std::move(name);
    return data;
}

int LoadedCount() {
    int count = 0;
    for (const auto& s : State().scenes) count += s->loaded ? 1 : 0;
    return count;
}
}  // namespace

bool Scene::IsValid() const {
    return SceneManager::Find(handle_) != nullptr;
}

bool Scene::IsLoaded() const {
    const SceneManager::SceneData* data = SceneManager::Find(handle_);
    return data != nullptr && data->loaded;
}

int Scene::BuildIndex() const {
    const SceneManager::SceneData* data = SceneManager::Find(handle_);
    return data != nullptr ? data->buildIndex : -1;
}

// The returned reference is into the scene's own data, so it must not be kept beyond an unload.
const std::string& Scene::Name() const {
    const SceneManager::SceneData* data = SceneManager::Find(handle_);
    return data != nullptr ? data->name : EmptyName();
}

size_t Scene::RootCount() const {
    const SceneManager::SceneData* data = SceneManager::Find(handle_);
    return data != nullptr ? data->roots.size() : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (const SceneManager::SceneData* data = SceneManager::Find(handle_))
        for (Transform* root : data->roots) out.push_back(root->GetGameObject());
    return out;
}

// Also finds scenes still being built and the persistent scene, which is kept outside the scenes
// list. Callers that need a loaded or ordinary scene check for that themselves.
SceneManager::SceneData* SceneManager::Find(int handle) {
    if (handle == 0) return nullptr;
    SceneState& state = State();
    for (const auto& s : state.scenes)
        if (s->handle == handle) return s.get();
    if (state.persistent && state.persistent->handle == handle) return state.persistent.get();
    return nullptr;
}

std::vector<Transform*>& SceneManager::RootList(int handle) {
    SceneData* data = Find(handle);
    if (data == nullptr) throw std::logic_error(fmt::format("object of an unknown scene {}", handle));
    return data->roots;
}

// Picks the scene being built, then the active scene. With neither, it creates a loaded "Untitled"
// scene and makes it active, so later objects join it too.
int SceneManager::TargetSceneForNewObject() {
    SceneState& state = State();
    if (!state.building.empty()) return state.building.back();
    if (Find(state.activeHandle) != nullptr) return state.activeHandle;
    auto untitled = NewScene(-1, "Untitled");
    untitled->loaded = true;
    state.activeHandle = untitled->handle;
    state.scenes.push_back(std::move(untitled));
    return state.activeHandle;
}

// Leaves out scenes still being built; persistent roots come last.
std::vector<Transform*> SceneManager::AllRoots() {
    std::vector<Transform*> out;
    for (const auto& s : State().scenes)
        if (s->loaded) out.insert(out.end(), s->roots.begin(), s->roots.end());
    if (State().persistent)
        out.insert(out.end(), State().persistent->roots.begin(), State().persistent->roots.end());
    return out;
}

SceneManager::SceneData* SceneManager::PersistentScene() {
    SceneState& state = State();
    if (!state.persistent) {
        state.persistent = NewScene(-1, "PersistentObjects");
        state.persistent->loaded = true;
    }
    return state.persistent.get();
}

// Both scenes must exist and root must be listed in from, because the result of find is erased
// unchecked. Moving within one scene returns early and so keeps the root's place in the order.
void SceneManager::MoveRoot(Transform* root, SceneData* from, SceneData* to) {
    if (from == to) return;
    from->roots.erase(std::find(from->roots.begin(), from->roots.end(), root));
    to->roots.push_back(root);
    Transform::SetSceneOfSubtree(root, to->handle);
}

// Registering an index again replaces its name and builder; scenes already loaded keep what they
// have.
void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    State().registry[buildIndex] = Registration{std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) {
    return State().registry.count(buildIndex) != 0;
}

// Runs the builder with this scene as the target for new objects. If it throws, the exception is
// logged and the scene still counts as loaded, with whatever was built so far.
void SceneManager::BuildScene(SceneData* data, const Builder& builder) {
    SceneState& state = State();
    state.building.push_back(data->handle);
    {
        // The inner block ends this scope before building is popped, so its destructor runs with
        // the scene marked loaded and still receiving new objects.
        Lifecycle::BuildScope build;
        try {
            if (builder) builder(Scene(data->handle));
        } catch (...) {
            LogCurrentException();
        }
        data->loaded = true;
        // Covers an additive load when nothing is active, such as the first scene of all.
        if (Find(state.activeHandle) == nullptr) state.activeHandle = data->handle;
    }
    state.building.pop_back();
}

void SceneManager::RemoveScene(int handle) {
    SceneState& state = State();
    SceneData* data = Find(handle);
    if (data == nullptr) return;
    // The roots go first, while the scene can still be found by its handle; erasing the entry
    // frees data.
    Lifecycle::DestroyRoots(data->roots);
    auto& scenes = state.scenes;
    scenes.erase(
        std::remove_if(scenes.begin(), scenes.end(), [handle](const auto& s) { return s->handle == handle; }),
        scenes.end());
    if (state.activeHandle == handle) {
        state.activeHandle = 0;
        // The active role passes to the earliest loaded scene left. If scenes 1, 2 and 3 are
        // loaded in that order and 1 is removed while active, 2 takes over; with none left the
        // handle stays 0.
        for (const auto& s : scenes)
            if (s->loaded) {
                state.activeHandle = s->handle;
                break;
            }
    }
}

void SceneManager::UnloadAllExceptPersistent() {
    std::vector<int> handles;
    // Handles are copied first because RemoveScene erases from the list being walked. One that has
    // vanished by its turn is ignored there.
    for (const auto& s : State().scenes) handles.push_back(s->handle);
    for (int handle : handles) RemoveScene(handle);
}

Scene SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    // Looked up before anything is unloaded, so an unknown index leaves the current scenes alone.
    // It is a copy, so the builder may change the registry while it runs.
    const Registration registration = RegistrationOf(buildIndex);
    if (mode == LoadSceneMode::Single) UnloadAllExceptPersistent();
    auto data = NewScene(buildIndex, registration.name);
    SceneData* raw = data.get();
    State().scenes.push_back(std::move(data));
    // Set before building, so code in the builder that asks for the active scene already gets the
    // new one.
    if (mode == LoadSceneMode::Single) State().activeHandle = raw->handle;
    // Copied now so that the return value does not read raw after the builder has run.
    const int handle = raw->handle;
    BuildScene(raw, registration.builder);
    return Scene(handle);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    // Called only for its exception: an unknown index fails at the request and not frames later.
    RegistrationOf(buildIndex);
    auto operation = std::make_shared<AsyncOperation>();
    State().operations.push_back(PendingOperation{true, buildIndex, mode, 0, 0, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    SceneData* data = Find(scene.Handle());
    if (data == nullptr || !data->loaded || data == State().persistent.get() || data->unloading)
        throw std::invalid_argument("Scene to unload is not loaded");
    // Counts loaded scenes not yet due to unload. With two loaded and one unload queued, a request
    // for the other finds 1 and throws, so queued unloads cannot together remove every scene.
    int remaining = 0;
    for (const auto& s : State().scenes) remaining += s->loaded && !s->unloading ? 1 : 0;
    if (remaining <= 1) throw std::logic_error("Unloading the last loaded scene is not supported");
    data->unloading = true;
    auto operation = std::make_shared<AsyncOperation>();
    State().operations.push_back(
        PendingOperation{false, data->buildIndex, LoadSceneMode::Additive, data->handle, 0, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    // If no loaded scene has this index the lookup gives an invalid Scene, and the call throws
    // std::invalid_argument.
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

void SceneManager::AdvanceOperations() {
    SceneState& state = State();
    // Operations requested while these run are appended beyond the count and wait for the next
    // call.
    const size_t count = state.operations.size();
    for (size_t i = 0; i < count; ++i) {
        PendingOperation& op = state.operations[i];
        if (!op.load) {
            std::shared_ptr<AsyncOperation> operation = op.operation;
            const int handle = op.sceneHandle;
            // Cleared before RemoveScene, whose destroy hooks may queue operations and reallocate
            // the vector, leaving op dangling. The local copies serve from here on.
            op.operation = nullptr;
            RemoveScene(handle);
            operation->Complete();
            continue;
        }
        // With 3 loading frames, the first three calls report 0.3, 0.6 and 0.9, and the fourth
        // loads the scene.
        if (++op.framesDone <= state.loadingFrames) {
            op.operation->SetProgress(static_cast<float>(0.9 * op.framesDone / state.loadingFrames));
            continue;
        }
        // Takes the operation out before LoadScene for the same reason: the builder may grow the
        // vector. Mode and index are copied as well.
        std::shared_ptr<AsyncOperation> operation = std::exchange(state.operations[i].operation, nullptr);
        const int buildIndex = state.operations[i].buildIndex;
        const LoadSceneMode mode = state.operations[i].mode;
        try {
            LoadScene(buildIndex, mode);
        } catch (...) {
            LogCurrentException();  // unregistered since the request
        }
        // Reached after a failed load too, so a task awaiting the operation does not wait for
        // ever.
        operation->Complete();
    }
    // Finished operations dropped their AsyncOperation; keep the rest (and any added meanwhile) in order.
    auto& ops = state.operations;
    ops.erase(
        std::remove_if(ops.begin(), ops.end(), [](const PendingOperation& op) { return !op.operation; }),
        ops.end());
}

Scene SceneManager::GetActiveScene() {
    SceneData* data = Find(State().activeHandle);
    return data != nullptr ? Scene(data->handle) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    SceneData* data = Find(scene.Handle());
    // A scene still being built or the persistent one cannot become active through here; the
    // active scene is then left as it was.
    if (data == nullptr || !data->loaded || data == State().persistent.get()) return false;
    State().activeHandle = data->handle;
    return true;
}

int SceneManager::SceneCount() {
    return LoadedCount();
}

// The index counts loaded scenes only, in load order, matching SceneCount. A negative index never
// matches and throws like one that is too large.
Scene SceneManager::GetSceneAt(int index) {
    int i = 0;
    for (const auto& s : State().scenes) {
        if (!s->loaded) continue;
        if (i++ == index) return Scene(s->handle);
    }
    throw std::out_of_range(fmt::format("scene index {} is out of range", index));
}

// When the same index is loaded more than once, the earliest loaded scene is returned; with no
// match the Scene is invalid.
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (const auto& s : State().scenes)
        if (s->loaded && s->buildIndex == buildIndex) return Scene(s->handle);
    return Scene();
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (const auto& s : State().scenes)
        if (s->loaded && s->name == name) return Scene(s->handle);
    return Scene();
}

void SceneManager::MarkPersistent(GameObject* object) {
    if (object == nullptr) return;
    // The whole hierarchy moves: marking a child makes its topmost parent and everything below
    // that persistent.
    Transform* root = object->GetTransform()->Root();
    MoveRoot(root, Find(root->GetGameObject()->sceneHandle_), PersistentScene());
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
    if (object == nullptr) return;
    if (object->GetTransform()->Parent() != nullptr) {
        Log::Error(fmt::format("'{}' is not a root object and cannot move to another scene", object->Name()));
        return;
    }
    SceneData* target = Find(scene.Handle());
    if (target == nullptr || !target->loaded) {
        Log::Error(fmt::format("'{}' cannot move to a scene that is not loaded", object->Name()));
        return;
    }
    MoveRoot(object->GetTransform(), Find(object->sceneHandle_), target);
}

void SceneManager::SetLoadingFrames(int frames) {
    // At least 1, since AdvanceOperations divides by this number to get the progress.
    State().loadingFrames = std::max(1, frames);
}

void SceneManager::Reset() {
    SceneState& state = State();
    state.operations.clear();
    // Destroy hooks may create objects (and so an Untitled scene) again; a few rounds clear those too.
    for (int round = 0; round < 4 && (!state.scenes.empty() || state.persistent); ++round) {
        UnloadAllExceptPersistent();
        if (state.persistent) {
            Lifecycle::DestroyRoots(state.persistent->roots);
            // Kept while it still has roots, so objects added by destroy hooks are destroyed in
            // the next round.
            if (state.persistent->roots.empty()) state.persistent.reset();
        }
    }
    if (!state.scenes.empty() || state.persistent)
        Log::Error("Objects kept appearing while the scenes were reset");
    // After the last round, whatever remains is dropped from the lists by force. The registry goes
    // too, so scenes must be registered again before the next load, while lastHandle carries on.
    state.scenes.clear();
    state.persistent.reset();
    state.operations.clear();
    state.building.clear();
    state.registry.clear();
    state.activeHandle = 0;
    state.loadingFrames = 3;
}

}  // namespace Engine
