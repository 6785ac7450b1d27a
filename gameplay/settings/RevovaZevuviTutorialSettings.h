#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonObject.h"
#include "gameplay/tutorial/TutorialStepData.h"
#include "gameplay/tutorial/adaptive/AdaptiveTutorial.h"

namespace GameSystem::RevovaZevuvi::Settings {

// The first-level tutorial's steps and the adaptive tutorials' contents, with the camera's opening zoom
// while the first-level tutorial is pending. Read-only at run time.
class RevovaZevuviTutorialSettings {
public:
    static constexpr std::string_view ResourcePath = "Settings/TutorialSettings";

    using StepList = std::vector<std::shared_ptr<TutorialSystem::TutorialStepData>>;

    // The authored values, as the asset stores them. Steps and contents are shared with the signals
    // that carry them.
    struct Values {
        float startAnimationZoomAmount = 0.0f;  // world units the opening zoom closes in
        float startZoomSpeed = 0.0f;            // seconds of that zoom
        StepList tutorialSteps;                 // in play order; the first also centres the camera
        TutorialSystem::Adaptive::AdaptiveTutorial adaptiveTutorialData;
    };

    RevovaZevuviTutorialSettings() = default;
    explicit RevovaZevuviTutorialSettings(Values values) : values_(std::move(values)) {}

    // The resource "Settings/TutorialSettings"; its defaults when missing or unreadable (with an error line).
    static std::shared_ptr<const RevovaZevuviTutorialSettings> Load();

    float StartAnimationZoomAmount() const { return values_.startAnimationZoomAmount; }
    float StartZoomSpeed() const { return values_.startZoomSpeed; }
    const StepList& TutorialSteps() const { return values_.tutorialSteps; }
    const TutorialSystem::Adaptive::AdaptiveTutorial& AdaptiveTutorialData() const {
        return values_.adaptiveTutorialData;
    }

    template <class BasicJson>
    friend void to_json(BasicJson& json, const RevovaZevuviTutorialSettings& settings) {
        json = settings.values_;
    }
    // A null step or content makes the whole asset unreadable: readers may rely on every entry.
    template <class BasicJson>
    friend void from_json(const BasicJson& json, RevovaZevuviTutorialSettings& settings) {
        Values values = json.template get<Values>();
        RequireEntries(values);
        settings.values_ = std::move(values);
    }

private:
    // Raises std::invalid_argument naming the first null step or content.
    static void RequireEntries(const Values& values);

    Values values_;
};

ENGINE_JSON_OBJECT(RevovaZevuviTutorialSettings::Values, (startAnimationZoomAmount, "startAnimationZoomAmount"),
                   (startZoomSpeed, "startZoomSpeed"), (tutorialSteps, "tutorialSteps"),
                   (adaptiveTutorialData, "adaptiveTutorialData"))

}  // namespace GameSystem::RevovaZevuvi::Settings
