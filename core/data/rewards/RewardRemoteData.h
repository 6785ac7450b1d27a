#pragma once

#include <cstdint>
#include <string>

#include "core/chests/ChestType.h"
#include "core/data/EconomyEnums.h"
#include "engine/json/Json.h"

namespace GameSystem::Data::RewardRemoteData {

// A remotely configured reward row: an amount drawn from [min, max) and a weight for picking the row.
// Immutable values; a feature's rows (chest slots, wheel pieces) derive and add their own members.
class RewardRemoteData {
public:
    virtual ~RewardRemoteData() = default;

    Enum::RewardType RewardType() const { return rewardType_; }
    int32_t Min() const { return min_; }
    int32_t Max() const { return max_; }
    Enum::CountType CountType() const { return countType_; }
    int32_t Weight() const { return weight_; }

    // Same record type and every member equal.
    friend bool operator==(const RewardRemoteData& a, const RewardRemoteData& b);

    // "Name { rewardType = Consumable, min = 1, ... }"
    std::string ToString() const;

protected:
    RewardRemoteData(Enum::RewardType rewardType, int32_t min, int32_t max, Enum::CountType countType,
                     int32_t weight)
        : rewardType_(rewardType), min_(min), max_(max), countType_(countType), weight_(weight) {}
    RewardRemoteData(const RewardRemoteData&) = default;
    RewardRemoteData& operator=(const RewardRemoteData&) = default;

    virtual std::string RecordName() const = 0;
    // Called only with a record of the same dynamic type.
    virtual bool MembersEqual(const RewardRemoteData& other) const;
    // The members after those of this base, each as ", name = value".
    virtual std::string PrintMembers() const;

    // Reads the members shared by every row from remote JSON (missing members stay 0).
    void ReadBaseMembers(const Engine::Json& json);

private:
    Enum::RewardType rewardType_;
    int32_t min_;
    int32_t max_;
    Enum::CountType countType_;
    int32_t weight_;
};

class ConsumableRewardRemoteData : public RewardRemoteData {
public:
    ConsumableRewardRemoteData(int32_t min = 0, int32_t max = 0,
                               Enum::CountType countType = Enum::CountType::Amount, int32_t weight = 0,
                               Enum::ConsumableItemType itemType = Enum::ConsumableItemType::Gold)
        : RewardRemoteData(Enum::RewardType::Consumable, min, max, countType, weight), itemType_(itemType) {}
    ConsumableRewardRemoteData(const ConsumableRewardRemoteData&) = default;
    ConsumableRewardRemoteData& operator=(const ConsumableRewardRemoteData&) = default;

    Enum::ConsumableItemType ItemType() const { return itemType_; }

    friend void from_json(const Engine::Json& json, ConsumableRewardRemoteData& row);

protected:
    std::string RecordName() const override { return "ConsumableRewardRemoteData"; }
    bool MembersEqual(const RewardRemoteData& other) const override;
    std::string PrintMembers() const override;

private:
    Enum::ConsumableItemType itemType_;
};

class ChestRewardRemoteData : public RewardRemoteData {
public:
    ChestRewardRemoteData(int32_t min = 0, int32_t max = 0,
                          Enum::CountType countType = Enum::CountType::Amount, int32_t weight = 0,
                          ChestSystem::ChestType chestType = ChestSystem::ChestType::Small)
        : RewardRemoteData(Enum::RewardType::Chest, min, max, countType, weight), chestType_(chestType) {}
    ChestRewardRemoteData(const ChestRewardRemoteData&) = default;
    ChestRewardRemoteData& operator=(const ChestRewardRemoteData&) = default;

    ChestSystem::ChestType ChestType() const { return chestType_; }

    friend void from_json(const Engine::Json& json, ChestRewardRemoteData& row);

protected:
    std::string RecordName() const override { return "ChestRewardRemoteData"; }
    bool MembersEqual(const RewardRemoteData& other) const override;
    std::string PrintMembers() const override;

private:
    ChestSystem::ChestType chestType_;
};

}  // namespace GameSystem::Data::RewardRemoteData
