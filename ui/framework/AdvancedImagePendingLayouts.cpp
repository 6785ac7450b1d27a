// Stand-ins until the sliced layouts, gradients and the mesh source land in their own files: they draw
// nothing and colour every vertex with the graphic's colour. Delete this file when they do.
#include "ui/framework/AdvancedImage.h"

namespace UI::Common {

void AdvancedImage::GenerateSlicedSprite(Engine::UI::MeshBuilder& builder) const {
    builder.Clear();
}

Engine::Color AdvancedImage::GetGradientColorByUV(Engine::Vector2 /*uv*/) const {
    return Color();
}

void AdvancedImage::GenerateSimpleGradient(Engine::UI::MeshBuilder& builder) const {
    builder.Clear();
}

void AdvancedImage::GenerateSimpleGradientSprite(Engine::UI::MeshBuilder& builder,
                                                 bool /*preserveAspect*/) const {
    builder.Clear();
}

void AdvancedImage::GenerateMeshSprite(Engine::UI::MeshBuilder& builder) const {
    builder.Clear();
}

}  // namespace UI::Common
