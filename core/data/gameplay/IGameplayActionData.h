#pragma once

#include "core/data/gameplay/GameplayActionEnums.h"

namespace GameSystem::Gameplay {

// A start, finish or home request; the kind is fixed by the record's class.
class IGameplayActionData {
public:
    virtual ~IGameplayActionData() = default;
    virtual GameplayActionType ActionType() const = 0;

protected:
    IGameplayActionData() = default;
    IGameplayActionData(const IGameplayActionData&) = default;
    IGameplayActionData& operator=(const IGameplayActionData&) = default;
};

}  // namespace GameSystem::Gameplay
