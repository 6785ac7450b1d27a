#include "app/DriveAction.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Game {

namespace {

using Kind = DriveAction::Kind;

enum class Argument { None, Count, Seconds };

struct ActionName {
    std::string_view name;
    Kind kind;
    Argument argument;
};

constexpr std::array kActions{
    ActionName{"start", Kind::Start, Argument::None},     ActionName{"next", Kind::Next, Argument::None},
    ActionName{"retry", Kind::Retry, Argument::None},     ActionName{"continue", Kind::Continue, Argument::None},
    ActionName{"touch", Kind::Touch, Argument::None},     ActionName{"find", Kind::Find, Argument::Count},
    ActionName{"find-all", Kind::FindAll, Argument::None}, ActionName{"mistake", Kind::Mistake, Argument::Count},
    ActionName{"wait", Kind::Wait, Argument::Seconds},    ActionName{"home", Kind::Home, Argument::None},
    ActionName{"kill", Kind::Kill, Argument::None},
};

// A day of game time: longer waits are typing mistakes, not scripts.
constexpr double kMaxWaitSeconds = 86400.0;
constexpr int kMaxCount = 10000;

int ParseCount(std::string_view text, std::string_view entry) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxCount)
        throw std::invalid_argument(fmt::format("'{}': the count must be a whole number from 1 to {}", entry, kMaxCount));
    return value;
}

double ParseSeconds(std::string_view text, std::string_view entry) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0 ||
        value > kMaxWaitSeconds)
        throw std::invalid_argument(fmt::format("'{}': the seconds must be a number from 0 to {}", entry, kMaxWaitSeconds));
    return value;
}

DriveAction ParseOne(std::string_view entry) {
    const size_t colon = entry.find(':');
    const std::string_view name = entry.substr(0, colon);
    for (const ActionName& action : kActions) {
        if (action.name != name) continue;
        DriveAction parsed{.kind = action.kind, .text = std::string(entry)};
        if (action.argument == Argument::None) {
            if (colon != std::string_view::npos)
                throw std::invalid_argument(fmt::format("'{}': {} takes no value", entry, name));
            return parsed;
        }
        if (colon == std::string_view::npos)
            throw std::invalid_argument(fmt::format("'{}': {} needs a value ({}:N)", entry, name, name));
        const std::string_view value = entry.substr(colon + 1);
        if (action.argument == Argument::Count)
            parsed.count = ParseCount(value, entry);
        else
            parsed.seconds = ParseSeconds(value, entry);
        return parsed;
    }
    throw std::invalid_argument(fmt::format(
        "'{}' is not an action (start, next, retry, continue, touch, find:N, find-all, mistake:N, wait:S, home, kill)",
        entry));
}

}  // namespace

std::vector<DriveAction> DriveAction::ParseList(std::string_view list) {
    std::vector<DriveAction> actions;
    size_t begin = 0;
    while (begin <= list.size()) {
        const size_t comma = std::min(list.find(',', begin), list.size());
        const std::string_view entry = list.substr(begin, comma - begin);
        if (entry.empty()) throw std::invalid_argument("an empty action (two commas, or a comma at an end)");
        actions.push_back(ParseOne(entry));
        begin = comma + 1;
    }
    return actions;
}

}  // namespace Game
