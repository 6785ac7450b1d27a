#pragma once

#include <memory>
#include <utility>

#include "gameplay/level/framework/LevelProperties.h"

namespace GameSystem::LevelSystem::Endless {

// Properties of an endless level; the kind has no level data yet.
class EndlessLevelProperties final : public ALevelProperties {
public:
    EndlessLevelProperties(std::shared_ptr<LevelDataSO> levelData, bool isRetry)
        : ALevelProperties(std::move(levelData), isRetry) {}

    LevelSystem::LevelBaseType LevelBaseType() const override { return LevelSystem::LevelBaseType::Endless; }
};

}  // namespace GameSystem::LevelSystem::Endless
