#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/pools/IPool.h"

namespace GameSystem::PoolSystem {

template <class T>
concept PoolClass = std::derived_from<T, IPool> && std::default_initializable<T>;

// The registry of pools, one per pool class. Pools are shared objects: a caller that keeps one after
// it was disposed and dropped keeps a valid (uninitialised) pool.
class PoolHub {
public:
    // The pool of exactly class T, created with its default constructor on first use.
    template <PoolClass T>
    std::shared_ptr<T> Get() {
        if (std::shared_ptr<IPool> found = Find(typeid(T)))
            return std::static_pointer_cast<T>(std::move(found));
        return Bind<T>();
    }

    // Disposes the pool of class T, when there is one, and drops it from the registry.
    template <PoolClass T>
    void Dispose() {
        DisposeAndRemove(typeid(T));
    }

    // Disposes the registered pool whose Hash equals `hash` exactly; it stays registered.
    void DisposeByHash(std::string_view hash);
    // Disposes every registered pool, then empties the registry.
    void DisposeAll();

private:
    template <PoolClass T>
    std::shared_ptr<T> Bind() {
        auto pool = std::make_shared<T>();
        pools_.emplace_back(std::type_index(typeid(T)), pool);
        return pool;
    }

    std::shared_ptr<IPool> Find(std::type_index type) const;
    void DisposeAndRemove(std::type_index type);

    // Registration order; the game holds a handful of pools, so a list beats a map.
    std::vector<std::pair<std::type_index, std::shared_ptr<IPool>>> pools_;
};

}  // namespace GameSystem::PoolSystem
