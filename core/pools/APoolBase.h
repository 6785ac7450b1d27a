#pragma once

#include <string>

#include "core/pools/IPool.h"

namespace GameSystem::PoolSystem {

class APoolBase : public IPool {
public:
    // The full name of the pool's own class, namespace included and joined by points
    // ("GameSystem.Gameplay.ComboTextPool"); worked out on first use.
    const std::string& Hash() const final;

protected:
    APoolBase() = default;

private:
    mutable std::string hash_;
};

}  // namespace GameSystem::PoolSystem
