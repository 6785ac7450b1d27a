#pragma once

#include <memory>
#include <utility>

#include "core/data/gameplay/LevelBaseType.h"
#include "gameplay/level/LevelDataSO.h"

namespace GameSystem::LevelSystem {

// What a level instance is played with: its kind, whether it is a retry, and its data.
class ILevelProperties {
public:
    virtual ~ILevelProperties() = default;
    virtual LevelSystem::LevelBaseType LevelBaseType() const = 0;
    virtual bool IsRetry() const = 0;
    virtual std::shared_ptr<LevelDataSO> LevelData() const = 0;
};

// Properties fixed when the record is made; each kind names its own LevelBaseType.
class ALevelProperties : public ILevelProperties {
public:
    bool IsRetry() const override { return isRetry_; }
    std::shared_ptr<LevelDataSO> LevelData() const override { return levelData_; }

protected:
    ALevelProperties(std::shared_ptr<LevelDataSO> levelData, bool isRetry)
        : levelData_(std::move(levelData)), isRetry_(isRetry) {}

private:
    std::shared_ptr<LevelDataSO> levelData_;
    bool isRetry_;
};

}  // namespace GameSystem::LevelSystem
