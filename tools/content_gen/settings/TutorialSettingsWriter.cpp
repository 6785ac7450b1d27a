#include "tools/content_gen/settings/TutorialSettingsWriter.h"

#include <memory>
#include <string>
#include <utility>

#include "tools/content_gen/levels/HiddenObjectIds.h"

namespace ContentGen {

namespace {

using Engine::LocalizedString;
using Engine::Vector2;
using GameSystem::Enum::Direction;
using GameSystem::RevovaZevuvi::ObjectType;
using GameSystem::RevovaZevuvi::Settings::RevovaZevuviTutorialSettings;
using GameSystem::RevovaZevuvi::TutorialSystem::StringTutorialLevelExtrasDictionary;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialLevelExtras;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepData;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepName;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepType;
using GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorial;
using GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialData;
using GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialType;

// Values are binary fractions, so the committed text reads as written here.
constexpr float kBackdropAlpha = 0.75f;
// The camera size the zoom step closes in to; the player then pinches at least 2 units further.
constexpr float kZoomStepSize = 10.0f;
constexpr float kZoomStepMinSize = 6.0f;

// A step's extras on the tutorial level: its target is the level's n-th Zibbet.
StringTutorialLevelExtrasDictionary OnTutorialLevel(int zibbetNumber, float zoomSize, bool centerCamera) {
    return StringTutorialLevelExtrasDictionary{
        {std::string(kTutorialLevelId),
         TutorialLevelExtras{.targetItemId = HiddenObjectId(kTutorialLevelId, ObjectType::Zibbet, zibbetNumber),
                             .zoomSize = zoomSize,
                             .centerCameraToTargetItem = centerCamera}},
    };
}

// A step over a darkened screen, shown after a short delay, without a text of its own.
std::shared_ptr<TutorialStepData> BackdropStep(TutorialStepType type, TutorialStepName name, float stepDelay,
                                               StringTutorialLevelExtrasDictionary levelExtras = {}) {
    return std::make_shared<TutorialStepData>(TutorialStepData{.type = type,
                                                               .stepName = name,
                                                               .showBackground = true,
                                                               .backgroundAlpha = kBackdropAlpha,
                                                               .cameraIsZoomed = false,
                                                               .zoomDuration = 0.0f,
                                                               .stepDelay = stepDelay,
                                                               .minZoomSize = 0.0f,
                                                               .hasDescription = false,
                                                               .panelPosition = Vector2::Zero(),
                                                               .panelAlignment = Direction::None,
                                                               .description = LocalizedString(),
                                                               .levelExtras = std::move(levelExtras)});
}

// The camera closes in where the first find left it, and the player pinches further in over a clear
// screen. The hand points at the sixth object, which that view still shows on a portrait phone.
std::shared_ptr<TutorialStepData> ZoomStep() {
    auto step = BackdropStep(TutorialStepType::Zoom, TutorialStepName::zoom_in, 0.25f,
                             OnTutorialLevel(6, kZoomStepSize, false));
    step->showBackground = false;
    step->backgroundAlpha = 0.0f;
    step->zoomDuration = 0.75f;
    step->minZoomSize = kZoomStepMinSize;
    return step;
}

// The info panel on the level timer, dismissed by a tap.
std::shared_ptr<TutorialStepData> LevelTimeStep() {
    auto step = BackdropStep(TutorialStepType::LevelTime, TutorialStepName::level_time, 0.5f);
    step->hasDescription = true;
    step->panelPosition = {0.0f, 320.0f};
    step->panelAlignment = Direction::Top;
    step->description = LocalizedString("Tutorial/LevelTime");
    return step;
}

RevovaZevuviTutorialSettings::StepList TutorialSteps() {
    return {
        BackdropStep(TutorialStepType::SelectItem, TutorialStepName::select_first, 0.5f,
                     OnTutorialLevel(1, 0.0f, true)),
        ZoomStep(),
        BackdropStep(TutorialStepType::SelectItem, TutorialStepName::select_second, 0.25f,
                     OnTutorialLevel(3, 0.0f, false)),
        BackdropStep(TutorialStepType::ShowHint, TutorialStepName::show_hint, 0.5f),
        LevelTimeStep(),
    };
}

std::shared_ptr<AdaptiveTutorialData> Content(bool showBackground, bool givesInputBack, Vector2 panelPosition,
                                              std::string term) {
    auto content = std::make_shared<AdaptiveTutorialData>();
    content->inputStated = givesInputBack;
    content->showPanel = true;
    content->panelPosition = panelPosition;
    content->description = LocalizedString(std::move(term));
    content->showBackground = showBackground;
    content->backgroundAlpha = showBackground ? kBackdropAlpha : 0.0f;
    return content;
}

AdaptiveTutorial AdaptiveContents() {
    return AdaptiveTutorial{
        // The drag tutorial leaves input on: panning the camera is what dismisses it.
        {AdaptiveTutorialType::Pan, Content(false, false, {0.0f, -320.0f}, "Tutorial/AdaptivePan")},
        {AdaptiveTutorialType::Mistake, Content(true, true, {0.0f, 320.0f}, "Tutorial/AdaptiveMistake")},
        {AdaptiveTutorialType::LevelTime, Content(true, true, {0.0f, 320.0f}, "Tutorial/AdaptiveLevelTime")},
        // The rocket widget hands input back itself once its rocket has flown.
        {AdaptiveTutorialType::Rocket, Content(true, false, {0.0f, -320.0f}, "Tutorial/AdaptiveRocket")},
        {AdaptiveTutorialType::ComboRocket,
         Content(true, true, {0.0f, 320.0f}, "Tutorial/AdaptiveComboRocket")},
    };
}

}  // namespace

RevovaZevuviTutorialSettings BuildTutorialSettings() {
    return RevovaZevuviTutorialSettings(RevovaZevuviTutorialSettings::Values{
        .startAnimationZoomAmount = 2.0f,
        .startZoomSpeed = 1.5f,
        .tutorialSteps = TutorialSteps(),
        .adaptiveTutorialData = AdaptiveContents(),
    });
}

}  // namespace ContentGen
