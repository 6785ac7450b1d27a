/*
 * Splits the comma-separated default order into ids and reads the two numbers in an id: CDM176-50
 * has level number 176 and collection number 50. Malformed ids throw std::invalid_argument with
 * the whole id in the message.
 */
#include "tools/content_gen/levels/LevelIds.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace ContentGen {

namespace {

// from_chars stops at the first character it can't use, so the end check rejects "5a", and the
// error check rejects a number too large for int.
int ParseNumber(std::string_view digits, std::string_view levelId) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("Not a level id: " + std::string(levelId));
    return value;
}

}  // namespace

std::vector<std::string> DefaultLevelOrderIds() {
    std::vector<std::string> ids;
    // The last id sets start to size + 1, which ends the loop.
    for (size_t start = 0; start <= kDefaultLevelOrder.size();) {
        const size_t comma = std::min(kDefaultLevelOrder.find(',', start), kDefaultLevelOrder.size());
        ids.emplace_back(kDefaultLevelOrder.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

int LevelNumberOf(std::string_view levelId) {
    const size_t first = levelId.find_first_of("0123456789");
    const size_t hyphen = levelId.find('-');
    // A hyphen before the first digit, as in "B-1", leaves no level number to read.
    if (first == std::string_view::npos || hyphen == std::string_view::npos || hyphen < first)
        throw std::invalid_argument("Not a level id: " + std::string(levelId));
    return ParseNumber(levelId.substr(first, hyphen - first), levelId);
}

int CollectionNumberOf(std::string_view levelId) {
    const size_t hyphen = levelId.find('-');
    if (hyphen == std::string_view::npos)
        throw std::invalid_argument("Not a level id: " + std::string(levelId));
    return ParseNumber(levelId.substr(hyphen + 1), levelId);
}

}  // namespace ContentGen
