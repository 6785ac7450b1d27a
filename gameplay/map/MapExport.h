#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonObject.h"

namespace GameSystem::RevovaZevuvi::MapSystem {

// The remote hide entries of one level's hidden objects: {"id": "B5-2", "hide": "Zibbet_3, Cat_1"}.
struct MapExport {
    std::string Id;
    std::optional<std::string> hideIndexes;

    // The entries without white space, empty ones dropped; none when "hide" is null or absent.
    std::optional<std::vector<std::string>> HideIndexes() const;

    bool operator==(const MapExport&) const = default;
};

ENGINE_JSON_OBJECT(MapExport, (Id, "id"), (hideIndexes, "hide"))

}  // namespace GameSystem::RevovaZevuvi::MapSystem
