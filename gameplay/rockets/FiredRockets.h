#pragma once

#include <cstddef>
#include <vector>

#include "engine/objects/WeakRef.h"

namespace GameSystem::RevovaZevuvi::RocketSystem {

class RocketBaseItem;

// The rockets one launcher has fired and not yet destroyed; a rocket destroyed meanwhile drops out.
class FiredRockets {
public:
    void Add(RocketBaseItem* rocket);
    // Forgets the rocket and destroys it.
    void Remove(RocketBaseItem* rocket);
    // Kills and destroys every rocket still alive (no callback runs) and forgets them all.
    void DestroyAll();

    size_t Count() const { return rockets_.size(); }

private:
    std::vector<Engine::WeakRef<RocketBaseItem>> rockets_;
};

}  // namespace GameSystem::RevovaZevuvi::RocketSystem
