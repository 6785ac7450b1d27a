#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonObject.h"

namespace Kelmwick::Utility::GenericUtilities::ScreenshotTaker {

// A screenshot size in pixels.
struct ScreenshotResolution {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const ScreenshotResolution&) const = default;
};

ENGINE_JSON_OBJECT(ScreenshotResolution, (x, "x"), (y, "y"))

// The screenshot tool's settings asset: where takes go, the take counter and the sizes to shoot (by
// default the store pages' phone, tablet and banner sizes).
struct ScreenshotTakerData {
    std::string mediaOutputFolderPath;
    int32_t currentTakeIndex = 0;
    std::vector<ScreenshotResolution> resolutions = {{1080, 1920}, {1242, 2208}, {1242, 2688}, {1290, 2796},
                                                     {2048, 2732}, {1024, 500},  {3072, 1500}};
};

ENGINE_JSON_OBJECT(ScreenshotTakerData, (mediaOutputFolderPath, "mediaOutputFolderPath"),
                   (currentTakeIndex, "currentTakeIndex"), (resolutions, "resolutions"))

}  // namespace Kelmwick::Utility::GenericUtilities::ScreenshotTaker
