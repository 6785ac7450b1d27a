/*
 * Looks up a platform's entry by exact, case-sensitive name, giving the first match or null.
 */
#include "engine/services/ProgressionServiceResource.h"

#include <algorithm>
#include <utility>

namespace Engine {

const ProgressionServiceResource::Platform* ProgressionServiceResource::Find(std::string_view name) const {
    const auto it = std::find_if(platforms.begin(), platforms.end(),
                                 [name](const Platform& p) { return p.name == name; });
    return it == platforms.end() ? nullptr : &*it;
}

ProgressionServiceResource::Platform* ProgressionServiceResource::Find(std::string_view name) {
    // std::as_const selects the const overload; without it this function would call itself without
    // end. The pointer is invalid once platforms is reallocated or replaced.
    return const_cast<Platform*>(std::as_const(*this).Find(name));
}

}  // namespace Engine
