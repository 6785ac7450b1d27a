#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/level/framework/LevelControllerBase.h"

namespace GameSystem::LevelSystem::Endless {

// The endless kind's controller. It cannot determine a level id yet, so the kind cannot be started.
class EndlessLevelController final : public LevelController {
public:
    EndlessLevelController();

    LevelSystem::LevelBaseType LevelBaseType() const override { return LevelSystem::LevelBaseType::Endless; }
    int32_t& LevelTime() override;
    std::shared_ptr<ILevelProperties> ActiveLevelProperties() const override;
    void InitializeController() override {}
    // Throws std::logic_error: not implemented.
    std::string DetermineLevelID(bool isRetry) override;
    void SetLevelProperties() override;
    // Builds the level like any kind, which fails at DetermineLevelID.
    void OnGameplayStartAction(std::shared_ptr<Gameplay::GameplayStartActionData> data) override;

    void SetControllerProperties(const std::shared_ptr<Gameplay::GameplayStartActionData>& data) override;
    std::shared_ptr<LevelDataSO> GetCurrentLevelData() override { return nullptr; }
    std::shared_ptr<LevelDataSO> GetPreviousLevelData() override { return nullptr; }
    bool IsLevelCompleted(const std::string& /*levelId*/) override { return false; }
    RevovaZevuvi::MapSystem::SelectableItem* GetSelectableItem(const std::string& /*itemId*/) override {
        return nullptr;
    }
    std::string GetLevelId(int /*levelIndex*/) override { return {}; }
    std::vector<std::string> GetLevelIds(int /*startingLevelIndex*/, int /*levelCount*/) override {
        return {};
    }
    bool IsLevelIndexLooped(int /*levelIndex*/) override { return false; }

protected:
    // Zeroes the seconds played (in memory) and starts the level.
    void OnLevelPrepared() override;
};

}  // namespace GameSystem::LevelSystem::Endless
