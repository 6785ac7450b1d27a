/*
 * Finds interface objects by name and plays touches on them. Click runs CheckClickable, which
 * resolves the name with Find and then tests one obstacle after another, ending with a real
 * raycast; only then is a tap queued. Taps and drags are merely queued on the touch screen, so the
 * caller has to step frames before they take effect. WaitClickable is the one call here that steps
 * the frame loop itself.
 */
#include "engine/ui/UiDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/TouchScreen.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiPointerRouter.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

// The object's names from itself upwards match the query's segments read from the end.
bool MatchesSuffix(const Transform& at, const std::vector<std::string>& segments) {
    // For "Shop/CloseButton" the object itself must be named CloseButton and its parent Shop;
    // ancestors above that are free. A query with more segments than the object has levels runs
    // into a null parent and fails.
    const Transform* t = &at;
    for (size_t i = segments.size(); i-- > 0; t = t->Parent()) {
        if (t == nullptr || t->GetGameObject()->Name() != segments[i]) return false;
    }
    return true;
}

// Goes on below a match and after it, since Find needs every candidate to tell a unique name from
// an ambiguous one.
void Collect(Transform& at, const std::vector<std::string>& segments, std::vector<GameObject*>& out) {
    if (MatchesSuffix(at, segments)) out.push_back(at.GetGameObject());
    for (Transform* child : at.Children()) Collect(*child, segments, out);
}

// The object is passed along once it is known, so a caller can inspect what was found even though
// the call failed.
UiDriverResult Failure(std::string_view query, std::string_view reason, GameObject* object = nullptr) {
    return {object, fmt::format("'{}': {}", query, reason)};
}

bool HasEnabledRaycaster(const Canvas& canvas) {
    const auto* raycaster = canvas.GetComponent<GraphicRaycaster>();
    return raycaster != nullptr && raycaster->IsActiveAndEnabled();
}

// The part of the object's rect on the screen that the masks above leave; a click goes to its centre.
Rect VisibleRect(const GameObject& object, const UiRect& rect) {
    return UiMask::Intersect(rect.ScreenRect(), UiMask::ClipAbove(object));
}

}  // namespace

std::string UiDriver::PathOf(const GameObject& object) {
    // Gathered from the object up to the root, then read backwards to put the root first. The
    // pointers refer to the objects' own names, which nothing here changes.
    std::vector<const std::string*> names;
    for (const Transform* t = object.GetTransform(); t != nullptr; t = t->Parent())
        names.push_back(&t->GetGameObject()->Name());
    std::string path;
    for (size_t i = names.size(); i-- > 0;) {
        path += *names[i];
        if (i > 0) path += '/';
    }
    return path;
}

UiDriverResult UiDriver::Find(std::string_view nameOrPathSuffix) {
    const std::vector<std::string> segments = Text::Split(nameOrPathSuffix, "/");
    // An empty segment, as in "UI//Shop", is refused here rather than compared with object names.
    if (nameOrPathSuffix.empty() || std::ranges::any_of(segments, &std::string::empty))
        return Failure(nameOrPathSuffix, "not a name or path of names");
    std::vector<GameObject*> found;
    for (Transform* root : Canvas::TreeRoots()) Collect(*root, segments, found);
    if (found.empty()) return Failure(nameOrPathSuffix, "not found");
    if (found.size() > 1) {
        std::vector<std::string> paths;
        for (const GameObject* object : found) paths.push_back(PathOf(*object));
        return Failure(nameOrPathSuffix, "ambiguous between " + Text::Join(paths, ", "));
    }
    return {found.front(), {}};
}

UiDriverResult UiDriver::ClickAt(Vector2 screen) {
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y))
        return {nullptr, fmt::format("Cannot tap at ({}, {}): not a screen point", screen.x, screen.y)};
    TouchScreen::Tap(screen);
    // An empty error means success; the object stays null because a bare point names none.
    return {};
}

UiDriverResult UiDriver::Drag(Vector2 from, Vector2 to, int frames) {
    const auto finite = [](Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
    if (!finite(from) || !finite(to))
        return {nullptr, fmt::format("Cannot drag from ({}, {}) to ({}, {}): not screen points", from.x,
                                     from.y, to.x, to.y)};
    TouchScreen::Drag(from, to, frames);
    return {};
}

UiDriverResult UiDriver::CheckClickable(std::string_view nameOrPathSuffix) {
    UiDriverResult found = Find(nameOrPathSuffix);
    if (!found) return found;
    GameObject* object = found.object;
    if (!object->ActiveInHierarchy()) return Failure(nameOrPathSuffix, "not active", object);
    const auto* rect = dynamic_cast<const UiRect*>(object->GetTransform());
    if (rect == nullptr) return Failure(nameOrPathSuffix, "has no rect", object);
    const Canvas* canvas = object->GetComponentInParent<Canvas>();
    if (canvas == nullptr) return Failure(nameOrPathSuffix, "not on a canvas", object);
    // Each canvas from the nearest up to its sorting root must be enabled and have a working
    // raycaster; canvases above the sorting root are not asked.
    for (const Canvas* at = canvas; at != nullptr; at = at->IsSortingRoot() ? nullptr : at->ParentCanvas()) {
        if (!at->Enabled())
            return Failure(nameOrPathSuffix, fmt::format("canvas {} off", at->Name()), object);
        if (!HasEnabledRaycaster(*at)) return Failure(nameOrPathSuffix, "raycaster off", object);
    }
    const Rect visible = VisibleRect(*object, *rect);
    const UiMask* mask = UiMask::MaskAbove(*object);
    // An empty rect is blamed on a mask only when there is one above. Without a mask, an empty
    // rect goes on to the screen and ray tests.
    if (mask != nullptr && (visible.width <= 0.0f || visible.height <= 0.0f))
        return Failure(nameOrPathSuffix, "hidden by the mask of " + mask->Name(), object);
    const Vector2 centre = visible.Center();
    const Rect screen{0, 0, static_cast<float>(Platform::ScreenWidth()),
                      static_cast<float>(Platform::ScreenHeight())};
    if (!screen.Contains(centre))
        return Failure(nameOrPathSuffix, fmt::format("off screen at ({}, {})", centre.x, centre.y), object);
    const RaycastHit hit = UiPointerRouter::Raycast(centre);
    // A hit on a descendant counts too, such as a label inside a button.
    if (hit && hit.object->GetTransform()->IsChildOf(object->GetTransform())) return {object, {}};
    if (hit) return Failure(nameOrPathSuffix, "blocked by " + hit.object->Name(), object);
    // The ray met nothing, so what is left is to tell a canvas group that lets rays through from a
    // point with no target.
    if (!CanvasGroup::BlocksRaycasts(*object))
        return Failure(nameOrPathSuffix, "lets rays through (canvas group)", object);
    return Failure(nameOrPathSuffix, fmt::format("no raycast target at ({}, {})", centre.x, centre.y),
                   object);
}

UiDriverResult UiDriver::Click(std::string_view nameOrPathSuffix) {
    UiDriverResult clickable = CheckClickable(nameOrPathSuffix);
    if (!clickable) return clickable;
    // The cast holds because CheckClickable succeeds only for an object whose transform is a
    // UiRect.
    const auto* rect = static_cast<const UiRect*>(clickable.object->GetTransform());
    UiDriverResult tapped = ClickAt(VisibleRect(*clickable.object, *rect).Center());
    // ClickAt knows only the point, so the object is filled in here, also when the tap was
    // refused.
    tapped.object = clickable.object;
    return tapped;
}

UiDriverResult UiDriver::WaitClickable(std::string_view nameOrPathSuffix, int maxFrames, float frameSeconds) {
    // Checked once before any step, so an object that is ready costs no frame. With maxFrames 2
    // there are up to three checks and two steps; with 0 or less, one check and none. Every
    // failure is retried, "not found" included, so the object may be created while waiting.
    UiDriverResult result = CheckClickable(nameOrPathSuffix);
    for (int frame = 0; !result && frame < maxFrames; ++frame) {
        FrameLoop::Step(frameSeconds);
        result = CheckClickable(nameOrPathSuffix);
    }
    if (!result) result.error += fmt::format(" after {} frames", std::max(0, maxFrames));
    return result;
}

}  // namespace Engine::UI
