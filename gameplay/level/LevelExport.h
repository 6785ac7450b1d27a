#pragma once

#include <string>
#include <utility>

#include "engine/json/JsonObject.h"

namespace GameSystem::LevelSystem {

// The remote play time of one level: an element of the remote level data array,
// {"id": "B5-2", "pt": 480}.
class LevelExport {
public:
    LevelExport() = default;
    LevelExport(std::string id, float playTime) : id_(std::move(id)), playTime_(playTime) {}

    const std::string& Id() const { return id_; }
    // Seconds; replaces the level data's own time.
    float PlayTime() const { return playTime_; }

    bool operator==(const LevelExport&) const = default;

    ENGINE_JSON_OBJECT_INTRUSIVE(LevelExport, (id_, "id"), (playTime_, "pt"))

private:
    std::string id_;
    float playTime_ = 0.0f;
};

}  // namespace GameSystem::LevelSystem
