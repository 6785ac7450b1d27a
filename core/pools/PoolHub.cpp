#include "core/pools/PoolHub.h"

#include <algorithm>

namespace GameSystem::PoolSystem {

std::shared_ptr<IPool> PoolHub::Find(std::type_index type) const {
    for (const auto& [key, pool] : pools_)
        if (key == type) return pool;
    return nullptr;
}

void PoolHub::DisposeAndRemove(std::type_index type) {
    const auto it =
        std::find_if(pools_.begin(), pools_.end(), [&](const auto& entry) { return entry.first == type; });
    if (it == pools_.end()) return;
    const std::shared_ptr<IPool> pool = it->second;
    pools_.erase(it);
    pool->Dispose();
}

void PoolHub::DisposeByHash(std::string_view hash) {
    for (const auto& entry : pools_) {
        if (entry.second->Hash() == hash) {
            entry.second->Dispose();
            return;
        }
    }
}

void PoolHub::DisposeAll() {
    // Taken out first, so a pool that asks the hub for something while it disposes sees an empty one.
    auto pools = std::move(pools_);
    pools_.clear();
    for (const auto& entry : pools) entry.second->Dispose();
}

}  // namespace GameSystem::PoolSystem
