/*
 * Works out a mesh's bounding box, names the first thing that makes its streams unusable, and
 * converts it to and from JSON. Reading does not call ContentFault, so a mesh just read can still
 * hold streams that do not fit together.
 */
#include "engine/render/Mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/json/JsonObject.h"
#include "engine/math/VectorJson.h"

namespace Engine {

Bounds Mesh::GetBounds() const {
    if (vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box: x values -3 and -1 give -3 to
    // -1, not -3 to 0.
    Vector3 min = vertices.front();
    Vector3 max = vertices.front();
    for (const Vector3& v : vertices) {
        min = {std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z)};
        max = {std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z)};
    }
    return Bounds::FromMinMax(min, max);
}

std::string Mesh::ContentFault() const {
    const size_t count = vertices.size();
    const auto fits = [count](size_t size) { return size == 0 || size == count; };
    if (!fits(normals.size()) || !fits(tangents.size()) || !fits(uv.size()))
        return fmt::format("mesh '{}' has streams of other lengths than its {} vertices", name, count);
    if (triangles.size() % 3 != 0)
        return fmt::format("mesh '{}' has {} triangle indices, not a multiple of 3", name, triangles.size());
    // With 4 vertices the indices 0 to 3 pass; without vertices every index is a fault.
    for (const int index : triangles)
        if (index < 0 || static_cast<size_t>(index) >= count)
            return fmt::format("mesh '{}' has triangle index {} outside its {} vertices", name, index, count);
    return {};
}

namespace {

template <class BasicJson>
void Write(BasicJson& json, const Mesh& mesh) {
    json = BasicJson::object();
    json["name"] = mesh.name;
    json["vertices"] = mesh.vertices;
    json["normals"] = mesh.normals;
    json["tangents"] = mesh.tangents;
    json["uv"] = mesh.uv;
    json["triangles"] = mesh.triangles;
}

template <class BasicJson>
void Read(const BasicJson& json, Mesh& mesh) {
    JsonObject::RequireObject(json);
    // Filling a fresh mesh leaves none of the old contents behind where a member is absent, and an
    // exception on the way leaves the caller's mesh as it was.
    Mesh read;
    JsonObject::Read(json, "name", read.name);
    JsonObject::Read(json, "vertices", read.vertices);
    JsonObject::Read(json, "normals", read.normals);
    JsonObject::Read(json, "tangents", read.tangents);
    JsonObject::Read(json, "uv", read.uv);
    JsonObject::Read(json, "triangles", read.triangles);
    mesh = std::move(read);
}

}  // namespace

ENGINE_DEFINE_JSON_CONVERTERS(Mesh, Write, Read)

}  // namespace Engine
