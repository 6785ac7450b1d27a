#pragma once

#include <memory>
#include <string_view>

#include "core/sprites/SpriteDatabases.h"

namespace Common {

// The icon databases of the interface, loaded while the screen manager lives. Each accessor is null
// before Initialize, after Dispose, and when its asset is missing from the resources.
class SpriteDatabase {
public:
    static constexpr std::string_view SpritePath = "SpriteDatabases/";

    static const std::shared_ptr<ConsumableItemSpriteDatabase>& ConsumableItem() { return consumableItem_; }
    static const std::shared_ptr<ProgressItemSpriteDatabase>& ProgressItem() { return progressItem_; }
    static const std::shared_ptr<ChestSpriteDatabase>& Chest() { return chest_; }
    static const std::shared_ptr<ProgressiveEventMissionSpriteDatabase>& ProgressiveEventMission() {
        return progressiveEventMission_;
    }

    // Loads the four assets afresh (a later call replaces the references).
    static void Initialize();
    static void Dispose();

private:
    static inline std::shared_ptr<ConsumableItemSpriteDatabase> consumableItem_;
    static inline std::shared_ptr<ProgressItemSpriteDatabase> progressItem_;
    static inline std::shared_ptr<ChestSpriteDatabase> chest_;
    static inline std::shared_ptr<ProgressiveEventMissionSpriteDatabase> progressiveEventMission_;
    static const bool registered_;
};

}  // namespace Common
