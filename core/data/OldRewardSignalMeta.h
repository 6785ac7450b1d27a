#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace GameSystem::Data {

// The piggy bank's coin grant: an amount flying from a point (the z of the point is dropped).
class OldRewardSignalMeta {
public:
    OldRewardSignalMeta(int32_t amount, Engine::Vector3 position, bool preventAnimation = false)
        : amount_(amount), position_(position.x, position.y), preventAnimation_(preventAnimation) {}

    int32_t Amount() const { return amount_; }
    Engine::Vector2 Position() const { return position_; }
    bool PreventAnimation() const { return preventAnimation_; }

private:
    int32_t amount_;
    Engine::Vector2 position_;
    bool preventAnimation_;
};

}  // namespace GameSystem::Data
