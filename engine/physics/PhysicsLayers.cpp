#include "engine/physics/PhysicsLayers.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/json/JsonExcerpt.h"
#include "engine/json/JsonRead.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {

using LayerNames = std::array<std::string, GameObject::kLayerCount>;

std::optional<LayerNames>& Loaded() {
    static std::optional<LayerNames> names;
    return names;
}

// One {"index", "name"} entry, or an error line and nothing: the index a layer number, the name not
// empty and not given to another layer.
struct LayerEntry {
    int index;
    std::string name;
};

std::optional<LayerEntry> ReadEntry(const nlohmann::json& entry, const LayerNames& names) {
    try {
        const int index = FromJsonValue<int>(entry.at("index"));
        const std::string name = entry.at("name").get<std::string>();
        if (index < 0 || index >= GameObject::kLayerCount) throw std::out_of_range("index outside 0..31");
        if (name.empty()) throw std::invalid_argument("empty name");
        for (const std::string& taken : names)
            if (taken == name) throw std::invalid_argument("name given twice");
        if (!names[static_cast<size_t>(index)].empty()) throw std::invalid_argument("index given twice");
        return LayerEntry{index, name};
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Physics layer entry {} of {} skipped: {}", JsonExcerpt(entry),
                               PhysicsLayers::kAssetPath, e.what()));
        return std::nullopt;
    }
}

LayerNames ReadNames() {
    LayerNames names;
    const std::optional<nlohmann::json> document = Resources::LoadJson(PhysicsLayers::kAssetPath);
    if (!document) return names;
    const nlohmann::json* layers =
        document->is_object() && document->contains("layers") ? &document->at("layers") : nullptr;
    if (layers == nullptr || !layers->is_array()) {
        Log::Error(
            fmt::format("{} has no \"layers\" list: {}", PhysicsLayers::kAssetPath, JsonExcerpt(*document)));
        return names;
    }
    for (const nlohmann::json& entry : *layers)
        if (std::optional<LayerEntry> read = ReadEntry(entry, names))
            names[static_cast<size_t>(read->index)] = std::move(read->name);
    return names;
}

}  // namespace

int PhysicsLayers::NameToLayer(std::string_view name) {
    std::optional<LayerNames>& names = Loaded();
    if (!names) names = ReadNames();
    for (size_t i = 0; i < names->size(); ++i)
        if (!name.empty() && (*names)[i] == name) return static_cast<int>(i);
    Log::Error(fmt::format("Unknown physics layer '{}'", name));
    return -1;
}

void PhysicsLayers::Reset() {
    Loaded().reset();
}

}  // namespace Engine
