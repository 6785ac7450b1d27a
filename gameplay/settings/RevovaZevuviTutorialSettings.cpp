/*
 * Loads the tutorial settings through the shared loader and supplies the check for null entries
 * that reading them from JSON runs.
 */
#include "gameplay/settings/RevovaZevuviTutorialSettings.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/utils/LoadSettingsAsset.h"

namespace GameSystem::RevovaZevuvi::Settings {

std::shared_ptr<const RevovaZevuviTutorialSettings> RevovaZevuviTutorialSettings::Load() {
    return LoadSettingsAsset<RevovaZevuviTutorialSettings>(ResourcePath);
}

// Runs before the values are stored, so a throw leaves the settings as they were. Steps are named
// by zero-based index: a null second step gives "tutorialSteps[1] is null".
void RevovaZevuviTutorialSettings::RequireEntries(const Values& values) {
    for (size_t i = 0; i < values.tutorialSteps.size(); ++i)
        if (!values.tutorialSteps[i]) throw std::invalid_argument(fmt::format("tutorialSteps[{0}] is null", i));
    for (const auto& [type, content] : values.adaptiveTutorialData)
        if (!content)
            throw std::invalid_argument(
                fmt::format("adaptiveTutorialData has no content for {0}", Engine::ToString(type)));
}

}  // namespace GameSystem::RevovaZevuvi::Settings
