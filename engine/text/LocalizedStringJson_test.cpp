/*
 * Checks that terms survive the trip through JSON, that null and empty text give no term, and that
 * other JSON types are refused.
 */
#include "engine/text/LocalizedStringJson.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/json/JsonParse.h"

namespace Engine {

TEST(LocalizedStringJsonTest, TermsRoundTripAndNullOrEmptyIsNone) {
    EXPECT_EQ(ToJsonText(Json(LocalizedString("Tutorial/LevelTime"))), R"("Tutorial/LevelTime")");
    EXPECT_EQ(nlohmann::json::parse(R"("Common/AND")").get<LocalizedString>().Term(), "Common/AND");
    EXPECT_FALSE(ParseJson("null").get<LocalizedString>().IsSet());
    EXPECT_FALSE(ParseJson(R"("")").get<LocalizedString>().IsSet());

    // Holds a term beforehand, to show that the failed reads below leave the target unchanged.
    LocalizedString kept("Common/OR");
    EXPECT_THROW(ParseJson("[\"Common/AND\"]").get_to(kept), std::invalid_argument);
    EXPECT_THROW(ParseJson("false").get_to(kept), std::invalid_argument);
    EXPECT_EQ(kept.Term(), "Common/OR");
}

}  // namespace Engine
