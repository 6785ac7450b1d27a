/*
 * Describes queued menu animations as small records that share an operation and a start position.
 * Below the common base the classes split in two: progress entries carry a plain amount, and
 * reward entries carry a shared reward. The operation is set at construction and has no setter,
 * while the position can still be moved afterwards.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/data/EconomyEnums.h"
#include "core/data/rewards/RewardData.h"
#include "engine/math/Vector2.h"

// Entries of the menu's reward run: which animation to play, and from where.
namespace GameSystem::Data::MenuRewardDatas {

// Has a protected constructor, so entries are made through a subclass. The virtual destructor lets
// a queue own them through a base pointer.
class MenuData {
public:
    virtual ~MenuData() = default;

    Enum::MenuOperationType MenuOperationType() const { return menuOperationType_; }
    Engine::Vector2 Position() const { return position_; }
    // Replaces the start point after construction; an entry made without one starts at the origin,
    // unlike a RewardSignalMeta, which starts at the screen centre.
    void SetPosition(Engine::Vector2 position) { position_ = position; }

protected:
    explicit MenuData(Enum::MenuOperationType operation, Engine::Vector2 position = Engine::Vector2::Zero())
        : menuOperationType_(operation), position_(position) {}

private:
    Enum::MenuOperationType menuOperationType_;
    Engine::Vector2 position_;
};

// A progress animation by an amount (chest bars, the tournament rank, the progressive-event bar).
class MenuProgressData : public MenuData {
public:
    int32_t Amount() const { return amount_; }

protected:
    MenuProgressData(Enum::MenuOperationType operation, int32_t amount,
                     Engine::Vector2 position = Engine::Vector2::Zero())
        : MenuData(operation, position), amount_(amount) {}

private:
    int32_t amount_;
};

// Despite its name this is a progress entry: it holds an amount and has no RewardData().
class ChestMenuRewardData : public MenuProgressData {
public:
    ChestMenuRewardData(Enum::MenuOperationType operation, int32_t amount,
                        Engine::Vector2 position = Engine::Vector2::Zero())
        : MenuProgressData(operation, amount, position) {}
};

// A reward animation.
class MenuRewardData : public MenuData {
public:
    // Returns the pointer as it was passed in; the constructor does not check it for null. The
    // type is spelled from the global namespace because this method's own name hides the
    // RewardData namespace inside the class.
    const std::shared_ptr<::GameSystem::Data::RewardData::RewardData>& RewardData() const {
        return rewardData_;
    }

protected:
    MenuRewardData(Enum::MenuOperationType operation,
                   std::shared_ptr<::GameSystem::Data::RewardData::RewardData> rewardData,
                   Engine::Vector2 position = Engine::Vector2::Zero())
        : MenuData(operation, position), rewardData_(std::move(rewardData)) {}

private:
    std::shared_ptr<::GameSystem::Data::RewardData::RewardData> rewardData_;
};

// A reward shown by a currency counter.
class HudMenuRewardData : public MenuRewardData {
public:
    HudMenuRewardData(Enum::MenuOperationType operation,
                      std::shared_ptr<::GameSystem::Data::RewardData::RewardData> rewardData,
                      Engine::Vector2 position = Engine::Vector2::Zero())
        : MenuRewardData(operation, std::move(rewardData), position) {}
};

// Differs from HudMenuRewardData by type alone. The inherited constructor still takes the
// operation from the caller, so the class does not by itself guarantee GoldProcess.
class GoldMenuRewardData : public HudMenuRewardData {
public:
    using HudMenuRewardData::HudMenuRewardData;
};

// Like GoldMenuRewardData, adds no state and leaves the operation to the caller.
class HealthMenuRewardData : public HudMenuRewardData {
public:
    using HudMenuRewardData::HudMenuRewardData;
};

}  // namespace GameSystem::Data::MenuRewardDatas
