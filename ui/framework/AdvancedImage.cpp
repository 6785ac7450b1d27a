/*
 * Implements a UI graphic that draws either a sprite or a mesh, with several fill, tiling and
 * gradient styles. Setters store a value and mark as dirty only what it affects; OnPopulateMesh
 * later chooses a generator from the source type, the sprite, the image type and the gradient. A
 * sprite may arrive before its texture: an enabled image in that state joins a class-wide list,
 * and when a registered atlas can bind the sprite, the image is redrawn and leaves the list. That
 * list holds raw pointers, so disabling or destroying an image must take it off.
 */
#include "ui/framework/AdvancedImage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Resettables.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/HierarchyChanges.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlases.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/AdvancedImageRecord.h"

namespace UI::Common {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using Engine::UI::Color32;
using Engine::UI::MeshBuilder;

namespace {

constexpr float kMinPixelsPerUnitMultiplier = 0.01f;

// State shared by all images. The list does not own its entries.
struct ClassState {
    std::vector<AdvancedImage*> trackedTexturelessImages;
    bool initialized = false;  // listening for atlases
};

// A function-local static is built on first use, so the state does not depend on the order in
// which source files initialize their globals.
ClassState& State() {
    static ClassState state;
    return state;
}

const bool registeredReset =
    Engine::Resettables::Register("UI.Common.AdvancedImage", [] { AdvancedImage::ResetClassState(); });

// Reading single pixels needs a texture that is readable and not crunch-compressed; a missing
// sprite or texture counts as unusable.
bool CanServeAlphaHitTest(const Engine::Sprite* sprite) {
    return sprite != nullptr && sprite->texture != nullptr && !sprite->texture->crunched &&
           sprite->texture->isReadable;
}

// Returns true only on a real change, which lets setters skip needless rebuilds. Shared pointers
// compare by address, and a NaN float never equals itself, so it would count as a change each
// time.
template <class T>
bool Assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

AdvancedImage::AdvancedImage() = default;

AdvancedImage::~AdvancedImage() {
    UntrackSprite();
}

// Writes the fields directly instead of through the setters, so everything is marked once at the
// end. The repair has to follow the assignments because it judges the fill origin by the fill
// method, and tracking comes last because it looks at the new sprite.
void AdvancedImage::Load(const AdvancedImageRecord& record) {
    // An empty name means no asset is assigned, so no load is attempted.
    sprite_ = record.sprite.empty() ? nullptr : Engine::Resources::LoadSprite(record.sprite);
    mesh_ = record.mesh.empty() ? nullptr : Engine::Resources::Load<Engine::Mesh>(record.mesh);
    meshTexture_ =
        record.meshTexture.empty() ? nullptr : Engine::Resources::Load<Engine::Texture>(record.meshTexture);
    meshAngles_ = record.meshAngles;
    discardBackFaces_ = record.discardBackFaces;
    sourceType_ = static_cast<SourceType>(record.sourceType);
    type_ = static_cast<Type>(record.type);
    mirrorMode_ = static_cast<MirrorMode>(record.mirrorMode);
    preserveAspect_ = record.preserveAspect;
    fillCenter_ = record.fillCenter;
    fillMethod_ = static_cast<FillMethod>(record.fillMethod);
    slicedFillMethod_ = static_cast<SlicedFillMethod>(record.slicedFillMethod);
    fillAmount_ = record.fillAmount;
    fillClockwise_ = record.fillClockwise;
    fillOrigin_ = record.fillOrigin;
    cutFromCenterFirst_ = record.cutFromCenterFirst;
    useSpriteMesh_ = record.useSpriteMesh;
    gradientType_ = static_cast<GradientType>(record.gradientType);
    gradient_ = record.gradient;
    firstColor_ = record.firstColor;
    secondColor_ = record.secondColor;
    flipGradient_ = record.flipGradient;
    scaleSpriteSize_ = record.scaleSpriteSize;
    pixelsPerUnitMultiplier_ = record.pixelsPerUnitMultiplier;
    RepairStoredValues();
    SetAllDirty();
    TrackSprite();
}

// Horizontal and Vertical have two origins, 0 and 1; the other methods have four, 0 to 3. A stored
// origin of 2 therefore falls back to 0 for Horizontal but is kept for a method that is not
// linear.
void AdvancedImage::RepairStoredValues() {
    const bool linear = fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical;
    if (fillOrigin_ < 0 || (linear && fillOrigin_ > 1) || (!linear && fillOrigin_ > 3)) fillOrigin_ = 0;
    // NaN is handled separately because clamp would let it through: both of its comparisons are
    // false.
    fillAmount_ = std::isnan(fillAmount_) ? 0.0f : std::clamp(fillAmount_, 0.0f, 1.0f);
}

// Works out, before the old sprite is replaced, whether layout and material can stay as they are.
// Swapping one 64x64 icon for another of the same size on the same texture rebuilds only the
// vertices. A null sprite counts as size zero with no texture, so clearing a sprite normally marks
// layout and material too.
void AdvancedImage::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (sprite_ != nullptr) {
        if (sprite_ == sprite) return;
        skipLayoutUpdate_ = sprite_->Size() == (sprite ? sprite->Size() : Vector2{});
        skipMaterialUpdate_ = sprite_->texture == (sprite ? sprite->texture : nullptr);
    } else {
        if (sprite == nullptr) return;
        skipLayoutUpdate_ = sprite->Size() == Vector2{};
        skipMaterialUpdate_ = sprite->texture == nullptr;
    }
    sprite_ = std::move(sprite);
    // Needs the new sprite in place, as it tests the stored one.
    ResetAlphaHitThresholdIfUnusable();
    MarkAll();
    TrackSprite();
}

// A threshold of 0 or less needs no pixel access, so it is left alone whatever the sprite.
void AdvancedImage::ResetAlphaHitThresholdIfUnusable() {
    if (alphaHitTestMinimumThreshold_ <= 0.0f || CanServeAlphaHitTest(sprite_.get())) return;
    Engine::Log::Warning(
        "Sprite was changed for one not readable or with Crunch Compression. Resetting the AlphaHitThreshold "
        "to 0.");
    alphaHitTestMinimumThreshold_ = 0.0f;
}

// Sets no skip flags, so a changed override marks layout, vertices and material.
void AdvancedImage::SetOverrideSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (!Assign(overrideSprite_, sprite)) return;
    MarkAll();
    TrackSprite();
}

// A new mesh or mesh texture marks everything, while the shape and colour settings below touch
// only the vertices.
void AdvancedImage::SetMesh(std::shared_ptr<Engine::Mesh> mesh) {
    if (Assign(mesh_, mesh)) SetAllDirty();
}

void AdvancedImage::SetMeshTexture(std::shared_ptr<Engine::Texture> texture) {
    if (Assign(meshTexture_, texture)) SetAllDirty();
}

void AdvancedImage::SetMeshAngles(Vector3 angles) {
    if (Assign(meshAngles_, angles)) SetVerticesDirty();
}
void AdvancedImage::SetDiscardBackFaces(bool discard) {
    if (Assign(discardBackFaces_, discard)) SetVerticesDirty();
}
void AdvancedImage::SetSourceType(SourceType source) {
    if (Assign(sourceType_, source)) SetVerticesDirty();
}
void AdvancedImage::SetType(Type type) {
    if (Assign(type_, type)) SetVerticesDirty();
}
void AdvancedImage::SetMirrorMode(MirrorMode mode) {
    if (Assign(mirrorMode_, mode)) SetVerticesDirty();
}
void AdvancedImage::SetPreserveAspect(bool preserve) {
    if (Assign(preserveAspect_, preserve)) SetVerticesDirty();
}
void AdvancedImage::SetFillCenter(bool fill) {
    if (Assign(fillCenter_, fill)) SetVerticesDirty();
}
// The meaning and range of the origin depend on the method, so a change starts again at 0: origin
// 3 of a four-origin method does not exist for Horizontal. Setting the same method again keeps the
// origin.
void AdvancedImage::SetFillMethod(FillMethod method) {
    if (!Assign(fillMethod_, method)) return;
    SetVerticesDirty();
    fillOrigin_ = 0;
}
void AdvancedImage::SetSlicedFillMethod(SlicedFillMethod method) {
    if (!Assign(slicedFillMethod_, method)) return;
    SetVerticesDirty();
    fillOrigin_ = 0;
}
// The value is cleaned before the comparison, so going from 1 to 1.5 changes nothing and causes no
// rebuild.
void AdvancedImage::SetFillAmount(float amount) {
    if (Assign(fillAmount_, std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f))) SetVerticesDirty();
}
void AdvancedImage::SetFillClockwise(bool clockwise) {
    if (Assign(fillClockwise_, clockwise)) SetVerticesDirty();
}
void AdvancedImage::SetFillOrigin(int origin) {
    if (Assign(fillOrigin_, origin)) SetVerticesDirty();
}
void AdvancedImage::SetCutFromCenterFirst(bool first) {
    if (Assign(cutFromCenterFirst_, first)) SetVerticesDirty();
}
void AdvancedImage::SetUseSpriteMesh(bool use) {
    if (Assign(useSpriteMesh_, use)) SetVerticesDirty();
}
void AdvancedImage::SetGradientType(GradientType type) {
    if (Assign(gradientType_, type)) SetVerticesDirty();
}
void AdvancedImage::SetGradient(Engine::ColorGradient gradient) {
    if (Assign(gradient_, gradient)) SetVerticesDirty();
}
void AdvancedImage::SetFirstColor(Engine::Color color) {
    if (Assign(firstColor_, color)) SetVerticesDirty();
}
void AdvancedImage::SetSecondColor(Engine::Color color) {
    if (Assign(secondColor_, color)) SetVerticesDirty();
}
void AdvancedImage::SetFlipGradient(bool flip) {
    if (Assign(flipGradient_, flip)) SetVerticesDirty();
}
void AdvancedImage::SetScaleSpriteSize(bool scale) {
    if (Assign(scaleSpriteSize_, scale)) SetVerticesDirty();
}

// Each axis has a floor of 0.01, so {0, 2} is stored as {0.01, 2}. NaN also ends up at the floor,
// because max keeps its first argument when the comparison fails. The vertices are marked even if
// the value stays the same.
void AdvancedImage::SetPixelsPerUnitMultiplier(Vector2 multiplier) {
    pixelsPerUnitMultiplier_ = {std::max(kMinPixelsPerUnitMultiplier, multiplier.x),
                                std::max(kMinPixelsPerUnitMultiplier, multiplier.y)};
    SetVerticesDirty();
}

// Throws, leaving the threshold as it was, when the active sprite's texture is crunched or
// unreadable. With no sprite or no texture yet the value is accepted; SetSprite checks it again
// later.
void AdvancedImage::SetAlphaHitTestMinimumThreshold(float threshold) {
    const Engine::Sprite* sprite = ActiveSprite().get();
    if (sprite != nullptr && sprite->texture != nullptr &&
        (sprite->texture->crunched || !sprite->texture->isReadable))
        throw std::logic_error(
            "alphaHitTestMinimumThreshold should not be modified on a texture not readeable or not using "
            "Crunch "
            "Compression.");
    alphaHitTestMinimumThreshold_ = threshold;
}

// Sums the squares of the four sides, so one non-zero side is enough.
bool AdvancedImage::HasBorder() const {
    const Engine::Sprite* sprite = ActiveSprite().get();
    if (sprite == nullptr) return false;
    const Vector4 b = sprite->border;
    return b.x * b.x + b.y * b.y + b.z * b.z + b.w * b.w > 0.0f;
}

// Gives sprite pixels per canvas unit: a sprite of 200 on a canvas of 100 yields 2, so 64 pixels
// take up 32 units. Without a canvas the last cached reference value is used, which is why this
// const method also refreshes the cache.
float AdvancedImage::PixelsPerUnit() const {
    const Engine::Sprite* sprite = ActiveSprite().get();
    const float spritePixelsPerUnit =
        sprite != nullptr ? sprite->pixelsPerUnit : kDefaultReferencePixelsPerUnit;
    if (const Engine::UI::Canvas* canvas = OwnerCanvas())
        cachedReferencePixelsPerUnit_ = canvas->ReferencePixelsPerUnit();
    return spritePixelsPerUnit / cachedReferencePixelsPerUnit_;
}

Vector2 AdvancedImage::MultipliedPixelsPerUnit() const {
    const float perUnit = PixelsPerUnit();
    return {perUnit * pixelsPerUnitMultiplier_.x, perUnit * pixelsPerUnitMultiplier_.y};
}

void AdvancedImage::DisableSpriteOptimizations() {
    skipLayoutUpdate_ = false;
    skipMaterialUpdate_ = false;
}

// Vertices are marked every time; layout and material are left out only if SetSprite flagged them
// as unchanged. Each flag is used up here, so it cannot suppress a later, unrelated update.
void AdvancedImage::MarkAll() {
    if (skipLayoutUpdate_)
        skipLayoutUpdate_ = false;
    else
        SetLayoutDirty();
    SetVerticesDirty();
    if (skipMaterialUpdate_)
        skipMaterialUpdate_ = false;
    else
        SetMaterialDirty();
}

void AdvancedImage::SetNativeSize() {
    const Engine::Sprite* sprite = ActiveSprite().get();
    Engine::UI::UiRect* rect = Rect();
    if (sprite == nullptr || rect == nullptr) return;
    const float perUnit = PixelsPerUnit();
    // The anchors are brought together first so that the size delta stands for the size itself,
    // not for a difference from a stretched area. At 2 pixels per unit a 128-pixel sprite becomes
    // 64 wide.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite->Size() / perUnit);
    SetAllDirty();
}

// There is no old value to compare with here, so material and vertices are marked unconditionally.
void AdvancedImage::OnDidApplyAnimationProperties() {
    SetMaterialDirty();
    SetVerticesDirty();
    Engine::HierarchyChanges::Note();
}

// Sliced and tiled images can shrink to the sprite's minimum size, so that is what they ask for;
// the other types ask for the full size. PreferredHeight follows the same rule.
float AdvancedImage::PreferredWidth() const {
    const Engine::Sprite* sprite = ActiveSprite().get();
    if (sprite == nullptr) return 0.0f;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return sprite->MinSize().x / PixelsPerUnit();
    return sprite->Size().x / PixelsPerUnit();
}

float AdvancedImage::PreferredHeight() const {
    const Engine::Sprite* sprite = ActiveSprite().get();
    if (sprite == nullptr) return 0.0f;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return sprite->MinSize().y / PixelsPerUnit();
    return sprite->Size().y / PixelsPerUnit();
}

// One material serves every image with a separate alpha texture, so changing it affects them all.
const std::shared_ptr<Engine::Material>& AdvancedImage::AlphaSplitMaterial() {
    static const std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>();
    return material;
}

// An assigned material wins over both automatic choices, even when the texture keeps its alpha
// separately.
std::shared_ptr<Engine::Material> AdvancedImage::GetMaterial() const {
    if (AssignedMaterial()) return AssignedMaterial();
    const Engine::Sprite* sprite = ActiveSprite().get();
    if (sprite != nullptr && sprite->texture != nullptr && sprite->texture->alphaTexture != nullptr)
        return AlphaSplitMaterial();
    return DefaultMaterial();
}

// The mesh texture counts only for a mesh source and the sprite's only for a sprite source; if the
// matching one is missing, the base class decides.
std::shared_ptr<Engine::Texture> AdvancedImage::MainTexture() const {
    if (sourceType_ == SourceType::Mesh && meshTexture_) return meshTexture_;
    if (sourceType_ == SourceType::Sprite && ActiveSprite() && ActiveSprite()->texture)
        return ActiveSprite()->texture;
    return Graphic::MainTexture();
}

void AdvancedImage::UpdateMaterial() {
    const Engine::Sprite* sprite = ActiveSprite().get();
    if (sprite == nullptr)
        SetRendererAlphaTexture(nullptr);
    else if (sprite->texture != nullptr && sprite->texture->alphaTexture != nullptr)
        SetRendererAlphaTexture(sprite->texture->alphaTexture);
}

void AdvancedImage::OnEnable() {
    Graphic::OnEnable();
    TrackSprite();
}

void AdvancedImage::OnDisable() {
    Graphic::OnDisable();
    UntrackSprite();
}

void AdvancedImage::OnParentChanged() {
    Graphic::OnParentChanged();
    OnCanvasHierarchyChanged();
}

void AdvancedImage::OnCanvasChanged() {
    Graphic::OnCanvasChanged();
    OnCanvasHierarchyChanged();
}

// Reached from both parent and canvas changes. Losing the canvas restores the default reference
// value, so PixelsPerUnit does not go on using that of the old canvas.
void AdvancedImage::OnCanvasHierarchyChanged() {
    const Engine::UI::Canvas* canvas = OwnerCanvas();
    if (canvas == nullptr) {
        cachedReferencePixelsPerUnit_ = kDefaultReferencePixelsPerUnit;
        return;
    }
    if (canvas->ReferencePixelsPerUnit() == cachedReferencePixelsPerUnit_) return;
    cachedReferencePixelsPerUnit_ = canvas->ReferencePixelsPerUnit();
    // Sliced and tiled images are redrawn and laid out again because their borders and tiles scale
    // with the reference value; other types are not marked here.
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

// Only an enabled image whose active sprite lacks a texture is added, and the search keeps it from
// being listed twice. The first image to wait also subscribes the class to atlas registrations,
// once for all images.
void AdvancedImage::TrackSprite() {
    const Engine::Sprite* sprite = ActiveSprite().get();
    if (sprite == nullptr || sprite->texture != nullptr || !IsActiveAndEnabled()) return;
    ClassState& state = State();
    if (std::find(state.trackedTexturelessImages.begin(), state.trackedTexturelessImages.end(), this) ==
        state.trackedTexturelessImages.end())
        state.trackedTexturelessImages.push_back(this);
    tracked_ = true;
    if (!state.initialized) {
        Engine::SpriteAtlases::AtlasRegistered().Add(&AdvancedImage::OnAtlasRegistered);
        state.initialized = true;
    }
}

// The flag spares images that never waited a search of the list. An atlas may already have taken
// the image off, in which case erase finds nothing and does no harm.
void AdvancedImage::UntrackSprite() {
    if (!tracked_) return;
    std::erase(State().trackedTexturelessImages, this);
}

void AdvancedImage::OnAtlasRegistered(const Engine::SpriteAtlas& atlas) {
    std::vector<AdvancedImage*>& images = State().trackedTexturelessImages;
    // Runs backwards so that erasing an entry shifts only those already visited: with three
    // images, removing index 1 moves the last one, and index 0 comes next. Images whose sprite the
    // atlas cannot bind keep waiting.
    for (size_t i = images.size(); i-- > 0;) {
        AdvancedImage* image = images[i];
        const std::shared_ptr<Engine::Sprite>& sprite = image->ActiveSprite();
        if (sprite == nullptr || !atlas.Bind(*sprite)) continue;
        image->SetAllDirty();
        images.erase(images.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

const std::vector<AdvancedImage*>& AdvancedImage::TrackedTexturelessImages() {
    return State().trackedTexturelessImages;
}

// Unsubscribes only if the class had subscribed, and clears the flag so that the next waiting
// image subscribes again.
void AdvancedImage::ResetClassState() {
    ClassState& state = State();
    state.trackedTexturelessImages.clear();
    if (state.initialized) Engine::SpriteAtlases::AtlasRegistered().Remove(&AdvancedImage::OnAtlasRegistered);
    state.initialized = false;
}

// The source type decides first, so a mesh source never falls back to the sprite: without a mesh
// it draws a plain quad. Without a sprite, the image type is ignored and only the gradient
// matters.
void AdvancedImage::OnPopulateMesh(MeshBuilder& builder) {
    if (sourceType_ == SourceType::Mesh) {
        if (mesh_)
            GenerateMeshSprite(builder);
        else
            AddPlainQuad(builder);
        return;
    }
    if (ActiveSprite() == nullptr) {
        if (gradientType_ != GradientType::None)
            GenerateSimpleGradient(builder);
        else
            AddPlainQuad(builder);
        return;
    }
    switch (type_) {
        case Type::Simple:
            // The sprite's own mesh takes precedence over a gradient, so with both set the
            // gradient generator is not used.
            if (useSpriteMesh_)
                GenerateSprite(builder, preserveAspect_);
            else if (gradientType_ != GradientType::None)
                GenerateSimpleGradientSprite(builder, preserveAspect_);
            else
                GenerateSimpleSprite(builder, preserveAspect_);
            break;
        // Both sliced types share one generator, which is not passed the aspect setting, unlike
        // the simple and filled ones.
        case Type::Sliced:
        case Type::SlicedFilled:
            GenerateSlicedSprite(builder);
            break;
        case Type::Tiled:
            GenerateTiledSprite(builder);
            break;
        case Type::Filled:
            GenerateFilledSprite(builder, preserveAspect_);
            break;
    }
}

Color32 AdvancedImage::VertexColor() const {
    return Color32::From(Color());
}

}  // namespace UI::Common
