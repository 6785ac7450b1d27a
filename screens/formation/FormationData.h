#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/json/JsonObject.h"
#include "engine/math/Vector2.h"

namespace UI::Data::Formation {

// Where rewards that fly out of one point come to rest: rows of items, each row spread along the top
// of an ellipse around the start point, every further row higher up.
class FormationData {
public:
    // The authored values, as the asset stores them.
    struct Values {
        std::vector<int32_t> columns;     // the number of items in each row, row 0 first
        float angleBetweenItems = 15.0f;  // degrees
        float horizontalRadius = 200.0f;
        float verticalRadius = 200.0f;
        float verticalRadiusDistanceOnLines = 150.0f;  // the rise from one row to the next
        float itemScale = 1.0f;                        // the scale the items grow to
    };

    FormationData() = default;
    explicit FormationData(Values values) : values_(std::move(values)) {}

    const std::vector<int32_t>& Columns() const { return values_.columns; }
    float VerticalRadiusDistanceOnLines() const { return values_.verticalRadiusDistanceOnLines; }
    float ItemScale() const { return values_.itemScale; }

    // The resting offset of item `index` from the start point, in canvas units. Item 0 of a row lies
    // right of the centre line and later ones go leftwards. An index beyond all rows gives (0, 0).
    Engine::Vector2 GetPosition(int32_t index) const;
    // Logs every position, row by row (a debugging aid).
    void PrintPositions() const;

    template <class BasicJson>
    friend void to_json(BasicJson& json, const FormationData& formation) {
        json = formation.values_;
    }
    template <class BasicJson>
    friend void from_json(const BasicJson& json, FormationData& formation) {
        formation.values_ = json.template get<Values>();
    }

private:
    Values values_;
};

ENGINE_JSON_OBJECT(FormationData::Values, (columns, "columns"), (angleBetweenItems, "angleBetweenItems"),
                   (horizontalRadius, "horizontalRadius"), (verticalRadius, "verticalRadius"),
                   (verticalRadiusDistanceOnLines, "verticalRadiusDistanceOnLines"), (itemScale, "itemScale"))

}  // namespace UI::Data::Formation
