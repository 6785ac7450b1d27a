#pragma once

#include <concepts>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/TemplateRef.h"
#include "engine/objects/Transform.h"

namespace Engine {
class SkeletonView;
class SkeletonTrackEntry;
}  // namespace Engine

namespace Engine::UI {
class Graphic;
class UiRect;
}  // namespace Engine::UI

namespace UI::Common {

// Small operations on interface objects that screens share.
class UIExtensions {
public:
    // Keeps the colour, replaces its alpha (plain and advanced images alike).
    static void SetAlpha(Engine::UI::Graphic& image, float a);
    // Through hue, saturation and value: the saturation raised by `amount` (not clamped), or replaced by
    // it; the result is opaque.
    static Engine::Color AddSaturation(Engine::Color c, float amount);
    static Engine::Color SetSaturation(Engine::Color c, float amount);

    // Insets from the parent's edges: the lower-left offset for left and bottom, the negated upper-right
    // offset for right and top.
    static void SetLeft(Engine::UI::UiRect& rt, float left);
    static void SetBottom(Engine::UI::UiRect& rt, float bottom);
    static void SetRight(Engine::UI::UiRect& rt, float right);
    static void SetTop(Engine::UI::UiRect& rt, float top);

    // Skeletons of the interface: back to the set-up pose (track 0 cleared, the view stepped once with no
    // time passing), or frozen on the first frame of an animation played once on track 0 (its entry, or
    // null for an unknown name).
    static void UseSetupPose(Engine::SkeletonView& skeleton);
    static Engine::SkeletonTrackEntry* UseFirstFrame(Engine::SkeletonView& skeleton,
                                                     std::string_view animationName);

    // Shows or hides the component's object; nothing for none.
    static void SetShown(const Engine::Component* component, bool shown) {
        if (component != nullptr) component->GetGameObject()->SetActive(shown);
    }

    // A new empty object, or an instance of the registered template (an unknown name raises
    // std::out_of_range), named `name` under `parent` with local scale 1, position 0 and no rotation.
    static Engine::GameObject* CreateChild(Engine::Transform& parent, std::string_view name,
                                           std::string_view templateName = {});
    // As above from the template, as its root's component T; none (and nothing made) without a template.
    // A root without a T is destroyed again, with an error line.
    template <class T>
    static T* CreateChild(Engine::Transform& parent, std::string_view name,
                          const Engine::TemplateRef& prefab);
    static void ResetTransform(Engine::Transform& transform);

    // Calls `action` on every component that is a T of each ancestor of `component`'s object, from its
    // parent up to the root, in each ancestor's component order (a nested scroll view hands its drags on
    // to the scroll views around it this way).
    template <class T, std::invocable<T&> Action>
    static void DoForParents(const Engine::Component& component, Action&& action);
};

template <class T>
T* UIExtensions::CreateChild(Engine::Transform& parent, std::string_view name,
                             const Engine::TemplateRef& prefab) {
    if (!prefab.IsSet()) return nullptr;
    Engine::GameObject* child = CreateChild(parent, name, prefab.Name());
    if (T* made = child->GetComponent<T>()) return made;
    Engine::Log::Error("UIExtensions.CreateChild: template '" + prefab.Name() +
                       "' has no such component at its root");
    Engine::DestroyImmediate(child);
    return nullptr;
}

template <class T, std::invocable<T&> Action>
void UIExtensions::DoForParents(const Engine::Component& component, Action&& action) {
    for (Engine::Transform* ancestor = component.GetTransform()->Parent(); ancestor != nullptr;
         ancestor = ancestor->Parent()) {
        const Engine::GameObject* object = ancestor->GetGameObject();
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            if (T* handler = dynamic_cast<T*>(object->GetComponentAt(i))) action(*handler);
        }
    }
}

}  // namespace UI::Common
