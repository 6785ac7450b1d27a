#pragma once

#include <functional>

namespace GameSystem::RevovaZevuvi::UI {

// The camera's opening zoom of a level, then `onCompleted`. Without a camera play must still begin:
// `onCompleted` runs at once, after an error line.
void RunOpeningZoom(std::function<void()> onCompleted);

}  // namespace GameSystem::RevovaZevuvi::UI
