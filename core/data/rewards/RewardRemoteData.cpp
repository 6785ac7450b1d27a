/*
 * Implements comparison, text output and JSON reading for the reward rows. The base handles the
 * shared members, and each derived row calls or is called by it to add its own: equality goes from
 * the operator to the virtual MembersEqual, and ToString appends what PrintMembers returns.
 * Reading fills a temporary row, base members first, then copies it over the target.
 */
#include "core/data/rewards/RewardRemoteData.h"

#include <fmt/format.h>

#include <typeinfo>

#include "engine/json/JsonExcerpt.h"
#include "engine/json/JsonObject.h"

namespace GameSystem::Data::RewardRemoteData {

using Engine::JsonObject::Read;

bool operator==(const RewardRemoteData& a, const RewardRemoteData& b) {
    // The type check must come first, because the overrides of MembersEqual downcast without
    // checking.
    return typeid(a) == typeid(b) && a.MembersEqual(b);
}

bool RewardRemoteData::MembersEqual(const RewardRemoteData& other) const {
    return rewardType_ == other.rewardType_ && min_ == other.min_ && max_ == other.max_ &&
           countType_ == other.countType_ && weight_ == other.weight_;
}

std::string RewardRemoteData::PrintMembers() const {
    return {};
}

std::string RewardRemoteData::ToString() const {
    return fmt::format("{0} {{ rewardType = {1}, min = {2}, max = {3}, countType = {4}, weight = {5}{6} }}",
                       RecordName(), Engine::ToString(rewardType_), min_, max_, Engine::ToString(countType_),
                       weight_, PrintMembers());
}

// The rewardType is not read from the JSON; it stays as the derived constructor set it.
void RewardRemoteData::ReadBaseMembers(const Engine::Json& json) {
    if (!json.is_object())
        throw std::invalid_argument("A reward row must be a JSON object, not " + Engine::JsonExcerpt(json));
    Read(json, "min", min_);
    Read(json, "max", max_);
    Read(json, "countType", countType_);
    Read(json, "weight", weight_);
}

bool ConsumableRewardRemoteData::MembersEqual(const RewardRemoteData& other) const {
    return RewardRemoteData::MembersEqual(other) &&
           itemType_ == static_cast<const ConsumableRewardRemoteData&>(other).itemType_;
}

std::string ConsumableRewardRemoteData::PrintMembers() const {
    return ", itemType = " + Engine::ToString(itemType_);
}

void from_json(const Engine::Json& json, ConsumableRewardRemoteData& row) {
    // Starting from a default row keeps old values of the target out of missing members, and a
    // throw while reading leaves the target unchanged.
    ConsumableRewardRemoteData read;
    read.ReadBaseMembers(json);
    Read(json, "itemType", read.itemType_);
    row = read;
}

bool ChestRewardRemoteData::MembersEqual(const RewardRemoteData& other) const {
    // The base comparison runs first and short-circuits, so chestType_ is compared only when the
    // shared members match.
    return RewardRemoteData::MembersEqual(other) &&
           chestType_ == static_cast<const ChestRewardRemoteData&>(other).chestType_;
}

std::string ChestRewardRemoteData::PrintMembers() const {
    return ", chestType = " + Engine::ToString(chestType_);
}

void from_json(const Engine::Json& json, ChestRewardRemoteData& row) {
    ChestRewardRemoteData read;
    read.ReadBaseMembers(json);
    Read(json, "chestType", read.chestType_);
    row = read;
}

}  // namespace GameSystem::Data::RewardRemoteData
