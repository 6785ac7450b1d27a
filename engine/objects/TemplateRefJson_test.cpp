/*
 * Checks the JSON form of template references in both directions, with the inputs that mean none
 * and two that are rejected.
 */
#include "engine/objects/TemplateRefJson.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/json/JsonParse.h"

namespace Engine {

TEST(TemplateRefJsonTest, NamesRoundTripAndNullOrEmptyIsNone) {
    EXPECT_EQ(ToJsonText(Json(TemplateRef("RocketItem"))), R"("RocketItem")");
    EXPECT_EQ(ParseJson(R"("RocketItem")").get<TemplateRef>().Name(), "RocketItem");
    EXPECT_FALSE(ParseJson("null").get<TemplateRef>().IsSet());
    EXPECT_FALSE(ParseJson(R"("")").get<TemplateRef>().IsSet());
    EXPECT_EQ(ToJsonText(Json(TemplateRef())), R"("")");

    // The target starts with a name, so the last check can show that failed reads did not
    // overwrite it.
    TemplateRef kept("HintUIItem");
    EXPECT_THROW(ParseJson("12").get_to(kept), std::invalid_argument);
    EXPECT_THROW(ParseJson(R"({"name":"x"})").get_to(kept), std::invalid_argument);
    EXPECT_EQ(kept.Name(), "HintUIItem");
}

}  // namespace Engine
