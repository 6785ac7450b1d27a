/*
 * Sorts the device into phone or tablet by physical screen size and sets the allowed rotations
 * from that.
 */
#include "ui/presentation/OrientationManager.h"

#include <cmath>

#include "engine/platform/Platform.h"
#include "engine/platform/ScreenRotation.h"

namespace UI::Presentation {

bool OrientationManager::IsTablet() {
    // The raw value: the fallback dpi for distances would make an unknown screen some size.
    const float dpi = Engine::Platform::ScreenDpi();
    // Dividing by 0 would give an infinite diagonal, and so a tablet.
    if (dpi <= 0.0f) return false;
    const float width = static_cast<float>(Engine::Platform::ScreenWidth()) / dpi;
    const float height = static_cast<float>(Engine::Platform::ScreenHeight()) / dpi;
    // 1080 x 1920 at 240 dpi is 4.5 x 8 inches, a diagonal of about 9.2: a tablet.
    return std::sqrt(width * width + height * height) >= kTabletDiagonalInches;
}

void OrientationManager::Awake() {
    const bool tablet = IsTablet();
    Engine::ScreenRotation::SetAutoRotation(
        {.portrait = true, .portraitUpsideDown = true, .landscapeLeft = tablet, .landscapeRight = tablet});
    if (!tablet) Engine::ScreenRotation::SetOrientation(Engine::ScreenOrientation::Portrait);
}

}  // namespace UI::Presentation
