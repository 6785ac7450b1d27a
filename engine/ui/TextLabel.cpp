/*
 * Builds the label's quads in one pass over the UTF-8 text: a pen starts at the rect's left edge
 * and moves one fixed advance per code point, without wrapping or clipping.
 */
#include "engine/ui/TextLabel.h"

#include "engine/text/Text.h"
#include "engine/text/Utf.h"

namespace Engine::UI {

void TextLabel::OnPopulateMesh(MeshBuilder& builder) {
    const Engine::Rect r = PixelAdjustedRect();
    const float size = FontSize();
    const float advance = size * kAdvancePerSize;
    // Half the spare height goes below the text: height 20 and size 10 give 5. A size above the
    // height makes this negative, so the text overhangs both edges.
    const float baseline = r.YMin() + (r.height - size) * 0.5f;
    const Color32 color = Color32::From(Color());
    const std::string& text = Text();
    float x = r.XMin();
    for (size_t offset = 0; offset < text.size();) {
        const Engine::Text::DecodedCodePoint character = Engine::Text::DecodeUtf8(text, offset);
        offset += character.length;
        if (!Engine::Text::IsWhiteSpace(character.value)) {
            // Taken before the four vertices are added, since both triangles count from it.
            const int start = static_cast<int>(builder.VertexCount());
            builder.AddVertex({x, baseline, 0.0f}, color, {0.0f, 0.0f});
            builder.AddVertex({x, baseline + size, 0.0f}, color, {0.0f, 1.0f});
            builder.AddVertex({x + advance, baseline + size, 0.0f}, color, {1.0f, 1.0f});
            builder.AddVertex({x + advance, baseline, 0.0f}, color, {1.0f, 0.0f});
            builder.AddTriangle(start, start + 1, start + 2);
            builder.AddTriangle(start + 2, start + 3, start);
        }
        x += advance;
    }
}

}  // namespace Engine::UI
