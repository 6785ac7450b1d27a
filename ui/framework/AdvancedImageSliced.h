#pragma once

#include <array>
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/ui/MeshBuilder.h"
#include "ui/framework/AdvancedImage.h"
#include "ui/framework/CutInfo.h"
#include "ui/framework/SlicedCuts.h"

namespace UI::Common {

// The sliced and sliced-filled layouts of the image: a nine-slice grid of four positions and uvs per axis,
// cut along the fill axis for a sliced-filled image, drawn by the pass of its mirror mode. A mirrored
// axis draws its high border from the low border's texture, flipped.
class AdvancedImageSliced {
public:
    using NineSliceAreaType = AdvancedImage::NineSliceAreaType;
    using IndexPair = std::array<int, 2>;

    // One area of a drawing pass: the grid uv indices of its column and row (high-to-low mirrors).
    struct AreaPass {
        NineSliceAreaType area;
        IndexPair columns;
        IndexPair rows;
    };
    using Pass = std::array<AreaPass, 9>;

    // The image has a border (the generator draws the simple layout otherwise).
    static void Generate(const AdvancedImage& image, Engine::UI::MeshBuilder& builder);

    // Full for a sliced image; for a sliced-filled one the fill axis cut by the fill amount from the
    // side opposite the origin. An unknown fill method logs "Unknown sliced fill method: N": no cuts.
    static std::optional<AdvancedImage::CutInfo> CalculateCuts(const AdvancedImage& image,
                                                               const Engine::Rect& rect,
                                                               Engine::Vector4 adjustedBorders,
                                                               Engine::Vector4 padding);

    // The areas in drawing order with their index pairs. None: the grid's own pairs, the centre in
    // the middle; the mirror modes: the centre last.
    static const Pass& PassOf(AdvancedImage::MirrorMode mode);

    // One area from its cut rectangle, its uvs (from the grid's four uv points) trimmed by its kept shares.
    static void AddQuadWithIndices(Engine::UI::MeshBuilder& builder,
                                   const SlicedCuts::AreaPositions& positions,
                                   const std::array<Engine::Vector2, 4>& uv,
                                   const AdvancedImage::CutInfo& cuts, NineSliceAreaType area,
                                   Engine::UI::Color32 color, IndexPair columns, IndexPair rows);
};

}  // namespace UI::Common
