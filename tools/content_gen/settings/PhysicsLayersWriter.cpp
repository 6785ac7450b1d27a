#include "tools/content_gen/settings/PhysicsLayersWriter.h"

#include <utility>

namespace ContentGen {

Engine::Json BuildPhysicsLayers() {
    constexpr std::pair<int, const char*> kLayers[] = {
        {0, "Default"}, {5, "UI"}, {8, "Selectable"}, {9, "Map"}};
    Engine::Json layers = Engine::Json::array();
    for (const auto& [index, name] : kLayers) layers.push_back({{"index", index}, {"name", name}});
    return Engine::Json{{"layers", std::move(layers)}};
}

}  // namespace ContentGen
