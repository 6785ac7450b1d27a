#pragma once

// Strict conversion of one JSON value: integers whole and within the target's range, floating-point
// numbers within theirs, so that untrusted text can neither truncate nor wrap a value (nor pass a
// boolean for a number). Other types convert as nlohmann converts them.

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/json/Json.h"
#include "engine/json/JsonExcerpt.h"

namespace Engine {

template <class T, class BasicJson>
T FromJsonValue(const BasicJson& json) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        const auto outOfRange = [&json] {
            return std::out_of_range("JSON value " + JsonExcerpt(json) + " is outside the range of the field");
        };
        if (json.is_number_unsigned()) {
            const auto v = json.template get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) throw outOfRange();
            return static_cast<T>(v);
        }
        if (json.is_number_integer()) {
            const auto v = json.template get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                    throw outOfRange();
            } else {
                if (v < 0 ||
                    static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                    throw outOfRange();
            }
            return static_cast<T>(v);
        }
        if (json.is_number_float()) {
            const double v = json.template get<double>();
            if (!std::isfinite(v) || std::trunc(v) != v)
                throw std::invalid_argument("JSON value " + JsonExcerpt(json) + " is not a whole number");
            // Bounds as doubles: max() of 64-bit types is not exact, so compare against 2^(digits).
            const double low = static_cast<double>(std::numeric_limits<T>::min());
            const double high = std::ldexp(1.0, std::numeric_limits<T>::digits);
            if (v < low || v >= high) throw outOfRange();
            return static_cast<T>(v);
        }
        throw std::invalid_argument("JSON value " + JsonExcerpt(json) + " is not a number");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) throw std::invalid_argument("JSON value " + JsonExcerpt(json) + " is not a number");
        const double v = json.template get<double>();
        // Narrowing a finite double beyond the target's range is undefined.
        if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<T>::max())
            throw std::out_of_range("JSON value " + JsonExcerpt(json) + " is outside the range of the field");
        return static_cast<T>(v);
    } else {
        return json.template get<T>();
    }
}

}  // namespace Engine
