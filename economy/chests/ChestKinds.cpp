/*
 * Loads the configured chest kinds and builds the objects the chest manager works with. Recipes
 * are handed on as JSON text, so a malformed one is not noticed here.
 */
#include "economy/chests/ChestKinds.h"

#include "core/queueabledefaults/QueueableDefaults.h"
#include "core/utils/LoadSettingsAsset.h"
#include "economy/chests/GenericChestSO.h"
#include "economy/chests/QueueChestSO.h"

namespace GameSystem::ChestSystem {

std::shared_ptr<const ChestKinds> ChestKinds::Load() {
    return RevovaZevuvi::Settings::LoadSettingsAsset<ChestKinds>(ResourcePath);
}

std::vector<std::shared_ptr<AGenericChestSO>> ChestKinds::MakeKinds() const {
    std::vector<std::shared_ptr<AGenericChestSO>> kinds;
    for (const GenericKind& kind : values_.genericChests)
        kinds.push_back(std::make_shared<GenericChestSO>(
            kind.type, std::make_shared<ChestDefaultSO>(ChestDefaultSO{kind.chestJson})));
    // Queued kinds follow the generic ones, and ChestManager::Awake lets a later entry replace an
    // earlier one of the same type, so a queued kind wins over a generic kind of that type.
    for (const QueuedKind& kind : values_.queuedChests)
        kinds.push_back(std::make_shared<QueueChestSO>(
            kind.type, std::make_shared<::Common::QueueableDefaults::QueueableDefaults>(
                           ::Common::QueueableDefaults::QueueableDefaults{kind.defaultsListJson,
                                                                          kind.defaultsQueueJson})));
    return kinds;
}

}  // namespace GameSystem::ChestSystem
