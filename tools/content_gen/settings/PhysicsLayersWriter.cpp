/*
 * Turns the engine's built-in layer table into a JSON object whose "layers" array holds an index
 * and name entry per layer, in table order.
 */
#include "tools/content_gen/settings/PhysicsLayersWriter.h"

#include <string>
#include <utility>

#include "engine/physics/PhysicsLayers.h"

namespace ContentGen {

Engine::Json BuildPhysicsLayers() {
    Engine::Json layers = Engine::Json::array();
    for (const auto& [index, name] : Engine::PhysicsLayers::kBuiltInLayers)
        layers.push_back({{"index", index}, {"name", std::string(name)}});
    return Engine::Json{{"layers", std::move(layers)}};
}

}  // namespace ContentGen
