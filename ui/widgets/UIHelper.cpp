/*
 * Picks a reward's icon by the reward's runtime type: a chest looks up its chest type, a
 * consumable its item type, each in its own sprite database. Both lookups pass through Loaded, so
 * a missing database is reported by name instead of being dereferenced.
 */
#include "ui/widgets/UIHelper.h"

#include <stdexcept>
#include <string>

#include "core/chests/ChestRewardData.h"
#include "core/data/rewards/RewardData.h"
#include "core/sprites/SpriteDatabase.h"

namespace UI::Common {

namespace {

template <class Database>
const Database& Loaded(const std::shared_ptr<Database>& database, const char* name) {
    if (!database) throw std::logic_error(std::string("The sprite database is not loaded: ") + name);
    return *database;
}

}  // namespace

::Common::SpriteWithShadow UIHelper::GetSpriteWithShadow(
    const GameSystem::Data::RewardData::RewardData* rewardData) {
    using ::Common::SpriteDatabase;
    // A dynamic_cast of a null pointer gives null, so a missing reward fails both casts and
    // reaches the throw at the end.
    if (const auto* chest = dynamic_cast<const GameSystem::ChestSystem::ChestRewardData*>(rewardData))
        return Loaded(SpriteDatabase::Chest(), "ChestSpriteDatabase").GetSprite(chest->ChestType());
    if (const auto* consumable =
            dynamic_cast<const GameSystem::Data::RewardData::ConsumableRewardData*>(rewardData))
        return Loaded(SpriteDatabase::ConsumableItem(), "ConsumableItemSpriteDatabase")
            .GetSprite(consumable->ItemType());
    // std::out_of_range derives from std::logic_error, so a caller telling the two failures apart
    // must catch this one first.
    throw std::out_of_range("rewardData");
}

}  // namespace UI::Common
