#pragma once

#include <concepts>

#include "engine/objects/Component.h"

namespace GameSystem::PoolSystem {

// Implemented by every pooled component: OnGet runs each time it leaves its pool, OnRelease each time
// it goes back.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void OnGet() = 0;
    virtual void OnRelease() = 0;
};

template <class T>
concept PoolObject = std::derived_from<T, Engine::Component> && std::derived_from<T, IPoolObject>;

}  // namespace GameSystem::PoolSystem
