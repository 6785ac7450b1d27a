#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace Engine {

class GameObject;
class Transform;

enum class LoadSceneMode { Single, Additive };

// Scenes by build index, each built by a registered builder function. Objects created while a builder
// runs belong to that scene; otherwise to the active scene (an "Untitled" scene is made when none is
// loaded). Objects marked persistent live in a scene of their own that no unload touches and that the
// loaded-scene count leaves out.
class SceneManager {
public:
    using Builder = std::function<void(Scene scene)>;
    struct SceneData;  // engine-internal

    // Replaces an earlier registration of the same index.
    static void Register(int buildIndex, std::string name, Builder builder);
    static bool IsRegistered(int buildIndex);

    // Builds the scene now. Single unloads every other loaded scene first (persistent objects stay).
    // Throws std::out_of_range for an unregistered index.
    static Scene LoadScene(int buildIndex, LoadSceneMode mode);
    // Loads over the next frames: progress 0.3, 0.6, 0.9 (with the default three loading frames), then
    // in the following frame's scene phase the builder runs and the operation is done. The new scene
    // becomes active only when none is. Throws std::out_of_range for an unregistered index.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode);
    // Destroys the scene's objects in the next frame's scene phase. Throws std::invalid_argument for a
    // scene that is not loaded and std::logic_error for the last loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    static Scene GetActiveScene();
    // False (and no change) for a scene that is not loaded.
    static bool SetActiveScene(Scene scene);

    // Loaded scenes, in the order they finished loading.
    static int SceneCount();
    // Throws std::out_of_range outside [0, SceneCount()).
    static Scene GetSceneAt(int index);
    // The first loaded scene with that index, or an invalid scene.
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetSceneByName(const std::string& name);

    // Moves the object's root to the persistent scene.
    static void MarkPersistent(GameObject* object);
    // Moves a root object to another loaded scene (children follow their root).
    static void MoveGameObjectToScene(GameObject* object, Scene scene);

    // Frames an asynchronous load takes before its build frame (at least 1).
    static void SetLoadingFrames(int frames);

    // Advances pending operations (the frame loop's scene phase).
    static void AdvanceOperations();
    // Destroys every scene and object, forgets the registrations.
    static void Reset();

private:
    friend class Scene;
    friend class GameObject;
    friend class Transform;

    static SceneData* Find(int handle);
    static std::vector<Transform*>& RootList(int handle);
    // The scene being built, else the active one (made when none is loaded).
    static int TargetSceneForNewObject();
    static Scene SceneOf(int handle) { return Scene(handle); }
    // Roots of the loaded scenes (in load order), then of the persistent scene.
    static std::vector<Transform*> AllRoots();
    static SceneData* PersistentScene();
    static void MoveRoot(Transform* root, SceneData* from, SceneData* to);
    static void BuildScene(SceneData* data, const Builder& builder);
    static void UnloadAllExceptPersistent();
    static void RemoveScene(int handle);
};

}  // namespace Engine
