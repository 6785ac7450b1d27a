#include "engine/render/MaterialProperty.h"

#include <mutex>
#include <string>
#include <vector>

namespace Engine {

int MaterialProperty::Id(std::string_view name) {
    // Statics of other units may resolve ids while the program starts, on any thread.
    static std::mutex mutex;
    static std::vector<std::string> names;
    const std::lock_guard lock(mutex);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    names.emplace_back(name);
    return static_cast<int>(names.size() - 1);
}

}  // namespace Engine
