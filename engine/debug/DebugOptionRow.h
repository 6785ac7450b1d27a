#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/reflect/EnumMacro.h"

namespace Engine {

// What a row of the debug console edits: a switch, a whole number, a number, a text, or an operation
// (a button without a value).
ENGINE_ENUM(DebugOptionKind, int32_t, (Bool, 0), (Int, 1), (Float, 2), (Text, 3), (Operation, 4))

// Which values a row takes beyond its kind, and how the error line names them.
template <class T>
struct DebugOptionRule {
    std::function<bool(const T&)> accepts;
    std::string expected;
};

// One row of the debug console, bound to a member of an options object through its getter and setter
// (or to an operation). Values travel as text: "true"/"false", invariant numbers, the text itself.
class DebugOptionRow {
public:
    static DebugOptionRow Bool(std::string category, std::string name, std::function<bool()> get,
                               std::function<void(bool)> set);
    static DebugOptionRow Int(std::string category, std::string name, std::function<int32_t()> get,
                              std::function<void(int32_t)> set, DebugOptionRule<int32_t> rule = {});
    static DebugOptionRow Float(std::string category, std::string name, std::function<float()> get,
                                std::function<void(float)> set, DebugOptionRule<float> rule = {});
    static DebugOptionRow Text(std::string category, std::string name, std::function<std::string()> get,
                               std::function<void(const std::string&)> set,
                               DebugOptionRule<std::string> rule = {});
    static DebugOptionRow Operation(std::string category, std::string name, std::function<void()> invoke);

    const std::string& Category() const { return category_; }
    const std::string& Name() const { return name_; }
    DebugOptionKind Kind() const { return kind_; }
    // The current value as text; empty for an operation.
    std::string Value() const;
    // Takes the value the text spells; false (nothing changed) when it is not one this row takes or
    // the row is an operation.
    bool Set(std::string_view text) const;
    // Runs the operation; false for a row with a value.
    bool Invoke() const;
    // The values the row takes, as an error line names them ("a whole number", "an HHmm time").
    const std::string& Expected() const { return expected_; }

private:
    DebugOptionRow(std::string category, std::string name, DebugOptionKind kind, std::string expected)
        : category_(std::move(category)),
          name_(std::move(name)),
          kind_(kind),
          expected_(std::move(expected)) {}

    std::string category_;
    std::string name_;
    DebugOptionKind kind_;
    std::string expected_;
    std::function<std::string()> value_;
    std::function<bool(std::string_view)> set_;
    std::function<void()> invoke_;
};

}  // namespace Engine
