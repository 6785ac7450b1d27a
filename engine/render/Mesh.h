#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonConverters.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Bounds.h"

namespace Engine {

// A mesh asset: vertex streams of equal length (normals, tangents and uvs may be empty) and a
// triangle list of indices into them. Loaded with Resources::Load<Mesh>.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // The box around the vertices (zero without any).
    Bounds GetBounds() const;
    // Empty when usable, else what is wrong (a stream of another length, an index out of range, a
    // triangle list not made of threes).
    std::string ContentFault() const;
};

// {"name", "vertices": [{"x", "y", "z"}...], "normals", "tangents" ({"x", "y", "z", "w"}), "uv"
// ({"x", "y"}), "triangles": [i...]}; every member optional.
ENGINE_DECLARE_JSON_CONVERTERS(Mesh)

}  // namespace Engine
