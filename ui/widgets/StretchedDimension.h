#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace UI::Common {

// Insets on four sides, in this order.
struct StretchedDimension {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;

    bool operator==(const StretchedDimension&) const = default;
    // "StretchedDimension { Left = 1, Top = 2, Right = 3, Bottom = 4.5 }"
    std::string ToString() const;
};

}  // namespace UI::Common

template <>
struct std::hash<UI::Common::StretchedDimension> {
    size_t operator()(const UI::Common::StretchedDimension& value) const noexcept;
};
