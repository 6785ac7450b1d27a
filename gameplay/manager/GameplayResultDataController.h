#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Forward.h"
#include "core/data/gameplay/GameplayDataType.h"
#include "core/data/gameplay/GameplayResultData.h"
#include "core/data/gameplay/LevelDifficulty.h"
#include "engine/events/Subscription.h"

namespace GameSystem::Gameplay {

// Holds the current level result and sets its amounts from AddAmountToGameplayData, from its creation
// on. The value replaces the amount; an unknown type throws std::out_of_range naming "dataType".
class GameplayResultDataController {
public:
    GameplayResultDataController();
    GameplayResultDataController(const GameplayResultDataController&) = delete;
    GameplayResultDataController& operator=(const GameplayResultDataController&) = delete;

    // Null before the first start request.
    const std::shared_ptr<GameplayResultData>& GetCurrentResultData() const { return current_; }
    // A new result for the level starting now, numbered with the saved level.
    void CreateResultData(const GameplayStartActionData& data);
    void SetLevelId(std::string levelId);
    void SetLevelDifficulty(LevelSystem::LevelDifficulty difficulty);

private:
    void OnAddAmountToGameplayData(GameplayDataType dataType, int32_t amount);

    std::shared_ptr<GameplayResultData> current_;
    Engine::Subscription addAmountSubscription_;
};

}  // namespace GameSystem::Gameplay
