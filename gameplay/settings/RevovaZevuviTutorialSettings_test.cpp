/*
 * Checks how the tutorial settings are read from JSON text. The first test reads one asset that
 * fills both sections, the steps and the adaptive contents, and follows values from each into the
 * typed objects. The second feeds in assets with null entries, which must make the read throw.
 * Dictionaries are written in the text as parallel keyData and valueData arrays, and the first
 * test looks their entries up by key.
 */
#include "gameplay/settings/RevovaZevuviTutorialSettings.h"

#include <gtest/gtest.h>

#include "engine/json/JsonParse.h"

namespace GameSystem::RevovaZevuvi::Settings {

namespace {

using TutorialSystem::TutorialStepName;
using TutorialSystem::TutorialStepType;
using TutorialSystem::Adaptive::AdaptiveTutorialType;

// Enums are written both by name and by number: the first step has a named type and stepName 2,
// which reads as zoom_in, while the second has type 3, which reads as LevelTime, and a named step.
constexpr const char* kAsset = R"({
  "startAnimationZoomAmount": 2, "startZoomSpeed": 1.5,
  "tutorialSteps": [
    {"type": "Zoom", "stepName": 2, "minZoomSize": 6, "panelPosition": {"x": 0, "y": 320},
     "panelAlignment": -1, "description": "Tutorial/ZoomIn",
     "levelExtras": {"keyData": ["B4-2"], "valueData": [{"targetItemId": "B4-2_Zibbet_02", "zoomSize": 10}]}},
    {"type": 3, "stepName": "level_time", "showBackground": true, "backgroundAlpha": 0.75}
  ],
  "adaptiveTutorialData": {"keyData": [5], "valueData": [{"showPanel": true, "description": "Tutorial/Combo",
    "descriptionReplaceDictionary": {"keyData": ["{ComboCount}"], "valueData": ["10"]}}]}
})";

}  // namespace

TEST(RevovaZevuviTutorialSettingsTest, ReadsStepsWithTheirExtrasAndAdaptiveContents) {
    const auto settings = Engine::ParseJson(kAsset).get<RevovaZevuviTutorialSettings>();
    EXPECT_EQ(settings.StartAnimationZoomAmount(), 2.0f);
    EXPECT_EQ(settings.StartZoomSpeed(), 1.5f);
    // Asserted, because indexing a shorter list below would run past its end.
    ASSERT_EQ(settings.TutorialSteps().size(), 2u);

    const auto& zoom = *settings.TutorialSteps()[0];
    EXPECT_TRUE(zoom.IsZoomStep());
    EXPECT_EQ(zoom.stepName, TutorialStepName::zoom_in);
    EXPECT_EQ(zoom.minZoomSize, 6.0f);
    EXPECT_EQ(zoom.panelPosition, (Engine::Vector2{0.0f, 320.0f}));
    EXPECT_EQ(zoom.description.Term(), "Tutorial/ZoomIn");
    ASSERT_TRUE(zoom.levelExtras.contains("B4-2"));
    EXPECT_EQ(zoom.levelExtras.at("B4-2").targetItemId, "B4-2_Zibbet_02");
    EXPECT_EQ(zoom.levelExtras.at("B4-2").zoomSize, 10.0f);

    const auto& time = *settings.TutorialSteps()[1];
    EXPECT_EQ(time.type, TutorialStepType::LevelTime);
    EXPECT_FALSE(time.IsZoomStep());
    EXPECT_EQ(time.backgroundAlpha, 0.75f);
    // This step has no levelExtras key in the text, so the map stays empty.
    EXPECT_TRUE(time.levelExtras.empty());

    const auto& contents = settings.AdaptiveTutorialData();
    ASSERT_EQ(contents.size(), 1u);
    const auto& combo = contents.at(AdaptiveTutorialType::ComboRocket);
    EXPECT_TRUE(combo->showPanel);
    EXPECT_EQ(combo->DescriptionReplaceDictionary().at("{ComboCount}"), "10");
}

TEST(RevovaZevuviTutorialSettingsTest, ANullStepOrContentMakesTheAssetUnreadable) {
    // The null stands behind a valid entry in both texts, so one good entry does not save the
    // asset.
    const char* cases[] = {
        R"({"tutorialSteps": [{"type": 0}, null]})",
        R"({"adaptiveTutorialData": {"keyData": [1, 2], "valueData": [{}, null]}})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Engine::ParseJson(text).get<RevovaZevuviTutorialSettings>(), std::invalid_argument);
    }
}

}  // namespace GameSystem::RevovaZevuvi::Settings
