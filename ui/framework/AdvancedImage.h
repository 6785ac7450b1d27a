#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/curves/ColorGradient.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/EnumMacro.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"

namespace Engine {
struct SpriteAtlas;
}

namespace UI::Common {

struct AdvancedImageRecord;

// The game's image graphic: a sprite in the simple, sliced, tiled, filled and sliced-filled layouts, or
// a mesh asset fitted into the rect; two-colour gradients; a per-axis pixels-per-unit multiplier;
// mirrored nine-slices. Setters compare first and mark the mesh only on a change. As a raycast filter
// it lets rays through pixels below the alpha threshold.
//
// The layouts share the class-wide scratch buffers (grid positions and uvs, the four-point quad), so a
// rebuild allocates nothing; builds must not interleave (main thread only).
class AdvancedImage : public Engine::UI::Graphic, public Engine::UI::RaycastFilter {
public:
    ENGINE_NESTED_ENUM(SourceType, int32_t, (Sprite, 0), (Mesh, 1))
    ENGINE_NESTED_ENUM(Type, int32_t, (Simple, 0), (Sliced, 1), (Tiled, 2), (Filled, 3), (SlicedFilled, 4))
    ENGINE_NESTED_ENUM(FillMethod, int32_t, (Horizontal, 0), (Vertical, 1), (Radial90, 2), (Radial180, 3),
                       (Radial360, 4))
    ENGINE_NESTED_ENUM(SlicedFillMethod, int32_t, (Horizontal, 0), (Vertical, 1))
    ENGINE_NESTED_ENUM(OriginHorizontal, int32_t, (Left, 0), (Right, 1))
    ENGINE_NESTED_ENUM(OriginVertical, int32_t, (Bottom, 0), (Top, 1))
    ENGINE_NESTED_ENUM(Origin90, int32_t, (BottomLeft, 0), (TopLeft, 1), (TopRight, 2), (BottomRight, 3))
    ENGINE_NESTED_ENUM(Origin180, int32_t, (Bottom, 0), (Left, 1), (Top, 2), (Right, 3))
    ENGINE_NESTED_ENUM(Origin360, int32_t, (Bottom, 0), (Right, 1), (Top, 2), (Left, 3))
    ENGINE_NESTED_ENUM(MirrorMode, int32_t, (None, 0), (XAxis, 1), (YAxis, 2), (BothAxes, 3))
    ENGINE_NESTED_ENUM(GradientType, int32_t, (None, 0), (Horizontal, 1), (Vertical, 2),
                       (DiagonalLeftToRight, 3), (DiagonalRightToLeft, 4))
    ENGINE_NESTED_ENUM(NineSliceAreaType, int32_t, (BottomLeftCorner, 0), (LeftEdge, 1), (TopLeftCorner, 2),
                       (BottomEdge, 3), (Center, 4), (TopEdge, 5), (BottomRightCorner, 6), (RightEdge, 7),
                       (TopRightCorner, 8))

    // The cuts of a sliced-filled build (defined with the sliced layouts).
    struct CutInfo;

    static constexpr float kDefaultReferencePixelsPerUnit = 100.0f;
    // Quads beyond this many vertices make the tiled layout grow its tiles.
    static constexpr int kMaxTiledVertices = 65000;

    AdvancedImage();
    ~AdvancedImage() override;

    // Stored fields: the editor's record (after-load repairs run on it).
    void Load(const AdvancedImageRecord& record);

    const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    // The override when set, else the sprite.
    const std::shared_ptr<Engine::Sprite>& OverrideSprite() const { return ActiveSprite(); }
    void SetOverrideSprite(std::shared_ptr<Engine::Sprite> sprite);
    const std::shared_ptr<Engine::Sprite>& ActiveSprite() const {
        return overrideSprite_ ? overrideSprite_ : sprite_;
    }

    const std::shared_ptr<Engine::Mesh>& Mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Engine::Mesh> mesh);
    const std::shared_ptr<Engine::Texture>& MeshTexture() const { return meshTexture_; }
    void SetMeshTexture(std::shared_ptr<Engine::Texture> texture);
    Engine::Vector3 MeshAngles() const { return meshAngles_; }
    void SetMeshAngles(Engine::Vector3 angles);
    bool DiscardBackFaces() const { return discardBackFaces_; }
    void SetDiscardBackFaces(bool discard);

    SourceType GetSourceType() const { return sourceType_; }
    void SetSourceType(SourceType source);
    Type GetType() const { return type_; }
    void SetType(Type type);
    MirrorMode GetMirrorMode() const { return mirrorMode_; }
    void SetMirrorMode(MirrorMode mode);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);
    FillMethod GetFillMethod() const { return fillMethod_; }
    // On a change the origin goes back to 0.
    void SetFillMethod(FillMethod method);
    SlicedFillMethod GetSlicedFillMethod() const { return slicedFillMethod_; }
    // On a change the origin goes back to 0.
    void SetSlicedFillMethod(SlicedFillMethod method);
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1 (not a number reads as 0).
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    // Read through the origin enums that the fill method names.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool CutFromCenterFirst() const { return cutFromCenterFirst_; }
    void SetCutFromCenterFirst(bool first);
    bool UseSpriteMesh() const { return useSpriteMesh_; }
    void SetUseSpriteMesh(bool use);
    GradientType GetGradientType() const { return gradientType_; }
    void SetGradientType(GradientType type);
    const Engine::ColorGradient& Gradient() const { return gradient_; }
    void SetGradient(Engine::ColorGradient gradient);
    Engine::Color FirstColor() const { return firstColor_; }
    void SetFirstColor(Engine::Color color);
    Engine::Color SecondColor() const { return secondColor_; }
    void SetSecondColor(Engine::Color color);
    bool FlipGradient() const { return flipGradient_; }
    void SetFlipGradient(bool flip);
    bool ScaleSpriteSize() const { return scaleSpriteSize_; }
    void SetScaleSpriteSize(bool scale);
    Engine::Vector2 PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    // Each axis at least 0.01; marks the vertices even when unchanged.
    void SetPixelsPerUnitMultiplier(Engine::Vector2 multiplier);

    float AlphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    // Refused (std::logic_error) while the sprite's texture cannot be read back.
    void SetAlphaHitTestMinimumThreshold(float threshold);
    // The older form: 1 − the threshold.
    float EventAlphaThreshold() const { return 1.0f - alphaHitTestMinimumThreshold_; }
    void SetEventAlphaThreshold(float value) { SetAlphaHitTestMinimumThreshold(1.0f - value); }

    // An active sprite with a border of positive length.
    bool HasBorder() const;
    // The active sprite's pixels per unit (100 without one) over the canvas's reference pixels per unit
    // (the last one read without a canvas).
    float PixelsPerUnit() const;
    Engine::Vector2 MultipliedPixelsPerUnit() const;
    // On the image's list of sprites waiting for their atlas.
    bool Tracked() const { return tracked_; }

    // The next rebuild is complete (a sprite change may have skipped layout or material).
    void DisableSpriteOptimizations();
    // With an active sprite: anchors together, size = sprite size ÷ pixels per unit.
    void SetNativeSize();
    // Marks material, vertices and raycast state after an animation wrote stored values.
    void OnDidApplyAnimationProperties();

    std::shared_ptr<Engine::Material> GetMaterial() const override;
    std::shared_ptr<Engine::Texture> MainTexture() const override;
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                const Engine::Camera* eventCamera) const override;

    // Layout-element values.
    float MinWidth() const { return 0.0f; }
    float MinHeight() const { return 0.0f; }
    float PreferredWidth() const;
    float PreferredHeight() const;
    float FlexibleWidth() const { return -1.0f; }
    float FlexibleHeight() const { return -1.0f; }
    int LayoutPriority() const { return 0; }

    // The images waiting for an atlas, for tests.
    static const std::vector<AdvancedImage*>& TrackedTexturelessImages();
    static void ResetClassState();

    // Shared geometry. Drawing dimensions are (xMin, yMin, xMax, yMax) of the sprite's opaque part.
    Engine::Vector4 GetDrawingDimensions(bool preserveAspect) const;
    Engine::Vector4 GetAdjustedBorders(Engine::Vector4 border, const Engine::Rect& adjustedRect) const;
    Engine::Rect PreserveSpriteAspectRatio(Engine::Rect rect, Engine::Vector2 spriteSize) const;
    static void AddQuad(Engine::UI::MeshBuilder& builder, Engine::Vector2 posMin, Engine::Vector2 posMax,
                        Engine::UI::Color32 color, Engine::Vector2 uvMin, Engine::Vector2 uvMax);
    // The quad of the four-point buffers.
    static void AddQuad(Engine::UI::MeshBuilder& builder, const std::array<Engine::Vector3, 4>& xy,
                        const std::array<Engine::Vector3, 4>& uv, Engine::UI::Color32 color);
    static float NormalizedRemap(float min, float max, float p) { return (max - min) * p + min; }
    // Cuts the quad for a radial fill from the corner (0 bottom left, then clockwise); false when nothing
    // is left to draw.
    static bool RadialCut(std::array<Engine::Vector3, 4>& xy, std::array<Engine::Vector3, 4>& uv, float fill,
                          bool invert, int corner);

    // The layouts.
    void GenerateSimpleSprite(Engine::UI::MeshBuilder& builder, bool preserveAspect) const;
    void GenerateSprite(Engine::UI::MeshBuilder& builder, bool preserveAspect) const;
    void GenerateTiledSprite(Engine::UI::MeshBuilder& builder) const;
    void GenerateFilledSprite(Engine::UI::MeshBuilder& builder, bool preserveAspect) const;
    // Sliced and sliced-filled, with cuts and mirroring (defined with the sliced layouts).
    void GenerateSlicedSprite(Engine::UI::MeshBuilder& builder) const;
    // Gradients and the mesh source (defined with them).
    Engine::Color GetGradientColorByUV(Engine::Vector2 uv) const;
    void GenerateSimpleGradient(Engine::UI::MeshBuilder& builder) const;
    void GenerateSimpleGradientSprite(Engine::UI::MeshBuilder& builder, bool preserveAspect) const;
    // One quad over the box (xMin, yMin, xMax, yMax) with the uv box's corners, coloured by the gradient.
    void AddGradientQuad(Engine::UI::MeshBuilder& builder, Engine::Vector4 box, Engine::Vector4 uvBox) const;
    void GenerateMeshSprite(Engine::UI::MeshBuilder& builder) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnCanvasChanged() override;
    void OnPopulateMesh(Engine::UI::MeshBuilder& builder) override;
    void UpdateMaterial() override;

private:
    friend class AdvancedImageSliced;

    void OnCanvasHierarchyChanged();
    // The rect's pivot, or the centre for an object without a rect.
    Engine::Vector2 RectPivot() const;
    // Marks all, but not layout or material when the last sprite change showed them unchanged.
    void MarkAll();
    void ResetAlphaHitThresholdIfUnusable();
    // After load: origin and amount back in range.
    void RepairStoredValues();
    void TrackSprite();
    void UntrackSprite();
    static void OnAtlasRegistered(const Engine::SpriteAtlas& atlas);
    // For sprites with a separate alpha texture, made on first use.
    static const std::shared_ptr<Engine::Material>& AlphaSplitMaterial();
    Engine::Vector2 MapToSpritePixels(Engine::Vector2 local, const Engine::Rect& rect) const;
    Engine::UI::Color32 VertexColor() const;

    // Class-wide scratch buffers: the four-point quad.
    static inline std::array<Engine::Vector3, 4> s_Xy{};
    static inline std::array<Engine::Vector3, 4> s_Uv{};

    std::shared_ptr<Engine::Sprite> sprite_;
    std::shared_ptr<Engine::Mesh> mesh_;
    std::shared_ptr<Engine::Texture> meshTexture_;
    Engine::Vector3 meshAngles_;
    bool discardBackFaces_ = false;
    SourceType sourceType_ = SourceType::Sprite;
    Type type_ = Type::Simple;
    MirrorMode mirrorMode_ = MirrorMode::None;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    SlicedFillMethod slicedFillMethod_ = SlicedFillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool cutFromCenterFirst_ = false;
    bool useSpriteMesh_ = false;
    GradientType gradientType_ = GradientType::None;
    Engine::ColorGradient gradient_;
    Engine::Color firstColor_ = Engine::Color::White();
    Engine::Color secondColor_ = Engine::Color::White();
    bool flipGradient_ = false;
    bool scaleSpriteSize_ = false;
    Engine::Vector2 pixelsPerUnitMultiplier_{1.0f, 1.0f};

    std::shared_ptr<Engine::Sprite> overrideSprite_;
    float alphaHitTestMinimumThreshold_ = 0.0f;
    mutable float cachedReferencePixelsPerUnit_ = kDefaultReferencePixelsPerUnit;
    bool tracked_ = false;
    bool skipLayoutUpdate_ = false;
    bool skipMaterialUpdate_ = false;
};

}  // namespace UI::Common
