/*
 * Counts what a level gains, one counter per item type. The template holds the item type, the
 * position and the amount, and its three subclasses only fix which enum names the item. Amounts
 * change through Add, SetAmount and Reset, while the item type and position have no setters.
 */
#pragma once

#include <cstdint>

#include "core/data/EconomyEnums.h"
#include "core/data/gameplay/ProgressiveEventMissionType.h"
#include "engine/math/Vector2.h"
#include "engine/numbers/CheckedMath.h"

namespace GameSystem::Data::GameplayData {

// A counter a level collects for its result: so many items of one type, gained at a point.
template <class T>
class GameplayData {
public:
    virtual ~GameplayData() = default;

    T ItemType() const { return itemType_; }
    Engine::Vector2 Position() const { return position_; }
    int32_t Amount() const { return amount_; }
    void SetAmount(int32_t amount) { amount_ = amount; }

    // Clears to zero, not to the constructor's amount: a counter made with 4 reads 0 afterwards.
    virtual void Reset() { amount_ = 0; }
    // Sticks at the 32-bit limits; a negative amount lowers the count.
    virtual void Add(int32_t amount) {
        // The sum is formed in 64 bits because a 32-bit addition could overflow before the clamp
        // sees it. With 2147483647 held, adding 1 leaves 2147483647.
        amount_ = Engine::Numbers::SaturatingToInt32(static_cast<int64_t>(amount_) + amount);
    }

protected:
    // Protected, so a counter is made only through a subclass.
    GameplayData(int32_t amount, T itemType, Engine::Vector2 position = Engine::Vector2::Zero())
        : itemType_(itemType), position_(position), amount_(amount) {}
    // Copying is protected here so that a subclass object cannot be sliced to its base from
    // outside; the subclasses can still be copied whole.
    GameplayData(const GameplayData&) = default;
    GameplayData& operator=(const GameplayData&) = default;

private:
    T itemType_;
    Engine::Vector2 position_;
    int32_t amount_;
};

class GameplayConsumableData : public GameplayData<Enum::ConsumableItemType> {
public:
    GameplayConsumableData(int32_t amount, Enum::ConsumableItemType itemType,
                           Engine::Vector2 position = Engine::Vector2::Zero())
        : GameplayData(amount, itemType, position) {}
};

class GameplayProgressData : public GameplayData<Enum::ProgressItemType> {
public:
    GameplayProgressData(int32_t amount, Enum::ProgressItemType itemType,
                         Engine::Vector2 position = Engine::Vector2::Zero())
        : GameplayData(amount, itemType, position) {}
};

class GameplayProgressiveEventData
    : public GameplayData<Modules::ProgressiveEvent::ProgressiveEventMissionType> {
public:
    GameplayProgressiveEventData(int32_t amount,
                                 Modules::ProgressiveEvent::ProgressiveEventMissionType itemType,
                                 Engine::Vector2 position = Engine::Vector2::Zero())
        : GameplayData(amount, itemType, position) {}
};

}  // namespace GameSystem::Data::GameplayData
