#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <string_view>

namespace Game::OptionRange {

// Checks of the runner's number options. Each takes a decimal number from `low` to `high` (NaN and the
// infinities are outside every range) and refuses anything else with "'TEXT' is not WHAT from LOW to
// HIGH", the bounds written as a reader would. An accepted text is rewritten in its plain form, so that
// the option's own conversion takes the value checked (CLI11 would read "010" as octal): declare them
// with transform(), as check() hands a validator a copy of the text.

// A whole number.
CLI::Validator Whole(int64_t low, int64_t high);
// A number; `what` names it in the refusal ("a chance"). A value used as a float needs no check of its
// own when the range lies well inside the floats' (its float is then never 0 and never infinite).
CLI::Validator Decimal(double low, double high, std::string what = "a number");
// The count of an item in an option's list ("gold:50"): a whole number from 1 to `high` in plain
// digits, else std::invalid_argument with the same refusal.
int32_t Count(std::string_view text, int32_t high);

}  // namespace Game::OptionRange
