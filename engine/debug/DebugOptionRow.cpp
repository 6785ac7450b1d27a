/*
 * Turns typed getters and setters into callbacks that speak text, so the console can treat all
 * rows alike. Each factory fills in a subset of three callbacks: rows with a value get a reader
 * and a setter, an operation gets its action alone. Value, Set and Invoke go by which callback is
 * present and do not consult the kind. Every setter comes from one template that parses, checks
 * the rule and then stores.
 */
#include "engine/debug/DebugOptionRow.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/numbers/NumberFormat.h"
#include "engine/numbers/NumberParse.h"
#include "engine/text/Text.h"

namespace Engine {

namespace {

// Accepts the two words in any letter case, so "True" works, while "yes" gives no value and is
// refused.
std::optional<bool> ParseBool(std::string_view text) {
    if (Text::EqualsIgnoreCase(text, "true")) return true;
    if (Text::EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<float> ParseFiniteFloat(std::string_view text) {
    const auto value = Numbers::TryParseFloat(text);
    // A parsed NaN or infinity is turned away here, before the row's rule or the options object
    // sees it.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// A setter that parses the text, checks the rule and stores the value.
template <class T, class Parse>
std::function<bool(std::string_view)> Setter(Parse parse, std::function<void(T)> set,
                                             DebugOptionRule<T> rule) {
    // The callbacks are captured by value because the setter outlives the factory call that built
    // it.
    return [parse, set = std::move(set), accepts = std::move(rule.accepts)](std::string_view text) {
        const std::optional<T> value = parse(text);
        // Nothing is stored until both checks pass, which is why a refused text leaves the member
        // unchanged. An empty rule accepts whatever parses.
        if (!value || (accepts && !accepts(*value))) return false;
        set(*value);
        return true;
    };
}

// Takes its own copy of the text, so the caller's rule stays whole and can still be moved into the
// setter afterwards.
std::string ExpectedOr(std::string expected, std::string_view kindText) {
    return expected.empty() ? std::string(kindText) : std::move(expected);
}

}  // namespace

DebugOptionRow DebugOptionRow::Bool(std::string category, std::string name, std::function<bool()> get,
                                    std::function<void(bool)> set) {
    DebugOptionRow row(std::move(category), std::move(name), DebugOptionKind::Bool, "true or false");
    row.value_ = [get = std::move(get)] { return std::string(get() ? "true" : "false"); };
    // The empty braces stand for a rule without a check: both parsed values are acceptable.
    row.set_ = Setter<bool>(&ParseBool, std::move(set), {});
    return row;
}

DebugOptionRow DebugOptionRow::Int(std::string category, std::string name, std::function<int32_t()> get,
                                   std::function<void(int32_t)> set, DebugOptionRule<int32_t> rule) {
    // Reads the rule's wording before the rule is moved away below; the other order could lose the
    // text.
    DebugOptionRow row(std::move(category), std::move(name), DebugOptionKind::Int,
                       ExpectedOr(rule.expected, "a whole number"));
    row.value_ = [get = std::move(get)] { return Numbers::Format(get()); };
    row.set_ = Setter<int32_t>(&Numbers::TryParseInt32, std::move(set), std::move(rule));
    return row;
}

DebugOptionRow DebugOptionRow::Float(std::string category, std::string name, std::function<float()> get,
                                     std::function<void(float)> set, DebugOptionRule<float> rule) {
    DebugOptionRow row(std::move(category), std::move(name), DebugOptionKind::Float,
                       ExpectedOr(rule.expected, "a finite number"));
    row.value_ = [get = std::move(get)] { return Numbers::Format(get()); };
    // Uses the finite parser, so a rule given here need not test for NaN itself.
    row.set_ = Setter<float>(&ParseFiniteFloat, std::move(set), std::move(rule));
    return row;
}

DebugOptionRow DebugOptionRow::Text(std::string category, std::string name, std::function<std::string()> get,
                                    std::function<void(const std::string&)> set,
                                    DebugOptionRule<std::string> rule) {
    DebugOptionRow row(std::move(category), std::move(name), DebugOptionKind::Text,
                       ExpectedOr(rule.expected, "a text"));
    row.value_ = std::move(get);
    // Any text converts, even an empty one, so the rule alone can refuse: with a non-empty rule,
    // "" is rejected and "Bo" stored. The caller's setter takes a reference and is wrapped to fit
    // the by-value signature the template expects.
    row.set_ = Setter<std::string>([](std::string_view text) { return std::optional<std::string>(text); },
                                   std::function<void(std::string)>(std::move(set)), std::move(rule));
    return row;
}

DebugOptionRow DebugOptionRow::Operation(std::string category, std::string name,
                                         std::function<void()> invoke) {
    DebugOptionRow row(std::move(category), std::move(name), DebugOptionKind::Operation, "nothing to set");
    // Reader and setter stay empty, which makes Value return an empty string and Set return false.
    row.invoke_ = std::move(invoke);
    return row;
}

std::string DebugOptionRow::Value() const {
    return value_ ? value_() : std::string();
}

bool DebugOptionRow::Set(std::string_view text) const {
    // The presence test comes first because calling an empty std::function throws.
    return set_ && set_(text);
}

bool DebugOptionRow::Invoke() const {
    // Rows with a value end here, since their factories never fill this callback.
    if (!invoke_) return false;
    invoke_();
    return true;
}

}  // namespace Engine
