#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/UiVertex.h"

namespace Kelmwick::UI::Widgets {

// A fixed black outline of its graphic: four copies of the mesh moved by (±x, ±y) of the effect
// distance, drawn first, under the original.
class UIOutline : public Engine::Component, public Engine::UI::MeshModifier {
public:
    static constexpr float kMaxEffectDistance = 600.0f;
    static constexpr int kCopies = 4;

    UIOutline() : MeshModifier(*GetGameObject()) {}

    Engine::Vector2 EffectDistance() const { return effectDistance_; }
    // Each axis clamped to ±kMaxEffectDistance; a value (about) equal to the current one changes nothing.
    void SetEffectDistance(Engine::Vector2 distance);
    // The outline's alpha follows each vertex's own.
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(Engine::UI::MeshBuilder& builder) override;

private:
    void MarkGraphic() const;
    // Appends each vertex of [start, end) and puts in its slot a black copy moved by the offset.
    void ApplyShadow(size_t start, size_t end, Engine::Vector2 offset);

    Engine::Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
    // The mesh as a triangle stream; kept between builds, so a steady rebuild allocates nothing.
    std::vector<Engine::UI::UiVertex> stream_;
};

}  // namespace Kelmwick::UI::Widgets
