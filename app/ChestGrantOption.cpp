#include "app/ChestGrantOption.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace Game {

namespace {

using GameSystem::ChestSystem::ChestType;

// The option's own names for the generic chest kinds.
ChestType TypeNamed(std::string_view name) {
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
    const ChestType type = TypeNamed(text.substr(0, colon));
    if (colon == std::string_view::npos) return ChestGrantOption{.type = type};
    const std::string_view number = text.substr(colon + 1);
    int32_t count = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), count);
    if (error != std::errc() || end != number.data() + number.size() || count < 1 || count > kMaxCount)
        throw std::invalid_argument("'" + std::string(number) + "' is not a whole number from 1 to " +
                                    std::to_string(kMaxCount));
    return ChestGrantOption{.type = type, .count = count};
}

}  // namespace Game
