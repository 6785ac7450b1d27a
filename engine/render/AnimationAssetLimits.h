#pragma once

#include <cmath>
#include <set>
#include <string>
#include <string_view>

namespace Engine::AnimationAssetLimits {

// The checks the skeleton and timeline assets share; each gives the fault's text or empty.

inline std::string CheckCount(std::string_view what, size_t count, size_t limit) {
    return count > limit ? std::string(what) + ": " + std::to_string(count) + " entries, at most " +
                               std::to_string(limit)
                         : std::string();
}

inline std::string CheckName(std::string_view what, const std::string& name, size_t maxLength) {
    if (name.empty()) return std::string(what) + " without a name";
    if (name.size() > maxLength)
        return std::string(what) + " name of " + std::to_string(name.size()) + " characters, at most " +
               std::to_string(maxLength);
    return {};
}

// A name that is valid and not one of `seen` (which then holds it).
inline std::string CheckUniqueName(std::string_view what, const std::string& name, size_t maxLength,
                                   std::set<std::string, std::less<>>& seen) {
    if (std::string fault = CheckName(what, name, maxLength); !fault.empty()) return fault;
    if (!seen.insert(name).second) return std::string(what) + " \"" + name + "\" given twice";
    return {};
}

inline std::string CheckSeconds(std::string_view what, float seconds, float limit) {
    if (!std::isfinite(seconds) || seconds < 0.0f || seconds > limit)
        return std::string(what) + " of " + std::to_string(seconds) + " s, not within 0 to " +
               std::to_string(limit) + " s";
    return {};
}

}  // namespace Engine::AnimationAssetLimits
