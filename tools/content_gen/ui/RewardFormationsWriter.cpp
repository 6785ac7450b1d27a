/*
 * Builds the table of reward formations, one entry per reward count, each made by a helper from
 * its row sizes and item scale.
 */
#include "tools/content_gen/ui/RewardFormationsWriter.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace ContentGen {

namespace {

using UI::Data::Formation::FormationData;

// Each number in columns is the item count of one row, so {3, 2} places five items in two rows.
FormationData Rows(std::vector<int32_t> columns, float itemScale) {
    // The radii and angle are the formation's defaults.
    return FormationData({.columns = std::move(columns), .itemScale = itemScale});
}

}  // namespace

// The entries are ordered by reward count: the row sizes at index i add up to i + 1, as {4, 3} at
// index 6 gives 7. A new formation has to keep that order. Items shrink to 0.875 from four rewards
// and to 0.75 from seven.
UI::Data::Formation::FormationProvider BuildRewardFormations() {
    return UI::Data::Formation::FormationProvider({.formations = {
                                                       Rows({1}, 1.0f),
                                                       Rows({2}, 1.0f),
                                                       Rows({3}, 1.0f),
                                                       Rows({4}, 0.875f),
                                                       Rows({3, 2}, 0.875f),
                                                       Rows({3, 3}, 0.875f),
                                                       Rows({4, 3}, 0.75f),
                                                       Rows({4, 4}, 0.75f),
                                                       Rows({3, 3, 3}, 0.75f),
                                                   }});
}

}  // namespace ContentGen
