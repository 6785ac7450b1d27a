/*
 * Collects changed graphics in one shared queue and rebuilds their meshes in the mesh stage of the
 * layout phase. A mark sets a dirty flag and queues the graphic; the pass then walks the queue,
 * builds what is flagged and empties it. Raycast checks are separate from this and read the
 * current rect and filters on each call. The queue holds plain pointers, so the destructor has to
 * blank the slot of a graphic that is still queued.
 */
#include "engine/ui/Graphic.h"

#include <vector>

#include "engine/core/Resettables.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

constexpr size_t kExpectedQueued = 256;

// Graphics marked since the last layout phase; a destroyed one leaves a null slot until the pass ends.
struct RebuildQueue {
    std::vector<Graphic*> graphics;
    RebuildQueue() { graphics.reserve(kExpectedQueued); }
};

// A function-local static is built at its first use, so the queue exists however early a graphic
// asks for it.
RebuildQueue& Pending() {
    static RebuildQueue queue;
    return queue;
}

// Both constants exist only so that their initialisers run during static initialisation. The comma
// expression in the second one turns the call into a value to store.
const bool registeredReset =
    Resettables::Register("Engine.UI.GraphicRebuildQueue", [] { Graphic::DropRebuildQueue(); });
// After the layout controllers and the rects have settled, so that a mesh is built on final sizes.
const bool registeredPhase =
    (FrameLoop::AddLayoutSystem(LayoutStage::Meshes, &Graphic::RebuildDirtyGraphics), true);

// Null for a component that does not implement the interface as well as for a disabled one, so
// callers need a single null check per index.
template <class Interface>
Interface* EnabledPart(const GameObject& object, size_t index) {
    Component* component = object.GetComponentAt(index);
    auto* part = dynamic_cast<Interface*>(component);
    return part != nullptr && component->Enabled() ? part : nullptr;
}

}  // namespace

Graphic::Graphic()
    : rect_(dynamic_cast<UiRect*>(GetTransform())),
      kindSlot_(UiKinds::Add(*GetGameObject(), UiKinds::Graphic)) {}

Graphic::~Graphic() {
    // Blanking the slot instead of erasing it keeps the queueIndex_ of the other graphics right
    // and does not shift entries under a running pass.
    if (queued_) Pending().graphics[queueIndex_] = nullptr;
    UiKinds::Remove(kindSlot_, UiKinds::Graphic);
}

void Graphic::SetColor(Engine::Color color) {
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

Canvas* Graphic::OwnerCanvas() const {
    // The kind table skips the objects without a canvas, so that only a holder's components are cast.
    for (const Transform* t = GetTransform(); t != nullptr; t = t->Parent()) {
        const GameObject& object = *t->GetGameObject();
        if (!UiKinds::Has(object, UiKinds::Canvas)) continue;
        if (Canvas* canvas = object.GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

Engine::Rect Graphic::PixelAdjustedRect() const {
    const UiRect* rect = Rect();
    return rect != nullptr ? rect->Rect() : Engine::Rect{};
}

bool Graphic::CatchesRay(Vector2 screenPoint) const {
    if (!raycastTarget_ || !IsActiveAndEnabled()) return false;
    const UiRect* rect = Rect();
    return rect != nullptr && rect->ScreenRect().Contains(screenPoint) && PassesRaycastFilters(screenPoint);
}

bool Graphic::PassesRaycastFilters(Vector2 screenPoint) const {
    const GameObject& object = *GetGameObject();
    const Camera* camera = nullptr;
    // The canvas is looked up only once a filter needs it, and once per call. The separate flag is
    // needed because null is also a valid camera result.
    bool cameraRead = false;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* filter = EnabledPart<RaycastFilter>(object, i);
        if (filter == nullptr) continue;
        if (!cameraRead) {
            const Canvas* canvas = OwnerCanvas();
            camera = canvas != nullptr ? canvas->WorldCamera() : nullptr;
            cameraRead = true;
        }
        if (!filter->IsRaycastLocationValid(screenPoint, camera)) return false;
    }
    return true;
}

bool Graphic::ScreenToLocalPoint(Vector2 screenPoint, Vector2& local) const {
    const UiRect* rect = Rect();
    return rect != nullptr && rect->ScreenToLocal(screenPoint, local);
}

std::shared_ptr<Engine::Material> Graphic::GetMaterial() const {
    return material_ ? material_ : DefaultMaterial();
}

void Graphic::SetMaterial(std::shared_ptr<Engine::Material> material) {
    if (material == material_) return;
    material_ = std::move(material);
    SetMaterialDirty();
}

std::shared_ptr<Texture> Graphic::MainTexture() const {
    const std::shared_ptr<Engine::Material> material = GetMaterial();
    return material->MainTexture() ? material->MainTexture() : WhiteTexture();
}

const std::shared_ptr<Texture>& Graphic::WhiteTexture() {
    static const std::shared_ptr<Texture> white = [] {
        auto texture = std::make_shared<Texture>();
        texture->name = "white";
        texture->width = 1;
        texture->height = 1;
        texture->isReadable = true;
        texture->alphas = {255};
        return texture;
    }();
    return white;
}

const std::shared_ptr<Engine::Material>& Graphic::DefaultMaterial() {
    static const std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>();
    return material;
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
    Queue();
}

void Graphic::SetLayoutDirty() {
    layoutDirty_ = true;
    Queue();
}

void Graphic::SetMaterialDirty() {
    materialDirty_ = true;
    Queue();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

// However many marks arrive, a graphic holds one slot; queueIndex_ stays valid because slots are
// never removed singly.
void Graphic::Queue() {
    if (queued_) return;
    RebuildQueue& queue = Pending();
    queueIndex_ = queue.graphics.size();
    queue.graphics.push_back(this);
    queued_ = true;
}

// Calling this directly leaves the graphic in the queue; the later pass finds no flags set and
// builds nothing unless it was marked again.
void Graphic::Rebuild() {
    // Marks made while building are taken in by this build: the flags clear afterwards.
    if (layoutDirty_) ++rebuilds_.layout;
    if (verticesDirty_) {
        mesh_.Clear();
        OnPopulateMesh(mesh_);
        // Modifiers run in component order on the same builder, so each one sees the result of
        // those before it.
        const GameObject& object = *GetGameObject();
        if (UiKinds::Has(object, UiKinds::MeshModifier)) {
            for (size_t i = 0; i < object.ComponentCount(); ++i)
                if (auto* modifier = EnabledPart<MeshModifier>(object, i)) modifier->ModifyMesh(mesh_);
        }
        ++rebuilds_.vertices;
    }
    if (materialDirty_) {
        UpdateMaterial();
        ++rebuilds_.material;
    }
    layoutDirty_ = verticesDirty_ = materialDirty_ = false;
}

void Graphic::RebuildDirtyGraphics() {
    // Indexing with a fresh size check matters, since a build may append and so reallocate the
    // vector. A graphic stays queued during its own build, so marking itself there adds no second
    // entry. An inactive one leaves the queue unbuilt with its flags still set.
    std::vector<Graphic*>& graphics = Pending().graphics;
    // Graphics marked by a build join the pass; a destroyed one left null.
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* graphic = graphics[i];
        if (graphic == nullptr) continue;
        if (graphic->IsActiveAndEnabled()) graphic->Rebuild();
        graphic->queued_ = false;
    }
    graphics.clear();
}

// Clearing queued_ is what lets these graphics queue again; left set, it would make Queue return
// early for good.
void Graphic::DropRebuildQueue() {
    for (Graphic* graphic : Pending().graphics)
        if (graphic != nullptr) graphic->queued_ = false;
    Pending().graphics.clear();
}

// The pass drops disabled graphics from the queue, so marks made meanwhile would wait unbuilt
// unless enabling queued the graphic again.
void Graphic::OnEnable() {
    SetAllDirty();
}

void Graphic::OnRectResized() {
    SetVerticesDirty();
}

void Graphic::OnPopulateMesh(MeshBuilder& builder) {
    AddPlainQuad(builder);
}

// The corners run lower left, upper left, upper right, lower right. The fixed triangle indices 0
// to 3 count on an empty builder, which Rebuild provides by clearing the mesh first.
void Graphic::AddPlainQuad(MeshBuilder& builder) const {
    const Engine::Rect r = PixelAdjustedRect();
    const Color32 color = Color32::From(color_);
    builder.AddVertex({r.XMin(), r.YMin(), 0.0f}, color, {0.0f, 0.0f});
    builder.AddVertex({r.XMin(), r.YMax(), 0.0f}, color, {0.0f, 1.0f});
    builder.AddVertex({r.XMax(), r.YMax(), 0.0f}, color, {1.0f, 1.0f});
    builder.AddVertex({r.XMax(), r.YMin(), 0.0f}, color, {1.0f, 0.0f});
    builder.AddTriangle(0, 1, 2);
    builder.AddTriangle(2, 3, 0);
}

}  // namespace Engine::UI
