#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextProperties.h"

namespace Engine::UI {

// A line of interface text. Its colour and alpha are the Graphic's. Its mesh is one quad per visible
// character in text order (bottom left, top left, top right, bottom right; the bottom on the
// baseline): from the rect's left edge, each character advances 0.6 × the font size and is the font
// size high, the line centred on the rect's height. Blanks advance without a quad.
class TextLabel : public Graphic, public TextProperties {
public:
    static constexpr float kAdvancePerSize = 0.6f;

protected:
    void OnPopulateMesh(MeshBuilder& builder) override;
    void OnTextChanged() override { SetVerticesDirty(); }
};

}  // namespace Engine::UI
