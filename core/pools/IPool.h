#pragma once

#include <string>

namespace GameSystem::PoolSystem {

// What the pool registry needs of a pool: a name to find it by and a way to let go of its copies.
class IPool {
public:
    virtual ~IPool() = default;
    virtual const std::string& Hash() const = 0;
    virtual void Dispose() = 0;
};

}  // namespace GameSystem::PoolSystem
