#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Engine {
class Component;
}

namespace Engine::UI {

// A stable text of the interface: the trees of the root canvases in creation order, one line per object
// in hierarchy order, indented two spaces a level: the name, the screen rect in whole pixels
// "[x y w h]", then a short form per component that has one (`Canvas(order 5)`, `Group(a 1.00 i 1 b
// 1)`, `Image`, `Text("Play")`, `Button(Pressed)`, `Toggle(on, Normal)`, `Shine(0.25)`, the animation
// players' forms, and what the registered describers give). Then
// each registered section under its title. Registrations are cleared by the engine reset (the game registers
// at scene build).
class UiDump {
public:
    using Describer = std::function<std::optional<std::string>(const Component&)>;
    using Section = std::function<std::string()>;

    // Inactive objects are left out unless includeInactive (they are marked "(inactive)" then).
    static std::string Dump(bool includeInactive = false);

    // Consulted before the engine's own forms, in registration order; the first answer counts. A
    // registration under a key or title already known replaces the earlier one (a reloaded scene
    // registers its screens again).
    static void RegisterDescriber(std::string key, Describer describer);
    // A describer that answers for components of type T only: `describe(const T&)` gives the text.
    template <class T, class Describe>
    static void RegisterFor(std::string key, Describe describe) {
        RegisterDescriber(
            std::move(key),
            [describe = std::move(describe)](const Component& component) -> std::optional<std::string> {
                const auto* typed = dynamic_cast<const T*>(&component);
                if (typed == nullptr) return std::nullopt;
                return describe(*typed);
            });
    }
    static void RegisterSection(std::string title, Section section);
    static void Clear();

    // The engine's short form of a component, or empty.
    static std::optional<std::string> Describe(const Component& component);
};

}  // namespace Engine::UI
