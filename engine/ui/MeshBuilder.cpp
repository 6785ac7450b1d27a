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

}  // namespace Engine::UI
