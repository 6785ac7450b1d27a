#pragma once

namespace GameSystem::RevovaZevuvi::UI {

// Canvas units of the banner strip by orientation, where the window layout gives none.
struct BannerHeights {
    static constexpr float Portrait = 220.0f;
    static constexpr float Landscape = 280.0f;
};

}  // namespace GameSystem::RevovaZevuvi::UI
