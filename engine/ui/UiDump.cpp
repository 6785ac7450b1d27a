/*
 * Writes the interface as text that tests and tools can compare. Dump walks the trees of the root
 * canvases through WriteObject, which prints one line per object and asks DescribeRegistered for
 * the form of each component; that tries the registered describers first and falls back to
 * Describe. The registered sections follow the trees. Describers and sections share one registry,
 * which the engine reset empties.
 */
#include "engine/ui/UiDump.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/log/ExceptionLog.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/PlayerDescriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

struct Registry {
    std::vector<std::pair<std::string, UiDump::Describer>> describers;
    std::vector<std::pair<std::string, UiDump::Section>> sections;
};

// A local static is built on first use, so a registration made during static initialisation finds
// a ready registry whatever the order of the source files.
Registry& Registrations() {
    static Registry registry;
    return registry;
}

// The value itself is not read; initialising it at startup is what hooks Clear into the engine
// reset.
const bool registeredReset = Resettables::Register("Engine.UI.UiDump", [] { UiDump::Clear(); });

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Quotes and backslashes are escaped so that the end of the text stays unambiguous, and a
        // newline is written as a backslash and n so that it does not break the object's line.
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// "Name" or "Name(args)", with ", off" (or "off") for a disabled component.
std::string Form(std::string_view name, std::string args, bool enabled) {
    if (!enabled) args += args.empty() ? "off" : ", off";
    return args.empty() ? std::string(name) : fmt::format("{}({})", name, args);
}

// Rounded to the nearest pixel, so a width of 99.6 prints as 100 and tiny layout differences do
// not change the dump. Sizes are printed without their sign.
std::string Pixels(const Rect& rect) {
    return fmt::format("[{} {} {} {}]", std::lround(rect.XMin()), std::lround(rect.YMin()),
                       std::lround(std::abs(rect.width)), std::lround(std::abs(rect.height)));
}

std::optional<std::string> DescribeRegistered(const Component& component) {
    // A copy: a describer may register another.
    const auto describers = Registrations().describers;
    for (const auto& [key, describe] : describers) {
        try {
            // A describer that returns nothing or throws passes the component on to the next one.
            if (std::optional<std::string> form = describe(component)) return form;
        } catch (...) {
            LogCurrentException();
        }
    }
    return UiDump::Describe(component);
}

void WriteObject(const Transform& at, int depth, bool includeInactive, std::string& out) {
    const GameObject& object = *at.GetGameObject();
    // Returning here drops the whole branch, which loses nothing: below an inactive object no
    // descendant is active in the hierarchy.
    if (!includeInactive && !object.ActiveInHierarchy()) return;
    // Two spaces a level: depth 3 gives six.
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += object.Name();
    if (!object.ActiveInHierarchy()) out += " (inactive)";
    // What the masks above leave of it: a rect scrolled out of view shows as empty.
    if (const auto* rect = dynamic_cast<const UiRect*>(&at))
        out += ' ' + Pixels(UiMask::Intersect(rect->ScreenRect(), UiMask::ClipAbove(object)));
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.GetComponentAt(i);
        // The transform is among the components too, but its rect has already been written.
        if (component == &at) continue;
        if (std::optional<std::string> form = DescribeRegistered(*component)) out += ' ' + *form;
    }
    out += '\n';
    for (const Transform* child : at.Children()) WriteObject(*child, depth + 1, includeInactive, out);
}

}  // namespace

// The first matching type decides, so a type derived from another one listed here has to be tested
// before its base.
std::optional<std::string> UiDump::Describe(const Component& component) {
    const bool enabled = component.Enabled();
    if (const auto* canvas = dynamic_cast<const Canvas*>(&component))
        return Form("Canvas", fmt::format("order {}", canvas->EffectiveSortingOrder()), enabled);
    if (dynamic_cast<const GraphicRaycaster*>(&component) != nullptr) return Form("Raycaster", {}, enabled);
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
        std::string args = fmt::format("a {:.2f} i {} b {}", group->Alpha(), group->Interactable() ? 1 : 0,
                                       group->BlocksRaycasts() ? 1 : 0);
        if (group->IgnoreParentGroups()) args += " ignore";
        return Form("Group", std::move(args), enabled);
    }
    if (const auto* image = dynamic_cast<const Image*>(&component)) {
        const bool filled = image->Type() == ImageType::Filled;
        // The fill amount appears only for filled images; any other prints as plain "Image".
        return Form("Image", filled ? fmt::format("fill {:.2f}", image->FillAmount()) : std::string(), enabled);
    }
    if (const auto* text = dynamic_cast<const TextLabel*>(&component))
        return Form("Text", Quoted(text->Text()), enabled);
    if (const auto* toggle = dynamic_cast<const Toggle*>(&component)) {
        const std::string state = ToString(toggle->CurrentSelectionState());
        return Form("Toggle", fmt::format("{}, {}", toggle->IsOn() ? "on" : "off", state), enabled);
    }
    if (const auto* button = dynamic_cast<const Button*>(&component))
        return Form("Button", std::string(ToString(button->CurrentSelectionState())), enabled);
    if (const auto* shine = dynamic_cast<const ShineEffect*>(&component))
        return Form("Shine", fmt::format("{:.2f}", shine->Location()), enabled);
    return DescribeAnimationPlayer(component);
}

std::string UiDump::Dump(bool includeInactive) {
    std::string out;
    for (const Transform* root : Canvas::TreeRoots()) WriteObject(*root, 0, includeInactive, out);
    // A copy, so a section that registers or clears entries while it runs does not disturb this
    // loop.
    const auto sections = Registrations().sections;
    for (const auto& [title, section] : sections) {
        out += fmt::format("== {} ==\n", title);
        try {
            std::string text = section();
            // Ends the section's text with a newline so that the next title starts on a line of
            // its own; an empty text adds no blank line.
            if (!text.empty() && text.back() != '\n') text += '\n';
            out += text;
        } catch (...) {
            // The title is already written, so a section that throws still shows as a heading with
            // nothing under it.
            LogCurrentException();
        }
    }
    return out;
}

namespace {

template <typename Entry>
void Replace(std::vector<std::pair<std::string, Entry>>& entries, std::string key, Entry entry) {
    // An empty function is ignored: it neither adds an entry nor removes the one registered under
    // that key.
    if (!entry) return;
    for (auto& [known, existing] : entries) {
        if (known == key) {
            // Replaced in place, so the entry keeps its position. For describers this matters,
            // because the earlier one answers first.
            existing = std::move(entry);
            return;
        }
    }
    entries.emplace_back(std::move(key), std::move(entry));
}

}  // namespace

void UiDump::RegisterDescriber(std::string key, Describer describer) {
    Replace(Registrations().describers, std::move(key), std::move(describer));
}

void UiDump::RegisterSection(std::string title, Section section) {
    Replace(Registrations().sections, std::move(title), std::move(section));
}

void UiDump::Clear() {
    // Drops describers and sections together; a Dump in progress goes on with the copy of the
    // sections it took.
    Registrations() = Registry{};
}

}  // namespace Engine::UI
