#pragma once

#include <string_view>

namespace Engine {

// Material property names as small numbers, resolved once and compared cheaply.
class MaterialProperty {
public:
    // The same name always gives the same id for the life of the process (ids are not reset, so
    // statics may keep them); different names give different ids.
    static int Id(std::string_view name);
};

}  // namespace Engine
