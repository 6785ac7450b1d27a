/*
 * Keeps properties as unsorted pairs of id and value, searched from the front. Setting overwrites
 * the pair it finds and appends one otherwise, so an id stands at most once in each list; reading
 * adds nothing.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace Engine {

namespace {

// A material holds a handful of properties: a list beats a map.
template <class List>
auto Find(List& properties, int id) {
    // List deduces as const when called from Get, so one search serves both: a read-only iterator
    // there, a writable one in Set.
    return std::find_if(properties.begin(), properties.end(), [id](const auto& p) { return p.first == id; });
}

template <class T>
T Get(const std::vector<std::pair<int, T>>& properties, int id) {
    const auto it = Find(properties, id);
    return it == properties.end() ? T{} : it->second;
}

template <class T>
void Set(std::vector<std::pair<int, T>>& properties, int id, T value) {
    const auto it = Find(properties, id);
    if (it == properties.end())
        properties.emplace_back(id, value);
    else
        it->second = value;
}

}  // namespace

float Material::GetFloat(int propertyId) const {
    return Get(floats_, propertyId);
}

void Material::SetFloat(int propertyId, float value) {
    Set(floats_, propertyId, value);
}

Vector4 Material::GetVector(int propertyId) const {
    return Get(vectors_, propertyId);
}

void Material::SetVector(int propertyId, Vector4 value) {
    Set(vectors_, propertyId, value);
}

}  // namespace Engine
