#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A value naming a scene; it stays valid while the scene is loaded (or loading) and reads as invalid
// afterwards. Build indices: 0 boot, 1 SDK, 2 game; -1 for the engine's own scenes.
class Scene {
public:
    Scene() = default;

    bool IsValid() const;
    bool IsLoaded() const;
    int BuildIndex() const;
    // Empty for an invalid scene.
    const std::string& Name() const;
    int Handle() const { return handle_; }

    size_t RootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene&) const = default;

private:
    friend class SceneManager;
    explicit Scene(int handle) : handle_(handle) {}
    int handle_ = 0;
};

}  // namespace Engine
