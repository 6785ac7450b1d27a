#pragma once

#include <cstdint>
#include <string_view>

#include "core/chests/ChestType.h"

namespace Game {

// --grant-chest TYPE[:N]: N chests of one generic kind.
struct ChestGrantOption {
    static constexpr int32_t kMaxCount = 20;

    GameSystem::ChestSystem::ChestType type = GameSystem::ChestSystem::ChestType::Small;
    int32_t count = 1;

    // "level", "star:3", "small:20"; anything else raises std::invalid_argument naming what is wrong.
    static ChestGrantOption Parse(std::string_view text);

    bool operator==(const ChestGrantOption&) const = default;
};

}  // namespace Game
