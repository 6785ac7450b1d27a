#include "tools/content_gen/settings/VisualSettingsWriter.h"

namespace ContentGen {

// Each template is registered under its name by the code of the view it builds.
GameSystem::RevovaZevuvi::Settings::RevovaZevuviVisualSettings BuildVisualSettings() {
    using Engine::TemplateRef;
    using Values = GameSystem::RevovaZevuvi::Settings::RevovaZevuviVisualSettings::Values;
    return GameSystem::RevovaZevuvi::Settings::RevovaZevuviVisualSettings(Values{
        .collectionItem = TemplateRef("CollectionItem"),
        .rocketUIItem = TemplateRef("RocketUIItem"),
        .rocketItem = TemplateRef("RocketItem"),
        .comboRocketItemTemplate = TemplateRef("ComboRocketItem"),
        .hintUIItem = TemplateRef("HintUIItem"),
        .dailyTaskDescriptions = "Settings/DailyTaskDescriptions",
        .dailyTaskItem = TemplateRef("DailyTaskItem"),
    });
}

}  // namespace ContentGen
