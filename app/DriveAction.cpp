/*
 * Turns the comma-separated text of a scripted run into a list of actions, refusing the whole text
 * at the first bad entry by throwing std::invalid_argument. ParseList first cuts the text at its
 * commas, then hands the entries to ParseOne, which looks the name up in kActions and passes the
 * value to the parser for its argument kind. ParseOne moves the shared position itself, because a
 * tap takes two entries. Empty entries are refused during the cut, so they are reported before a
 * wrong action that stands earlier in the text.
 */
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

// The shape of the value after the colon: it selects the parser in ParseOne and the placeholder in
// its missing-value message. None means that a colon is refused.
enum class Argument { None, Count, Seconds, Name, Point, Screen, Distance };

struct ActionName {
    std::string_view name;
    Kind kind;
    Argument argument;
};

// Names are compared whole and case-sensitively, so "find" does not catch "find-all" and the order
// of the rows is free. A new row also needs its name in kActionList, which the error text shows.
constexpr std::array kActions{
    ActionName{"start", Kind::Start, Argument::None},
    ActionName{"next", Kind::Next, Argument::None},
    ActionName{"retry", Kind::Retry, Argument::None},
    ActionName{"continue", Kind::Continue, Argument::None},
    ActionName{"touch", Kind::Touch, Argument::None},
    ActionName{"find", Kind::Find, Argument::Count},
    ActionName{"find-all", Kind::FindAll, Argument::None},
    ActionName{"mistake", Kind::Mistake, Argument::Count},
    ActionName{"wait", Kind::Wait, Argument::Seconds},
    ActionName{"home", Kind::Home, Argument::None},
    ActionName{"kill", Kind::Kill, Argument::None},
    ActionName{"click", Kind::Click, Argument::Name},
    ActionName{"tap", Kind::Tap, Argument::Point},
    ActionName{"dump", Kind::Dump, Argument::None},
    ActionName{"open", Kind::Open, Argument::Screen},
    ActionName{"fail", Kind::Fail, Argument::None},
    ActionName{"swipe", Kind::Swipe, Argument::Distance},
};

constexpr std::string_view kActionList =
    "start, next, retry, continue, touch, find:N, find-all, mistake:N, wait:S, home, kill, click:NAME, "
    "tap:X,Y, dump, open:SCREEN, fail, swipe:DX";

// A day of game time: longer waits are typing mistakes, not scripts.
constexpr double kMaxWaitSeconds = 86400.0;
constexpr int kMaxCount = 10000;
// Far beyond any screen: larger coordinates are typing mistakes.
constexpr double kMaxCoordinate = 100000.0;

// from_chars takes no leading space or plus sign and reports overflow as an error. The end check
// refuses trailing text: "3x" reads 3, stops at the x and is thrown out. Empty text fails as no
// number.
int ParseCount(std::string_view text, std::string_view entry) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxCount)
        throw std::invalid_argument(fmt::format("'{}': the count must be a whole number from 1 to {}", entry, kMaxCount));
    return value;
}

double ParseNumber(std::string_view text, double max, std::string_view entry, std::string_view what) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "nan" and "inf", hence the isfinite test: a NaN would pass both range
    // comparisons, as each is false for it.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < 0.0 || value > max)
        throw std::invalid_argument(
            fmt::format("'{}': the {} must be a number from 0 to {}", entry, what, max));
    return value;
}

std::string ParseName(std::string_view text, std::string_view entry) {
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would
    // otherwise be negative and count as control characters.
    const bool control =
        std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (text.empty() || control || text.front() == '/' || text.back() == '/')
        throw std::invalid_argument(
            fmt::format("'{}': the name must be an object's name or path (A/B)", entry));
    return std::string(text);
}

// A signed distance in pixels, not 0.
float ParseDistance(std::string_view text, std::string_view entry) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "-0" is refused along with "0", since negative zero compares equal to 0.0.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value == 0.0 || std::abs(value) > kMaxCoordinate)
        throw std::invalid_argument(
            fmt::format("'{}': the distance must be a number of pixels from -{} to {}, not 0", entry,
                        kMaxCoordinate, kMaxCoordinate));
    return static_cast<float>(value);
}

// Which screens there are is known once the frame is built: the drive refuses an unregistered one then.
std::string ParseScreen(std::string_view text, std::string_view entry) {
    // all_of is true for empty text, so emptiness is tested on its own below.
    const bool word = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (text.empty() || !word)
        throw std::invalid_argument(
            fmt::format("'{}': the screen must be a screen id (letters and digits)", entry));
    return std::string(text);
}

// `entries` from `at`: the action there, with the entry after it when it takes two (tap:X,Y); `at` moves
// past what was read.
DriveAction ParseOne(const std::vector<std::string_view>& entries, size_t& at) {
    const std::string_view entry = entries[at++];
    const size_t colon = entry.find(':');
    // Without a colon, find gives npos and substr takes the whole entry. Only the first colon
    // splits: in click:A:B the name is click and the value A:B.
    const std::string_view name = entry.substr(0, colon);
    for (const ActionName& action : kActions) {
        if (action.name != name) continue;
        DriveAction parsed;
        parsed.kind = action.kind;
        parsed.text = std::string(entry);
        if (action.argument == Argument::None) {
            if (colon != std::string_view::npos)
                throw std::invalid_argument(fmt::format("'{}': {} takes no value", entry, name));
            return parsed;
        }
        if (colon == std::string_view::npos)
            throw std::invalid_argument(fmt::format("'{}': {} needs a value ({}:{})", entry, name, name,
                                                    action.argument == Argument::Point      ? "X,Y"
                                                    : action.argument == Argument::Name     ? "NAME"
                                                    : action.argument == Argument::Screen   ? "SCREEN"
                                                    : action.argument == Argument::Distance ? "DX"
                                                                                            : "N"));
        const std::string_view value = entry.substr(colon + 1);
        switch (action.argument) {
            case Argument::Count:
                parsed.count = ParseCount(value, entry);
                break;
            case Argument::Seconds:
                parsed.seconds = ParseNumber(value, kMaxWaitSeconds, entry, "seconds");
                break;
            case Argument::Name:
                parsed.target = ParseName(value, entry);
                break;
            case Argument::Screen:
                parsed.target = ParseScreen(value, entry);
                break;
            case Argument::Distance:
                parsed.dx = ParseDistance(value, entry);
                break;
            case Argument::Point: {
                // For tap:540,960 the cut has made "tap:540" and "960". The following entry is
                // taken as Y whatever it is, so tap:5,home fails on the y.
                if (at >= entries.size())
                    throw std::invalid_argument(fmt::format("'{}': tap needs X,Y", entry));
                const std::string_view y = entries[at++];
                // Joined before the numbers are parsed, so that an error on either half quotes
                // both.
                parsed.text = fmt::format("{},{}", entry, y);
                parsed.point = {static_cast<float>(ParseNumber(value, kMaxCoordinate, parsed.text, "x")),
                                static_cast<float>(ParseNumber(y, kMaxCoordinate, parsed.text, "y"))};
                break;
            }
            case Argument::None:
                break;
        }
        return parsed;
    }
    throw std::invalid_argument(fmt::format("'{}' is not an action ({})", entry, kActionList));
}

}  // namespace

// The entries are views into `list`, used only during this call; the returned actions own copies
// of their text.
std::vector<DriveAction> DriveAction::ParseList(std::string_view list) {
    std::vector<std::string_view> entries;
    size_t begin = 0;
    // `<=` gives a final comma one more round: "start," has size 6, begin becomes 6 and the empty
    // entry there throws. "start" has size 5, so begin becomes 6 and the loop ends. Empty text
    // throws in the first round.
    while (begin <= list.size()) {
        const size_t comma = std::min(list.find(',', begin), list.size());
        const std::string_view entry = list.substr(begin, comma - begin);
        if (entry.empty()) throw std::invalid_argument("an empty action (two commas, or a comma at an end)");
        entries.push_back(entry);
        begin = comma + 1;
    }
    std::vector<DriveAction> actions;
    // The loop header has no step: ParseOne moves `at` by one, or by two for a tap.
    for (size_t at = 0; at < entries.size();) actions.push_back(ParseOne(entries, at));
    return actions;
}

}  // namespace Game
