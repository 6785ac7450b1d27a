#pragma once

#include "core/data/gameplay/LevelBaseType.h"

namespace GameSystem::LevelSystem {

// What a level controller is: its kind, and whether the start request it serves is a retry.
class ILevelControllerProperties {
public:
    virtual ~ILevelControllerProperties() = default;
    virtual LevelSystem::LevelBaseType LevelBaseType() const = 0;
    virtual bool IsRetry() const = 0;
};

// The kind is set when the scene is built; IsRetry follows each start request.
class LevelControllerProperties : public ILevelControllerProperties {
public:
    explicit LevelControllerProperties(LevelSystem::LevelBaseType levelBaseType)
        : levelBaseType_(levelBaseType) {}

    LevelSystem::LevelBaseType LevelBaseType() const override { return levelBaseType_; }
    bool IsRetry() const override { return isRetry_; }
    void SetIsRetry(bool value) { isRetry_ = value; }

private:
    LevelSystem::LevelBaseType levelBaseType_;
    bool isRetry_ = false;
};

}  // namespace GameSystem::LevelSystem
