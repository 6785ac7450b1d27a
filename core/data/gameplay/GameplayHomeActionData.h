#pragma once

#include "core/data/gameplay/GameplayActionEnums.h"
#include "core/data/gameplay/IGameplayActionData.h"

namespace GameSystem::Gameplay {

// A request to leave the finished level for the menu; IsSuccess tells whether the level was won.
class GameplayHomeActionData final : public IGameplayActionData {
public:
    GameplayHomeActionData(GameplayHomeActionDetail detail, bool isSuccess)
        : actionDetail_(detail), isSuccess_(isSuccess) {}

    GameplayActionType ActionType() const override { return GameplayActionType::Home; }

    GameplayHomeActionDetail ActionDetail() const { return actionDetail_; }
    bool IsSuccess() const { return isSuccess_; }

private:
    GameplayHomeActionDetail actionDetail_;
    bool isSuccess_;
};

}  // namespace GameSystem::Gameplay
