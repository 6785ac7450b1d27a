#include "core/chests/ChestData.h"

#include <utility>

#include "core/data/DiffInfoRecord.h"
#include "core/logging/RecordText.h"

namespace GameSystem::ChestSystem {

std::string ChestRewardsData::ToString() const {
    return ::Common::RecordText("ChestRewardsData").Add("slots", ::Common::RecordText::List(slots)).Text();
}

std::string ChestData::ToString() const {
    return ::Common::RecordText("ChestData")
        .Add("chestRewardData", chestRewardData)
        .Add("chestType", chestType)
        .Text();
}

DiffedChestData::DiffedChestData(ChestData chestData, std::shared_ptr<Data::DiffInfo> diffInfo)
    : chestData(std::move(chestData)), diffInfo(std::move(diffInfo)) {}

bool operator==(const DiffedChestData& a, const DiffedChestData& b) {
    return a.chestData == b.chestData && Data::SameDiffInfo(a.diffInfo, b.diffInfo);
}

std::string DiffedChestData::ToString() const {
    return ::Common::RecordText("DiffedChestData")
        .Add("chestData", chestData)
        .Add("diffInfo", Data::DiffInfoText(diffInfo))
        .Text();
}

}  // namespace GameSystem::ChestSystem
