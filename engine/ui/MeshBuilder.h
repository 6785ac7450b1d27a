#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/UiVertex.h"

namespace Engine::UI {

// The vertices and triangle indices a graphic's mesh step fills. Clear keeps the storage, so a
// rebuild of no more vertices than before allocates nothing.
class MeshBuilder {
public:
    MeshBuilder();

    void Clear();
    size_t VertexCount() const { return vertices_.size(); }
    size_t IndexCount() const { return indices_.size(); }
    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    UiVertex& VertexAt(size_t index) { return vertices_[index]; }

    // The appends are inline: a mesh step makes dozens of them per build.
    void AddVertex(const UiVertex& vertex) { vertices_.push_back(vertex); }
    // A vertex with the other members at their defaults.
    void AddVertex(Vector3 position, Color32 color, Vector4 uv0) {
        // Written in place: a vertex assembled on the stack and copied stalls each copy on store forwarding.
        UiVertex& vertex = vertices_.emplace_back();
        vertex.position = position;
        vertex.color = color;
        vertex.uv0 = uv0;
    }
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }

private:
    std::vector<UiVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine::UI
