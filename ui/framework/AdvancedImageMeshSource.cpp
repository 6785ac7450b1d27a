// The image's mesh source: a mesh asset, optionally turned, flattened onto the image's rect.
#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Common {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using Engine::UI::Color32;
using Engine::UI::MeshBuilder;

namespace {

// A flat axis has no extent to spread over the rect: its vertices go to its low edge.
float Fraction(float value, float size) {
    return size != 0.0f ? value / size : 0.0f;
}

bool IsTurned(Vector3 angles) {
    return !(Engine::Math::Approximately(angles.x, 0.0f) && Engine::Math::Approximately(angles.y, 0.0f) &&
             Engine::Math::Approximately(angles.z, 0.0f));
}

}  // namespace

void AdvancedImage::GenerateMeshSprite(MeshBuilder& builder) const {
    const Engine::Mesh& mesh = *mesh_;
    const Engine::Bounds bounds = mesh.GetBounds();
    const Vector3 min = bounds.Min();
    const Vector2 size{bounds.size.x, bounds.size.y};
    const Engine::Rect r = PixelAdjustedRect();
    const Vector2 pivot = RectPivot();
    const Vector2 offset{(Fraction(min.x, size.x) + pivot.x) * r.width,
                         (Fraction(min.y, size.y) + pivot.y) * r.height};
    const bool turned = IsTurned(meshAngles_);
    const Engine::Quaternion rotation =
        turned ? Engine::Quaternion::Euler(meshAngles_) : Engine::Quaternion::Identity();
    const Color32 color = VertexColor();
    const Color32 hidden = Color32::From(Engine::Color::Clear());

    builder.Clear();
    // The asset's streams are read, never written: a turn applies to each vertex as it is added.
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Engine::UI::UiVertex vertex;
        Vector3 position = mesh.vertices[i];
        if (i < mesh.normals.size()) vertex.normal = mesh.normals[i];
        if (i < mesh.tangents.size()) vertex.tangent = mesh.tangents[i];
        if (turned) {
            position = rotation * position;
            vertex.normal = rotation * vertex.normal;
            const Vector3 tangent = rotation * Vector3{vertex.tangent.x, vertex.tangent.y, vertex.tangent.z};
            vertex.tangent = {tangent.x, tangent.y, tangent.z, vertex.tangent.w};
        }
        vertex.color = discardBackFaces_ && vertex.normal.z > 0.0f ? hidden : color;
        vertex.position = {Fraction(position.x, size.x) * r.width - offset.x,
                           Fraction(position.y, size.y) * r.height - offset.y, 0.0f};
        const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2{};
        vertex.uv0 = {uv.x, uv.y, 0.0f, 0.0f};
        builder.AddVertex(vertex);
    }
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        builder.AddTriangle(mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]);
}

}  // namespace UI::Common
