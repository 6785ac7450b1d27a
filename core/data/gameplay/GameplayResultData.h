#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/Forward.h"
#include "core/data/gameplay/GameplayData.h"
#include "core/data/gameplay/LevelDifficulty.h"
#include "core/data/gameplay/ProgressiveEventMissionType.h"

namespace GameSystem::Gameplay {

// The result of the level being played, made afresh for every start request (a continue too). The
// application object grants its amounts when the level is won.
class GameplayResultData {
public:
    explicit GameplayResultData(Modules::ProgressiveEvent::ProgressiveEventMissionType missionType);

    // Coins won by the level.
    const std::shared_ptr<Data::GameplayData::GameplayConsumableData>& GameplayGoldData() const {
        return gold_;
    }
    // Minutes of unlimited lives the level end grants.
    const std::shared_ptr<Data::GameplayData::GameplayConsumableData>& GameplayHealthData() const {
        return health_;
    }
    const std::shared_ptr<Data::GameplayData::GameplayProgressiveEventData>& GameplayProgressiveEventData()
        const {
        return progressiveEvent_;
    }
    // Stars earned.
    const std::shared_ptr<Data::GameplayData::GameplayProgressData>& GameplayProgressData() const {
        return progress_;
    }
    // Empty until the level is built.
    const std::string& LevelId() const { return levelId_; }
    LevelSystem::LevelDifficulty LevelDifficulty() const { return levelDifficulty_; }
    // The number of the level played (the saved level when it started); 0 until known.
    int64_t LevelNumber() const { return levelNumber_; }

    void SetLevelId(std::string levelId) { levelId_ = std::move(levelId); }
    void SetLevelNumber(int64_t levelNumber) { levelNumber_ = levelNumber; }
    void SetLevelDifficulty(LevelSystem::LevelDifficulty difficulty) { levelDifficulty_ = difficulty; }

private:
    std::shared_ptr<Data::GameplayData::GameplayConsumableData> gold_;
    std::shared_ptr<Data::GameplayData::GameplayConsumableData> health_;
    std::shared_ptr<Data::GameplayData::GameplayProgressiveEventData> progressiveEvent_;
    std::shared_ptr<Data::GameplayData::GameplayProgressData> progress_;
    std::string levelId_;
    LevelSystem::LevelDifficulty levelDifficulty_;
    int64_t levelNumber_ = 0;
};

}  // namespace GameSystem::Gameplay
