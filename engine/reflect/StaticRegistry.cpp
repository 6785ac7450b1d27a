/*
 * Owns all class descriptors and finds them by full name or type. Creating one stores it, lets the
 * class attach its marks, then registers its reset with Resettables.
 */
#include "engine/reflect/StaticRegistry.h"

#include <algorithm>
#include <memory>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {
// A function-local static, so it exists when the first field's initialiser asks for a descriptor.
// The unique_ptr keeps each descriptor's address fixed as the vector grows.
std::vector<std::unique_ptr<StaticClassInfo>>& Descriptors() {
    static std::vector<std::unique_ptr<StaticClassInfo>> descriptors;
    return descriptors;
}
}  // namespace

StaticClassInfo& StaticRegistry::Create(std::type_index type, std::string fullName,
                                        void (*describe)(StaticClassInfo&)) {
    // A duplicate is logged but still added; lookup by name keeps returning the first.
    if (Find(fullName)) Log::Error("Static class registered twice: " + fullName);
    auto& descriptors = Descriptors();
    descriptors.push_back(std::make_unique<StaticClassInfo>(type, std::move(fullName)));
    StaticClassInfo& info = *descriptors.back();
    if (describe) describe(info);
    Resettables::Register(info.FullName(), [&info] { info.ResetToDefaults(); });
    return info;
}

std::vector<StaticClassInfo*> StaticRegistry::Classes() {
    std::vector<StaticClassInfo*> result;
    for (const auto& d : Descriptors()) result.push_back(d.get());
    // Registration order depends on static initialisation across source files, so sorting by full
    // name gives callers a steady order.
    std::stable_sort(result.begin(), result.end(), [](const StaticClassInfo* a, const StaticClassInfo* b) {
        return a->FullName() < b->FullName();
    });
    return result;
}

StaticClassInfo* StaticRegistry::Find(std::string_view fullName) {
    for (const auto& d : Descriptors())
        if (d->FullName() == fullName) return d.get();
    return nullptr;
}

StaticClassInfo* StaticRegistry::Find(std::type_index type) {
    for (const auto& d : Descriptors())
        if (d->Type() == type) return d.get();
    return nullptr;
}

}  // namespace Engine
