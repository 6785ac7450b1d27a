/*
 * Reads the two bar heights from the layout asset and checks them before handing them out. A
 * missing asset and an unusable height end alike, in an error line and a default layout, so a
 * caller needs no check of its own.
 */
#include "screens/placeholders/GameplayWindowLayout.h"

#include <fmt/format.h>

#include <cmath>

#include "core/logging/AppLog.h"
#include "engine/resources/Resources.h"

namespace UI::Windows::Gameplay {

namespace {

// Zero passes; the finite test is there for positive infinity, which the comparison alone would
// let through.
bool IsHeight(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

}  // namespace

GameplayWindowLayout GameplayWindowLayout::Load() {
    const auto asset = Engine::Resources::Load<GameplayWindowLayout>(ResourcePath);
    if (asset == nullptr) {
        ::Common::AppLog::Error(
            fmt::format("Layout '{0}' could not be loaded; the bars are 0 high", ResourcePath),
            "GameplayWindowLayout");
        return {};
    }
    // One bad height drops both: -1 with 200 gives 0 and 0, not 0 and 200.
    if (!IsHeight(asset->topPanelHeight) || !IsHeight(asset->bottomPanelHeight)) {
        ::Common::AppLog::Error(fmt::format("Layout '{0}' holds bar heights {1} and {2}; the bars are 0 high",
                                            ResourcePath, asset->topPanelHeight, asset->bottomPanelHeight),
                                "GameplayWindowLayout");
        return {};
    }
    return *asset;
}

}  // namespace UI::Windows::Gameplay
