#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/UiBehaviour.h"

namespace Engine::UI {

class Canvas;
class UiRect;

// Something drawn on a canvas, tinted by a colour. As a raycast target (the default) it catches
// pointer rays that fall inside its object's rect and that the raycast filters on its object accept.
//
// Its mesh is data: marking the vertices dirty queues the graphic, and the layout phase (after the
// rects settle) rebuilds each queued graphic once: OnPopulateMesh fills the builder, then the mesh
// modifiers on the object reshape it. Layout and material marks are kept and counted alongside.
class Graphic : public UiBehaviour {
public:
    struct RebuildCounts {
        uint64_t vertices = 0;
        uint64_t layout = 0;
        uint64_t material = 0;
    };

    Graphic();
    ~Graphic() override;
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;

    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color color);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The nearest canvas at or above the object, or null.
    Canvas* OwnerCanvas() const;
    // The object's rect, or null when its transform is not a UiRect (an object keeps its transform for
    // life, so it is looked up once).
    UiRect* Rect() const { return rect_; }
    // The rect in local units (zero without a UiRect); headless there is no pixel snapping.
    Engine::Rect PixelAdjustedRect() const;
    // Active, enabled, a raycast target, the point (screen pixels) inside its rect and accepted by the
    // raycast filters.
    bool CatchesRay(Vector2 screenPoint) const;
    // Every enabled raycast filter on the object accepts the point.
    bool PassesRaycastFilters(Vector2 screenPoint) const;
    // The rect's local point under a screen point; false when the rect has no area on screen.
    bool ScreenToLocalPoint(Vector2 screenPoint, Vector2& local) const;

    // The material set on the graphic, else the shared default one.
    virtual std::shared_ptr<Engine::Material> GetMaterial() const;
    virtual void SetMaterial(std::shared_ptr<Engine::Material> material);
    // What the graphic draws with: the material's main texture, else the white texture.
    virtual std::shared_ptr<Texture> MainTexture() const;
    static const std::shared_ptr<Texture>& WhiteTexture();
    static const std::shared_ptr<Engine::Material>& DefaultMaterial();
    // The alpha texture handed to the canvas renderer with the material (null: none).
    const std::shared_ptr<Texture>& RendererAlphaTexture() const { return rendererAlphaTexture_; }

    void SetVerticesDirty();
    void SetLayoutDirty();
    void SetMaterialDirty();
    void SetAllDirty();
    bool VerticesDirty() const { return verticesDirty_; }
    bool LayoutDirty() const { return layoutDirty_; }
    bool MaterialDirty() const { return materialDirty_; }
    // The mesh of the last build.
    const MeshBuilder& BuiltMesh() const { return mesh_; }
    const RebuildCounts& Rebuilds() const { return rebuilds_; }
    // Builds now whatever is marked (the layout phase does it for every queued graphic).
    void Rebuild();

    // The layout phase's pass: rebuilds every queued graphic that is active and enabled, once each.
    static void RebuildDirtyGraphics();
    // The engine reset: forgets the queue (its graphics queue again at their next mark).
    static void DropRebuildQueue();

protected:
    void OnEnable() override;
    void OnRectResized() override;
    // Fills the builder; the default is the rect's quad in the colour.
    virtual void OnPopulateMesh(MeshBuilder& builder);
    // After the material was marked.
    virtual void UpdateMaterial() {}
    void SetRendererAlphaTexture(std::shared_ptr<Texture> texture) {
        rendererAlphaTexture_ = std::move(texture);
    }
    // The material set on the graphic, or null.
    const std::shared_ptr<Engine::Material>& AssignedMaterial() const { return material_; }
    // The rect's quad in the colour, uvs 0..1.
    void AddPlainQuad(MeshBuilder& builder) const;

private:
    void Queue();

    UiRect* rect_ = nullptr;
    MeshBuilder mesh_;
    std::shared_ptr<Engine::Material> material_;
    std::shared_ptr<Texture> rendererAlphaTexture_;
    RebuildCounts rebuilds_;
    Engine::Color color_ = Engine::Color::White();
    size_t queueIndex_ = 0;
    uint32_t kindSlot_ = 0;
    bool raycastTarget_ = true;
    bool queued_ = false;
    bool verticesDirty_ = true;
    bool layoutDirty_ = true;
    bool materialDirty_ = true;
};

}  // namespace Engine::UI
