#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonObject.h"

namespace GameSystem::RevovaZevuvi::SaveSystem {

// The saved state of one hidden object of the level in progress.
struct SelectableItemSaveData {
    // The object's id in the level data.
    std::string id;
    bool isSelected = false;
    // A hint has pointed at the object (a found object is hinted too).
    bool isHinted = false;
    // The level's elapsed play time, in seconds, at the last write of this record.
    int32_t levelTime = 0;
};

ENGINE_JSON_OBJECT(SelectableItemSaveData, (id, "id"), (isSelected, "isSelected"), (isHinted, "isHinted"),
                   (levelTime, "levelTime"))

}  // namespace GameSystem::RevovaZevuvi::SaveSystem
