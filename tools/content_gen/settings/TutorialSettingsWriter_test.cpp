#include "tools/content_gen/settings/TutorialSettingsWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/level/LevelResourcePaths.h"
#include "tools/content_gen/localization/TermsWriter.h"

namespace ContentGen {

namespace {

using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepName;
using GameSystem::RevovaZevuvi::TutorialSystem::TutorialStepType;
using GameSystem::RevovaZevuvi::TutorialSystem::Adaptive::AdaptiveTutorialType;

}  // namespace

TEST(TutorialSettingsWriterTest, StepsTargetTheFirstLevelsObjectsInOrder) {
    const auto settings = BuildTutorialSettings();
    struct Expected {
        TutorialStepType type;
        TutorialStepName name;
        const char* target;  // on the tutorial level; null: no extras
    };
    const Expected expected[] = {
        {TutorialStepType::SelectItem, TutorialStepName::select_first, "B4-2_Zibbet_01"},
        {TutorialStepType::Zoom, TutorialStepName::zoom_in, "B4-2_Zibbet_06"},
        {TutorialStepType::SelectItem, TutorialStepName::select_second, "B4-2_Zibbet_03"},
        {TutorialStepType::ShowHint, TutorialStepName::show_hint, nullptr},
        {TutorialStepType::LevelTime, TutorialStepName::level_time, nullptr},
    };
    const auto& steps = settings.TutorialSteps();
    ASSERT_EQ(steps.size(), std::size(expected));
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i]->type, expected[i].type);
        EXPECT_EQ(steps[i]->stepName, expected[i].name);
        const auto extras = steps[i]->levelExtras.find(std::string(kTutorialLevelId));
        if (expected[i].target == nullptr) {
            EXPECT_EQ(extras, steps[i]->levelExtras.end());
            continue;
        }
        ASSERT_NE(extras, steps[i]->levelExtras.end());
        EXPECT_EQ(extras->second.targetItemId, expected[i].target);
        // The zoom step closes in to a size from which the player can still pinch 2 units further.
        if (steps[i]->IsZoomStep()) {
            EXPECT_GE(extras->second.zoomSize, steps[i]->minZoomSize + 2.0f);
        }
    }
    EXPECT_TRUE(steps.front()->levelExtras.at(std::string(kTutorialLevelId)).centerCameraToTargetItem);
}

TEST(TutorialSettingsWriterTest, EveryTextIsATermInEveryLanguage) {
    const auto settings = BuildTutorialSettings();
    const TermTable table = BuildTerms();
    std::vector<std::string> terms;
    for (const auto& step : settings.TutorialSteps())
        if (step->hasDescription) terms.push_back(step->description.Term());
    for (const AdaptiveTutorialType type :
         {AdaptiveTutorialType::Pan, AdaptiveTutorialType::Mistake, AdaptiveTutorialType::LevelTime,
          AdaptiveTutorialType::Rocket, AdaptiveTutorialType::ComboRocket}) {
        ASSERT_TRUE(settings.AdaptiveTutorialData().contains(type)) << Engine::ToString(type);
        terms.push_back(settings.AdaptiveTutorialData().at(type)->description.Term());
    }
    ASSERT_EQ(terms.size(), 6u);
    for (const std::string& term : terms) {
        SCOPED_TRACE(term);
        ASSERT_TRUE(table.terms.contains(term));
        const TermTexts& texts = table.terms.at(term);
        EXPECT_FALSE(texts.en.empty() || texts.fr.empty() || texts.ar.empty());
    }
    // The combo rocket tutorial shows the rocket interval in place of its placeholder.
    const TermTexts& combo =
        table.terms.at(settings.AdaptiveTutorialData().at(AdaptiveTutorialType::ComboRocket)->description.Term());
    for (const std::string& text : {combo.en, combo.fr, combo.ar})
        EXPECT_NE(text.find("{ComboCount}"), std::string::npos) << text;
}

// The backdrop pauses the map's input; the tutorial then hands it back on its dismissal, except the rocket
// tutorial, whose widget restarts input itself once its check runs again. The drag tutorial leaves the
// picture clear and input running: a pan is what dismisses it.
TEST(TutorialSettingsWriterTest, AdaptiveBackdropsPauseInputAndTheirDismissalGivesItBack) {
    const auto settings = BuildTutorialSettings();
    struct Expected {
        AdaptiveTutorialType type;
        bool showBackground;
        bool inputStated;
    };
    const Expected expected[] = {
        {AdaptiveTutorialType::Pan, false, false},
        {AdaptiveTutorialType::Mistake, true, true},
        {AdaptiveTutorialType::LevelTime, true, true},
        {AdaptiveTutorialType::Rocket, true, false},
        {AdaptiveTutorialType::ComboRocket, true, true},
    };
    for (const Expected& row : expected) {
        SCOPED_TRACE(Engine::ToString(row.type));
        ASSERT_TRUE(settings.AdaptiveTutorialData().contains(row.type));
        const auto& content = *settings.AdaptiveTutorialData().at(row.type);
        EXPECT_TRUE(content.showPanel);
        EXPECT_EQ(content.showBackground, row.showBackground);
        EXPECT_EQ(content.inputStated, row.inputStated);
        if (row.showBackground) {
            EXPECT_GT(content.backgroundAlpha, 0.0f);
            EXPECT_LE(content.backgroundAlpha, 1.0f);
        } else {
            EXPECT_EQ(content.backgroundAlpha, 0.0f);
        }
    }
}

using TutorialSettingsOnTheLevelTest = Engine::Testing::EngineTest;

// The first find leaves the camera on its object; the zoom step then closes in without moving, and its
// hand points at its target, which must stay on screen on a portrait phone (1080 x 2400).
TEST_F(TutorialSettingsOnTheLevelTest, TheZoomStepsTargetIsInTheViewTheFirstFindLeaves) {
    const auto level = Engine::Resources::Load<GameSystem::LevelSystem::LevelDataSO>(
        GameSystem::LevelSystem::LevelResourcePaths::LevelDataPath(kTutorialLevelId));
    ASSERT_TRUE(level);
    // The x of an object of the level; far off without one.
    const auto xOf = [&level](const std::string& id) {
        const auto& objects = level->levelObjects;
        const auto object = std::ranges::find(objects, id, &GameSystem::LevelSystem::LevelObjectData::ID);
        EXPECT_NE(object, objects.end()) << id;
        return object != objects.end() ? object->OutlineLocalPosition().x : 1e6f;
    };
    const auto settings = BuildTutorialSettings();
    const auto& steps = settings.TutorialSteps();
    ASSERT_GE(steps.size(), 2u);
    ASSERT_TRUE(steps[1]->IsZoomStep());
    const auto& first = steps[0]->levelExtras.at(std::string(kTutorialLevelId));
    const auto& zoom = steps[1]->levelExtras.at(std::string(kTutorialLevelId));
    constexpr float kPortraitAspect = 1080.0f / 2400.0f;
    constexpr float kObjectHalfWidth = 0.5f;
    const float halfWidth = zoom.zoomSize * kPortraitAspect - kObjectHalfWidth;
    EXPECT_LE(std::abs(xOf(zoom.targetItemId) - xOf(first.targetItemId)), halfWidth);
}

}  // namespace ContentGen
