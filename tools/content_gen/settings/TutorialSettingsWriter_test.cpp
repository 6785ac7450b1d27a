#include "tools/content_gen/settings/TutorialSettingsWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        {TutorialStepType::Zoom, TutorialStepName::zoom_in, "B4-2_Zibbet_02"},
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

}  // namespace ContentGen
