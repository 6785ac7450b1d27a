/*
 * Turns a reward's running index into a row and a place in that row, then into a point on an
 * ellipse, with each later row shifted by a fixed rise.
 */
#include "screens/formation/FormationData.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "core/logging/AppLog.h"

namespace UI::Data::Formation {

// With rows {3, 2} and the default values, index 3 becomes place 0 of row 1: centre 0.5, angle 90
// - 7.5 = 82.5 degrees, offset about (26.1, 348.3).
Engine::Vector2 FormationData::GetPosition(int32_t index) const {
    int32_t row = 0;
    for (const int32_t count : values_.columns) {
        if (index >= count) {
            index -= count;
            ++row;
            continue;
        }
        // The row is centred on the top of the ellipse (90 degrees).
        const float centre = static_cast<float>(count - 1) / 2.0f;
        const float degrees = 90.0f + values_.angleBetweenItems * (static_cast<float>(index) - centre);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        return {values_.horizontalRadius * std::cos(radians),
                values_.verticalRadius * std::sin(radians) +
                    values_.verticalRadiusDistanceOnLines * static_cast<float>(row)};
    }
    // Reached when the index lies past the last row or there are no rows.
    return {0.0f, 0.0f};
}

void FormationData::PrintPositions() const {
    int32_t index = 0;
    for (size_t row = 0; row < values_.columns.size(); ++row) {
        for (int32_t item = 0; item < values_.columns[row]; ++item, ++index) {
            const Engine::Vector2 position = GetPosition(index);
            ::Common::AppLog::Info(
                fmt::format("Row {0}, item {1}: ({2}, {3})", row, item, position.x, position.y),
                "PrintPositions");
        }
    }
}

}  // namespace UI::Data::Formation
