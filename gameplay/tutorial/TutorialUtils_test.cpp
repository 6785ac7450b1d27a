/*
 * Checks the lookup on a hand-built step with extras for B4-2 alone, first with the level id
 * passed in, then with the id left to an application object that the test does not create.
 */
#include "gameplay/tutorial/TutorialUtils.h"

#include <gtest/gtest.h>

namespace GameSystem::RevovaZevuvi::TutorialSystem {

TEST(TutorialUtilsTest, ExtrasAreLookedUpByLevelAndEmptyWithoutALevelInPlay) {
    TutorialStepData step;
    step.levelExtras.insert_or_assign("B4-2", TutorialLevelExtras{.targetItemId = "B4-2_Zibbet_02",
                                                                  .zoomSize = 10.0f,
                                                                  .centerCameraToTargetItem = true});

    const TutorialLevelExtras* extras = TutorialUtils::GetTutorialLevelExtras(&step, "B4-2");
    ASSERT_NE(extras, nullptr);
    EXPECT_EQ(extras->targetItemId, "B4-2_Zibbet_02");
    // The step is valid but holds no B5-2 entry; the next check stops earlier, at the null step.
    EXPECT_EQ(TutorialUtils::GetTutorialLevelExtras(&step, "B5-2"), nullptr);
    EXPECT_EQ(TutorialUtils::GetTutorialLevelExtras(nullptr, "B4-2"), nullptr);

    // No level is in play.
    EXPECT_EQ(TutorialUtils::GetTutorialLevelExtras(&step), nullptr);
    EXPECT_EQ(TutorialUtils::GetZoomSize(&step), std::nullopt);
    EXPECT_EQ(TutorialUtils::GetTargetItemId(&step), std::nullopt);
    // The stored flag is true, so false can only come from the missing level.
    EXPECT_FALSE(TutorialUtils::IsCenterCameraToTargetItem(&step));
    EXPECT_FALSE(TutorialUtils::IsCenterCameraToTargetItem(nullptr));
}

}  // namespace GameSystem::RevovaZevuvi::TutorialSystem
