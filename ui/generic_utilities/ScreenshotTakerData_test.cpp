/*
 * Parses the settings asset from JSON text, once with no fields and once with all three, to show
 * which defaults survive a parse.
 */
#include "ui/generic_utilities/ScreenshotTakerData.h"

#include <gtest/gtest.h>

#include "engine/json/JsonParse.h"

namespace Kelmwick::Utility::GenericUtilities::ScreenshotTaker {
namespace {

TEST(ScreenshotTakerDataTest, AnAssetReadsItsFieldsAndKeepsTheSevenSizesUnlessItNamesItsOwn) {
    const auto empty = Engine::TryParseJsonAs<ScreenshotTakerData>("{}");
    ASSERT_TRUE(empty.has_value());
    ASSERT_EQ(empty->resolutions.size(), 7u);
    EXPECT_EQ(empty->resolutions.front(), (ScreenshotResolution{1080, 1920}));
    EXPECT_EQ(empty->resolutions.back(), (ScreenshotResolution{3072, 1500}));

    const auto asset = Engine::TryParseJsonAs<ScreenshotTakerData>(
        R"({"mediaOutputFolderPath": "Shots", "currentTakeIndex": 4, "resolutions": [{"x": 640, "y": 480}]})");
    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ(asset->mediaOutputFolderPath, "Shots");
    EXPECT_EQ(asset->currentTakeIndex, 4);
    // The list in the JSON replaces the seven default sizes and is not appended to them, so one
    // entry in the asset leaves exactly one size.
    EXPECT_EQ(asset->resolutions, (std::vector<ScreenshotResolution>{{640, 480}}));
}

}  // namespace
}  // namespace Kelmwick::Utility::GenericUtilities::ScreenshotTaker
