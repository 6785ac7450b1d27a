#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/data/gameplay/ObjectType.h"
#include "engine/json/JsonObject.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorJson.h"
#include "gameplay/level/SelectableItemResource.h"

namespace GameSystem::LevelSystem {

// One hidden object of a level's data: its id (unique within the level, the key of its saved state),
// its kind, where its outline and fill sprites sit and the names of those sprites.
class LevelObjectData {
public:
    LevelObjectData() = default;
    LevelObjectData(std::string id, RevovaZevuvi::ObjectType type, Engine::Vector3 outlineLocalPosition,
                    Engine::Vector3 fillLocalPosition, std::string outlineId, std::string fillId)
        : id_(std::move(id)),
          type_(type),
          outlineLocalPosition_(outlineLocalPosition),
          fillLocalPosition_(fillLocalPosition),
          outlineId_(std::move(outlineId)),
          fillId_(std::move(fillId)) {}

    const std::string& ID() const { return id_; }
    RevovaZevuvi::ObjectType Type() const { return type_; }
    Engine::Vector3 OutlineLocalPosition() const { return outlineLocalPosition_; }
    Engine::Vector3 FillLocalPosition() const { return fillLocalPosition_; }

    // The outline and fill sprites: from the level's built-in artwork folder, or (addressable artwork)
    // from the level's buffered downloadable content. A missing sprite (or content) is empty.
    SelectableItemResource LoadResource(std::string_view levelId, bool isAddressable) const;

    bool operator==(const LevelObjectData&) const = default;

    ENGINE_JSON_OBJECT_INTRUSIVE(LevelObjectData, (id_, "id"), (type_, "type"),
                                 (outlineLocalPosition_, "outlineLocalPosition"),
                                 (fillLocalPosition_, "fillLocalPosition"), (outlineId_, "outlineId"),
                                 (fillId_, "fillId"))

private:
    std::string id_;
    RevovaZevuvi::ObjectType type_ = RevovaZevuvi::ObjectType::None;
    Engine::Vector3 outlineLocalPosition_;
    Engine::Vector3 fillLocalPosition_;
    std::string outlineId_;
    std::string fillId_;
};

}  // namespace GameSystem::LevelSystem
