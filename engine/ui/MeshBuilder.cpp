#include "engine/ui/MeshBuilder.h"

#include <cmath>

namespace Engine::UI {

namespace {

// Room for a nine-slice (36 vertices, 54 indices) before the first growth.
constexpr size_t kInitialVertices = 36;
constexpr size_t kInitialIndices = 54;

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(Math::Clamp01(channel) * 255.0f));
}

}  // namespace

Color32 Color32::From(Engine::Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

MeshBuilder::MeshBuilder() {
    vertices_.reserve(kInitialVertices);
    indices_.reserve(kInitialIndices);
}

void MeshBuilder::Clear() {
    vertices_.clear();
    indices_.clear();
}

void MeshBuilder::AddVertex(Vector3 position, Color32 color, Vector4 uv0) {
    // Written in place: a vertex assembled on the stack and copied stalls each copy on store forwarding.
    UiVertex& vertex = vertices_.emplace_back();
    vertex.position = position;
    vertex.color = color;
    vertex.uv0 = uv0;
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

}  // namespace Engine::UI
