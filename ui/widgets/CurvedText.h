#pragma once

#include <string>

#include "engine/curves/AnimationCurve.h"
#include "engine/objects/Component.h"
#include "engine/ui/MeshModifier.h"

namespace Engine::UI {
class TextLabel;
}

namespace UI::Widgets {

// Bends the text label on its object along a curve: after each rebuild of the label's quads, every
// character is raised by the curve's height at its place across the rect (less the scale, so a curve
// at 0 lowers the line by it) and turned along the curve's slope there.
class CurvedText : public Engine::Component, public Engine::UI::MeshModifier {
public:
    CurvedText();

    // Height over the normalised width; clamped before its first key and after its last.
    const Engine::AnimationCurve& VertexCurve() const { return vertexCurve_; }
    void SetVertexCurve(Engine::AnimationCurve curve);
    float CurveScale() const { return curveScale_; }
    void SetCurveScale(float scale);

    // Writes the label's text, upper-cased in the current language when its font style asks.
    void SetText(const std::string& text);

    void ModifyMesh(Engine::UI::MeshBuilder& builder) override;

protected:
    // The label's quads are bent only while this is enabled.
    void OnEnable() override { MarkLabel(); }
    void OnDisable() override { MarkLabel(); }

private:
    Engine::UI::TextLabel* Label() const;
    void MarkLabel() const;

    Engine::AnimationCurve vertexCurve_;
    float curveScale_ = 1.0f;
};

}  // namespace UI::Widgets
