/*
 * Keeps one list of canvases and answers two kinds of question about a canvas: where it sorts
 * among the others, and how points map between screen, canvas units and world. A canvas enters the
 * list on construction and leaves it on destruction, whatever its enabled state. Sorting and root
 * queries walk up the parents afresh on each call, so no cached order can go stale. The point
 * conversions stretch the screen over CanvasRect, except that a world camera, when set, takes over
 * the steps to and from world points.
 */
#include "engine/ui/Canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiPointerRouter.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

struct Registry {
    std::vector<Canvas*> canvases;  // every live canvas, in creation order
    uint64_t lastSequence = 0;
};

// The canvases belong to live objects and leave the list as they are destroyed: nothing to reset.
Registry& Canvases() {
    static Registry registry;
    return registry;
}

// The lower bound of 1 keeps the conversions below from dividing by zero when the platform reports
// an empty screen.
Vector2 ScreenSize() {
    return {static_cast<float>(std::max(1, Platform::ScreenWidth())),
            static_cast<float>(std::max(1, Platform::ScreenHeight()))};
}

}  // namespace

// Sequence numbers start at 1 and are not reused after a canvas is destroyed, so a later canvas
// has a higher number than any earlier one.
Canvas::Canvas()
    : sequence_(++Canvases().lastSequence), kindSlot_(UiKinds::Add(*GetGameObject(), UiKinds::Canvas)) {
    Canvases().canvases.push_back(this);
}

Canvas::~Canvas() {
    UiKinds::Remove(kindSlot_, UiKinds::Canvas);
    std::erase(Canvases().canvases, this);
}

const std::vector<Canvas*>& Canvas::All() {
    return Canvases().canvases;
}

std::vector<Transform*> Canvas::TreeRoots() {
    std::vector<Transform*> roots;
    for (Canvas* canvas : Canvases().canvases) {
        Transform* root = canvas->GetTransform()->Root();
        // The linear search, unlike a set, keeps the roots in the order of their first canvas.
        if (std::ranges::find(roots, root) == roots.end()) roots.push_back(root);
    }
    return roots;
}

void Canvas::SetReferencePixelsPerUnit(float pixelsPerUnit) {
    // The negated comparison also refuses NaN, since any comparison with NaN is false; the finite
    // check then catches positive infinity.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        Log::Error(fmt::format("Reference pixels per unit {} of canvas '{}' refused: it must be above 0",
                               pixelsPerUnit, GetGameObject()->Name()));
        return;
    }
    if (pixelsPerUnit == referencePixelsPerUnit_) return;
    referencePixelsPerUnit_ = pixelsPerUnit;
    UiBehaviour::SendToSubtree(*GetTransform(), UiNotice::CanvasChanged);
}

void Canvas::OnEnable() {
    UiPointerRouter::EnsureRegistered();
}

// Starts at the parent, so a canvas does not find itself, and passes over disabled canvases to the
// next one further up.
Canvas* Canvas::ParentCanvas() const {
    for (const Transform* t = GetTransform()->Parent(); t != nullptr; t = t->Parent()) {
        const GameObject* object = t->GetGameObject();
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            auto* canvas = dynamic_cast<Canvas*>(object->GetComponentAt(i));
            if (canvas != nullptr && canvas->Enabled()) return canvas;
        }
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = canvas->ParentCanvas()) canvas = parent;
    return canvas;
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

// Climbs one canvas at a time until one overrides or has no parent canvas. With a root of order 5,
// a nested canvas of order 9 yields 5, while an overriding one of order 2 yields 2.
int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting_) return sortingOrder_;
    const Canvas* parent = ParentCanvas();
    return parent != nullptr ? parent->EffectiveSortingOrder() : sortingOrder_;
}

const UiRect* Canvas::Root() const {
    const auto* rect = dynamic_cast<const UiRect*>(GetTransform());
    return rect != nullptr ? rect->RootRect() : nullptr;
}

Engine::Rect Canvas::CanvasRect() const {
    if (const UiRect* root = Root()) return root->Rect();
    return {Vector2::Zero(), ScreenSize()};
}

// On an 800 x 600 screen with the rect (-200, -150, 400, 300), screen x 400 becomes -200 + 400 *
// 400 / 800 = 0.
Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
    const Engine::Rect area = CanvasRect();
    const Vector2 screenSize = ScreenSize();
    return area.Position() +
           Vector2{screen.x * area.width / screenSize.x, screen.y * area.height / screenSize.y};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) const {
    const Engine::Rect area = CanvasRect();
    const Vector2 screenSize = ScreenSize();
    const Vector2 offset = canvasPoint - area.Position();
    // A rect side of zero cannot be inverted; that coordinate becomes 0 instead of infinity or
    // NaN.
    return {area.width != 0.0f ? offset.x * screenSize.x / area.width : 0.0f,
            area.height != 0.0f ? offset.y * screenSize.y / area.height : 0.0f};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const UiRect* root = Root();
    const Transform* plane = root != nullptr ? static_cast<const Transform*>(root) : GetTransform();
    if (const Camera* camera = WorldCamera())
        return camera->ScreenToWorldPoint({screen.x, screen.y, plane->Position().z - camera->Position().z});
    const Vector2 local = ScreenToCanvas(screen);
    return plane->TransformPoint({local.x, local.y, 0.0f});
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (const Camera* camera = WorldCamera()) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    const UiRect* root = Root();
    const Transform* plane = root != nullptr ? static_cast<const Transform*>(root) : GetTransform();
    const Vector3 local = plane->InverseTransformPoint(world);
    return CanvasToScreen({local.x, local.y});
}

}  // namespace Engine::UI
