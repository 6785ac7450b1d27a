#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/data/EconomyEnums.h"
#include "engine/json/Json.h"

namespace GameSystem::Data::RewardData {

// What a grant gives. Stored as JSON with "rewardType", "amount" and "countType" plus the subclass's own
// fields; a shared_ptr<RewardData> reads back as the subclass its "rewardType" names.
class RewardData {
public:
    RewardData() = default;
    RewardData(Enum::RewardType rewardType, int32_t amount, Enum::CountType countType)
        : rewardType_(rewardType), amount_(amount), countType_(countType) {}
    virtual ~RewardData() = default;

    Enum::RewardType RewardType() const { return rewardType_; }
    int32_t Amount() const { return amount_; }
    Enum::CountType CountType() const { return countType_; }

    // Merges another reward of the same kind; sticks at the 32-bit limits.
    void AddAmount(int32_t count);

    // Writes every persisted field; subclasses append theirs.
    virtual void WriteJson(Engine::Json& json) const;
    // Reads the fields present; a missing one keeps its current (zero) value.
    virtual void ReadJson(const Engine::Json& json);

protected:
    RewardData(const RewardData&) = default;
    RewardData& operator=(const RewardData&) = default;

private:
    Enum::RewardType rewardType_ = Enum::RewardType::Consumable;
    int32_t amount_ = 0;
    Enum::CountType countType_ = Enum::CountType::Amount;
};

class ConsumableRewardData : public RewardData {
public:
    ConsumableRewardData() : RewardData(Enum::RewardType::Consumable, 0, Enum::CountType::Amount) {}
    ConsumableRewardData(Enum::ConsumableItemType itemType, int32_t amount,
                         Enum::CountType countType = Enum::CountType::Amount)
        : RewardData(Enum::RewardType::Consumable, amount, countType), itemType_(itemType) {}
    ConsumableRewardData(const ConsumableRewardData&) = default;
    ConsumableRewardData& operator=(const ConsumableRewardData&) = default;

    Enum::ConsumableItemType ItemType() const { return itemType_; }

    void WriteJson(Engine::Json& json) const override;
    void ReadJson(const Engine::Json& json) override;

private:
    Enum::ConsumableItemType itemType_ = Enum::ConsumableItemType::Gold;
};

// A frame or an avatar: always one of it.
class NonConsumableRewardData : public RewardData {
public:
    NonConsumableRewardData() : RewardData(Enum::RewardType::NonConsumable, 0, Enum::CountType::Amount) {}
    NonConsumableRewardData(Enum::NonConsumableItemType itemType, int32_t itemId)
        : RewardData(Enum::RewardType::NonConsumable, 1, Enum::CountType::Amount),
          itemType_(itemType),
          itemID_(std::to_string(itemId)) {}
    NonConsumableRewardData(const NonConsumableRewardData&) = default;
    NonConsumableRewardData& operator=(const NonConsumableRewardData&) = default;

    Enum::NonConsumableItemType ItemType() const { return itemType_; }
    // The avatar or frame id as decimal text.
    const std::string& ItemID() const { return itemID_; }

    void WriteJson(Engine::Json& json) const override;
    void ReadJson(const Engine::Json& json) override;

private:
    Enum::NonConsumableItemType itemType_ = Enum::NonConsumableItemType::Frame;
    std::string itemID_;
};

// The subclass named by "rewardType" (Consumable, Chest, NonConsumable); any other value, or none, gives a
// plain RewardData. Raises on malformed fields.
std::shared_ptr<RewardData> ReadRewardData(const Engine::Json& json);
Engine::Json WriteRewardData(const RewardData& reward);

// Value forms, for records that hold a concrete reward.
void to_json(Engine::Json& json, const ConsumableRewardData& reward);
void from_json(const Engine::Json& json, ConsumableRewardData& reward);
void to_json(Engine::Json& json, const NonConsumableRewardData& reward);
void from_json(const Engine::Json& json, NonConsumableRewardData& reward);

}  // namespace GameSystem::Data::RewardData

// Polymorphic reading and writing wherever a shared_ptr<RewardData> is converted (lists, records,
// NullableJsonParser).
template <>
struct nlohmann::adl_serializer<std::shared_ptr<GameSystem::Data::RewardData::RewardData>> {
    static void to_json(Engine::Json& json,
                        const std::shared_ptr<GameSystem::Data::RewardData::RewardData>& reward) {
        if (reward)
            json = GameSystem::Data::RewardData::WriteRewardData(*reward);
        else
            json = nullptr;
    }
    static void from_json(const Engine::Json& json,
                          std::shared_ptr<GameSystem::Data::RewardData::RewardData>& reward) {
        if (json.is_null())
            reward.reset();
        else
            reward = GameSystem::Data::RewardData::ReadRewardData(json);
    }
};
