/*
 * Passes the completion callback on to the camera manager, or calls it directly when there is no
 * camera, so that the caller's next step is reached either way.
 */
#include "gameplay/ui/panels/OpeningZoom.h"

#include <utility>

#include "core/logging/AppLog.h"
#include "gameplay/camera/CameraManager.h"

namespace GameSystem::RevovaZevuvi::UI {

void RunOpeningZoom(std::function<void()> onCompleted) {
    CameraSystem::CameraManager* camera = CameraSystem::CameraManager::Instance();
    if (camera == nullptr) {
        ::Common::AppLog::Error("No camera for the opening zoom; play begins at once", "OpeningZoom");
        onCompleted();
        return;
    }
    camera->Animate(std::move(onCompleted));
}

}  // namespace GameSystem::RevovaZevuvi::UI
