/*
 * Checks numbers given as option text against a range and words each refusal the same way. Whole
 * and Decimal build CLI11 validators, which return an empty string to accept and the refusal to
 * reject; Count checks at once and throws instead.
 */
#include "app/OptionRange.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/numbers/NumberParse.h"

namespace Game::OptionRange {

namespace {

std::string Refusal(const std::string& text, const std::string& what, const std::string& low,
                    const std::string& high) {
    return fmt::format("'{}' is not {} from {} to {}", text, what, low, high);
}

}  // namespace

CLI::Validator Whole(int64_t low, int64_t high) {
    return CLI::Validator(
        [low, high](std::string& text) {
            const std::optional<int64_t> value = Engine::Numbers::TryParseInt64(text);
            if (!value || *value < low || *value > high)
                return Refusal(text, "a whole number", fmt::format("{}", low), fmt::format("{}", high));
            text = fmt::format("{}", *value);
            return std::string();
        },
        std::string());
}

CLI::Validator Decimal(double low, double high, std::string what) {
    // The closure owns its copy of the name, because it runs after this function has returned.
    return CLI::Validator(
        [low, high, what = std::move(what)](std::string& text) {
            const std::optional<double> value = Engine::Numbers::TryParseDouble(text);
            // Written as a negated "inside" test because NaN fails both comparisons: testing for
            // below or above would let it pass.
            if (!value || !(*value >= low && *value <= high))
                return Refusal(text, what, fmt::format("{}", low), fmt::format("{}", high));
            text = fmt::format("{}", *value);
            return std::string();
        },
        std::string());
}

int32_t Count(std::string_view text, int32_t high) {
    int32_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // from_chars stops at the first character that is no digit, so "50x" yields 50 with end short
    // of the text and is refused. Empty or overflowing text sets error, and "-5" parses but falls
    // below 1.
    if (error != std::errc() || end != text.data() + text.size() || count < 1 || count > high)
        throw std::invalid_argument(
            Refusal(std::string(text), "a whole number", "1", fmt::format("{}", high)));
    return count;
}

}  // namespace Game::OptionRange
