#pragma once

namespace GameSystem::Managers {

// A manager under the application object: registered by its exact class when the application object
// is created, then started in two passes once loading has finished (every manager's remote pass
// before any manager's initialisation).
class IManager {
public:
    virtual ~IManager() = default;
    // The remote configuration is final: read its values.
    virtual void OnRemoteConfigLoaded() = 0;
    virtual void Initialize() = 0;
};

}  // namespace GameSystem::Managers
