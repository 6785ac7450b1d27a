#include "app/OptionRange.h"

#include <fmt/format.h>

#include <optional>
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
    return CLI::Validator(
        [low, high, what = std::move(what)](std::string& text) {
            const std::optional<double> value = Engine::Numbers::TryParseDouble(text);
            if (!value || !(*value >= low && *value <= high))
                return Refusal(text, what, fmt::format("{}", low), fmt::format("{}", high));
            text = fmt::format("{}", *value);
            return std::string();
        },
        std::string());
}

}  // namespace Game::OptionRange
