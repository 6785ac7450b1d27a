/*
 * Parses the TYPE[:N] text of a chest grant: the part before the first colon picks the kind, the
 * part after it is the count, and a wrong part raises an exception.
 */
#include "app/ChestGrantOption.h"

#include <stdexcept>
#include <string>

#include "app/OptionRange.h"

namespace Game {

namespace {

using GameSystem::ChestSystem::ChestType;

// The option's own names for the generic chest kinds.
ChestType TypeNamed(std::string_view name) {
    // Names match exactly, case included.
    if (name == "small") return ChestType::Small;
    if (name == "medium") return ChestType::Medium;
    if (name == "large") return ChestType::Large;
    if (name == "level") return ChestType::Level;
    if (name == "star") return ChestType::Star;
    throw std::invalid_argument("'" + std::string(name) + "' is not small, medium, large, level or star");
}

}  // namespace

ChestGrantOption ChestGrantOption::Parse(std::string_view text) {
    const size_t colon = text.find(':');
    // Without a colon, substr gets npos as its length and takes the whole text.
    const ChestType type = TypeNamed(text.substr(0, colon));
    if (colon == std::string_view::npos) return ChestGrantOption{.type = type};
    return ChestGrantOption{.type = type, .count = OptionRange::Count(text.substr(colon + 1), kMaxCount)};
}

}  // namespace Game
