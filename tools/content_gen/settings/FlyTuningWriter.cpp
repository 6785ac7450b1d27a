#include "tools/content_gen/settings/FlyTuningWriter.h"

#include <string>

#include "economy/currency/HealthCollectibleHudItemData.h"

namespace ContentGen {

namespace {

using UI::Currency::Gold::CollectibleHudItemData;
using UI::Currency::Gold::HealthCollectibleHudItemData;

// The interface's world unit is one canvas unit (1920 to the portrait height), about a hundredth of the
// unit the defaults are written in: extents and speeds are scaled by that, times and eases kept. The
// first path rises smoothly to its full vertical extent.
constexpr float kCanvasUnitsPerUnit = 100.0f;
constexpr float kSpeed = 10.0f * kCanvasUnitsPerUnit;

CollectibleHudItemData::Values FlyTuning() {
    CollectibleHudItemData::Values values;
    values.firstMoveXPosition = values.firstMoveXPosition * kCanvasUnitsPerUnit;
    values.firstMoveYPosition = values.firstMoveYPosition * kCanvasUnitsPerUnit;
    values.firstMoveYCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    values.firstMoveSpeed = kSpeed;
    values.secondMoveSpeed = kSpeed;
    return values;
}

template <class Tuning>
GeneratedFile TuningFile() {
    return {std::string(Tuning::ResourcePath) + ".json", AssetText(Engine::Json(Tuning(FlyTuning())))};
}

}  // namespace

std::vector<GeneratedFile> WriteFlyTuningAssets() {
    return {TuningFile<CollectibleHudItemData>(), TuningFile<HealthCollectibleHudItemData>()};
}

}  // namespace ContentGen
