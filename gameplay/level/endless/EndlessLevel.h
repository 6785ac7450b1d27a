#pragma once

#include "gameplay/level/endless/EndlessLevelProperties.h"
#include "gameplay/level/framework/LevelBase.h"

namespace GameSystem::LevelSystem::Endless {

// The endless level: a kind with no rules yet, so every hook does nothing.
class EndlessLevel final : public LevelBaseOf<EndlessLevelProperties> {
public:
    LevelSystem::LevelBaseType LevelBaseType() const override { return LevelSystem::LevelBaseType::Endless; }
    void ResetLevelData() override {}

protected:
    void OnPrepareLevel() override {}
    void OnStartLevel(bool /*isRetry*/) override {}
    void OnPauseLevel() override {}
    void OnResumeLevel(bool /*timerStart*/) override {}
    void OnPreFailLevel() override {}
    void OnContinueLevel() override {}
    void OnFinishLevel(bool /*success*/) override {}
    void OnHaltLevel() override {}
    void OnDisposeLevel() override {}
};

}  // namespace GameSystem::LevelSystem::Endless
