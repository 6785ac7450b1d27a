#pragma once

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "core/managers/AppState.h"
#include "core/managers/IManager.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace GameSystem::Gameplay {
class GameplayManager;
}

namespace GameSystem::Managers {

// The application object as the layers below the composition root look it up: the managers it
// registered by their exact class, the application state and the level's gameplay manager. The
// application object (composition/managers/AppManager.h) derives from it and fills it.
class AppManagerBase : public Engine::Component {
public:
    // Set when the application object is created; reads null once it is gone.
    static AppManagerBase* Instance() { return instance_.Get(); }

    // The registered manager of exactly class T; std::out_of_range when there is none.
    template <class T>
    static T& GetManager();
    // The registered manager of exactly class T, or null.
    template <class T>
    static T* TryGetManager();

    // Set by the scene's builder.
    Gameplay::GameplayManager* gameplayManager = nullptr;

    AppState CurrentAppState() const { return currentAppState_; }
    AppState PreviousAppState() const { return previousAppState_; }
    bool IsAllManagersInitialized() const { return isAllManagersInitialized_; }
    bool IsLoadingFinished() const {
        return currentAppState_ == AppState::Menu || currentAppState_ == AppState::Gameplay;
    }

protected:
    static inline Engine::WeakRef<AppManagerBase> instance_;

    AppState currentAppState_ = AppState::None;
    AppState previousAppState_ = AppState::None;
    bool isAllManagersInitialized_ = false;
    std::unordered_map<std::type_index, IManager*> managers_;
};

template <class T>
T& AppManagerBase::GetManager() {
    T* manager = TryGetManager<T>();
    if (manager == nullptr) throw std::out_of_range("The given key was not present in the dictionary.");
    return *manager;
}

template <class T>
T* AppManagerBase::TryGetManager() {
    AppManagerBase* app = Instance();
    if (app == nullptr) return nullptr;
    const auto found = app->managers_.find(std::type_index(typeid(T)));
    return found == app->managers_.end() ? nullptr : dynamic_cast<T*>(found->second);
}

}  // namespace GameSystem::Managers
