/*
 * Resolves layer names to indices through a table that the first lookup fills and the reset drops.
 * Filling runs from the asset through a check of each entry, so a bad entry costs only itself;
 * when no entry survives, the built-in table takes over whole. The table and the set of names
 * already reported share one function-local state.
 */
#include "engine/physics/PhysicsLayers.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <set>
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

struct State {
    // Empty until the first lookup; once filled, even from the built-in fallback, it stops further
    // reads of the asset.
    std::optional<LayerNames> names;
    std::set<std::string, std::less<>> reportedUnknown;
};

State& TheState() {
    static State state;
    return state;
}

// One {"index", "name"} entry, or an error line and nothing: the index a layer number, the name not
// empty and not given to another layer.
struct LayerEntry {
    int index;
    std::string name;
};

// Throws inside its own try so that a missing key, a wrong type and a broken rule all end in the
// same log line. `names` holds the entries accepted so far, so of two entries in conflict the
// earlier one wins.
std::optional<LayerEntry> ReadEntry(const nlohmann::json& entry, const LayerNames& names) {
    try {
        const int index = FromJsonValue<int>(entry.at("index"));
        const std::string name = entry.at("name").get<std::string>();
        if (index < 0 || index >= GameObject::kLayerCount) throw std::out_of_range("index outside 0..31");
        if (name.empty()) throw std::invalid_argument("empty name");
        for (const std::string& taken : names)
            if (taken == name) throw std::invalid_argument("name given twice");
        // An empty string marks a free slot, which works because empty names were refused above.
        if (!names[static_cast<size_t>(index)].empty()) throw std::invalid_argument("index given twice");
        return LayerEntry{index, name};
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Physics layer entry {} of {} skipped: {}", JsonExcerpt(entry),
                               PhysicsLayers::kAssetPath, e.what()));
        return std::nullopt;
    }
}

LayerNames BuiltInNames() {
    LayerNames names;
    for (const PhysicsLayers::Layer& layer : PhysicsLayers::kBuiltInLayers)
        names[static_cast<size_t>(layer.index)] = layer.name;
    return names;
}

// The asset's names, or empty with the reason when it gives none.
std::optional<LayerNames> ReadAssetNames(std::string& fault) {
    if (!Resources::Exists(PhysicsLayers::kAssetPath)) {
        fault = "is missing";
        return std::nullopt;
    }
    const std::optional<nlohmann::json> document = Resources::LoadJson(PhysicsLayers::kAssetPath);
    if (!document) {
        fault = "does not read";
        return std::nullopt;
    }
    const nlohmann::json* layers =
        document->is_object() && document->contains("layers") ? &document->at("layers") : nullptr;
    if (layers == nullptr || !layers->is_array()) {
        fault = fmt::format("has no \"layers\" list: {}", JsonExcerpt(*document));
        return std::nullopt;
    }
    LayerNames names;
    bool any = false;
    for (const nlohmann::json& entry : *layers) {
        if (std::optional<LayerEntry> read = ReadEntry(entry, names)) {
            names[static_cast<size_t>(read->index)] = std::move(read->name);
            any = true;
        }
    }
    // The asset replaces the built-in table rather than adding to it: one usable entry is enough,
    // and built-in names it omits become unknown.
    if (!any) {
        fault = "lists no usable layer";
        return std::nullopt;
    }
    return names;
}

LayerNames ReadNames() {
    std::string fault;
    if (std::optional<LayerNames> names = ReadAssetNames(fault)) return std::move(*names);
    Log::Error(fmt::format("{} {}; the built-in layers are used instead", PhysicsLayers::kAssetPath, fault));
    return BuiltInNames();
}

}  // namespace

int PhysicsLayers::NameToLayer(std::string_view name) {
    State& state = TheState();
    if (!state.names) state.names = ReadNames();
    // Unnamed slots hold empty strings, so an empty name would match the first of them; the check
    // sends it on to -1.
    for (size_t i = 0; i < state.names->size(); ++i)
        if (!name.empty() && (*state.names)[i] == name) return static_cast<int>(i);
    // Asked for on every frame by some callers; once is enough to show the fault.
    if (state.reportedUnknown.emplace(name).second)
        Log::Error(fmt::format("Unknown physics layer '{}'", name));
    return -1;
}

void PhysicsLayers::Reset() {
    State& state = TheState();
    state.names.reset();
    state.reportedUnknown.clear();
}

}  // namespace Engine
