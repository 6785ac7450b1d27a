/*
 * Reads the list of screens and lets through only the entries that can be built. Load fetches the
 * asset and passes it to Read, which converts each entry, runs Check on it and drops repeated
 * names. Check stops at the first problem and returns it as text for the log. Callers get
 * definitions with valid, distinct names in the order of the asset.
 */
#include "screens/placeholders/ScreenCatalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <set>

#include "core/logging/AppLog.h"
#include "engine/json/Json.h"
#include "engine/json/JsonExcerpt.h"
#include "engine/resources/Resources.h"

namespace UI::Placeholders {

namespace {

constexpr const char* kTag = "ScreenCatalogue";

void LogSkipped(std::string_view entry, std::string_view reason) {
    ::Common::AppLog::Error(fmt::format("Screen entry {} skipped: {}", entry, reason), kTag);
}

// Object names: what a path of the interface driver can name.
bool IsObjectName(const std::string& name) {
    // all_of is true for an empty range, hence the separate test for an empty name. The characters
    // are taken as unsigned because isalnum is undefined for negative values, which bytes of
    // non-ASCII text can have. A '/' is refused, as it separates the parts of a path.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

// Both ends are allowed. A NaN fails every comparison and so is refused as well.
bool IsAnchor(Engine::Vector2 point) {
    return point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f;
}

bool IsFade(float seconds) {
    return std::isfinite(seconds) && seconds >= 0.0f && seconds <= ScreenCatalogue::kMaxFadeSeconds;
}

}  // namespace

std::optional<std::string> ScreenCatalogue::Check(const ScreenDefinition& definition) {
    if (!IsObjectName(definition.name)) return "the name must be letters, digits, '_' or '-'";
    if (!IsFade(definition.fades.in) || !IsFade(definition.fades.out))
        return fmt::format("a fade must last 0 to {} s", kMaxFadeSeconds);
    const ContentArea& area = definition.content;
    if (!IsAnchor(area.anchorMin) || !IsAnchor(area.anchorMax) || area.anchorMin.x > area.anchorMax.x ||
        area.anchorMin.y > area.anchorMax.y)
        return "the content anchors must lie within 0 to 1, the minimum below the maximum";
    // Comparing the two booleans catches both mistakes: a popup without the flag and another kind
    // with it. The flag defaults to false, so a popup's entry has to spell it out.
    if ((definition.kind == ScreenKind::Popup) != definition.properties.isPopup)
        return "isPopup must be true exactly for a popup";
    std::set<std::string> names;
    for (const ButtonDefinition& button : definition.buttons) {
        if (!IsObjectName(button.name)) return "a button's name must be letters, digits, '_' or '-'";
        // `second` is false when the set already holds the name; two such buttons would share one
        // "Screen/Button" path.
        if (!names.insert(button.name).second) return fmt::format("two buttons are named {}", button.name);
        // Close is the only action and also the default, so a window or panel with a button fails
        // here even if the entry gives no action.
        if (button.action == ButtonAction::Close && definition.kind != ScreenKind::Popup)
            return fmt::format("{} closes, but only popups close themselves", button.name);
    }
    return std::nullopt;
}

std::vector<ScreenDefinition> ScreenCatalogue::Read(const nlohmann::json& asset) {
    std::vector<ScreenDefinition> definitions;
    // Something that is not an object and an object without the key both yield end(), which must
    // be ruled out before the iterator is dereferenced.
    const auto screens = asset.is_object() ? asset.find("screens") : asset.end();
    if (screens == asset.end() || !screens->is_array()) {
        ::Common::AppLog::Error(
            fmt::format("{} has no list of screens: {}", ResourcePath, Engine::JsonExcerpt(asset)), kTag);
        return definitions;
    }
    std::set<std::string> names;
    for (size_t i = 0; i < screens->size(); ++i) {
        const nlohmann::json& entry = (*screens)[i];
        ScreenDefinition definition;
        // Caught per entry, so a failed conversion drops only this one. The half-filled definition
        // goes with it, since each round starts from a new one.
        try {
            entry.get_to(definition);
        } catch (const std::exception& error) {
            LogSkipped(fmt::format("{} ({})", i, Engine::JsonExcerpt(entry)), error.what());
            continue;
        }
        // The name has not been checked yet and may be of any length, so the label cuts it at 64
        // characters.
        const std::string label = fmt::format("{} ({:.64})", i, definition.name);
        if (const auto problem = Check(definition)) {
            LogSkipped(label, *problem);
            continue;
        }
        // Done after Check, so that a rejected entry does not use up its name: a later valid entry
        // may still take it. Among valid ones the first wins.
        if (!names.insert(definition.name).second) {
            LogSkipped(label, "an earlier entry has that name");
            continue;
        }
        definitions.push_back(std::move(definition));
    }
    return definitions;
}

std::vector<ScreenDefinition> ScreenCatalogue::Load() {
    const auto asset = Engine::Resources::LoadJson(ResourcePath);
    if (!asset) {
        ::Common::AppLog::Error(fmt::format("{} cannot be read: no placeholder screens", ResourcePath), kTag);
        return {};
    }
    return Read(*asset);
}

}  // namespace UI::Placeholders
