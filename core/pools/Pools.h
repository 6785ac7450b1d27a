#pragma once

#include <memory>
#include <string_view>

#include "core/pools/PoolHub.h"

namespace GameSystem::PoolSystem {

// The game's pools, one per pool class, and the sizes a pool takes when it is set up with -1.
// Changed defaults apply to pools set up afterwards.
class Pools {
public:
    static constexpr int InitialPrefillAmount = 5;
    static constexpr int InitialCapacity = 10;
    static constexpr int InitialMaxSize = 1000;

    static inline int DefaultPrefillAmount = InitialPrefillAmount;
    static inline int DefaultCapacity = InitialCapacity;
    static inline int DefaultMaxSize = InitialMaxSize;

    static void SetDefaultPrefillAmount(int amount) { DefaultPrefillAmount = amount; }
    static void SetDefaultCapacity(int capacity) { DefaultCapacity = capacity; }
    static void SetDefaultMaxSize(int maxSize) { DefaultMaxSize = maxSize; }

    template <PoolClass T>
    static std::shared_ptr<T> Get() {
        return Hub().Get<T>();
    }
    template <PoolClass T>
    static void Dispose() {
        Hub().Dispose<T>();
    }
    static void DisposeByHash(std::string_view hash) { Hub().DisposeByHash(hash); }
    static void DisposeAll() { Hub().DisposeAll(); }

private:
    static PoolHub& Hub();
};

}  // namespace GameSystem::PoolSystem
