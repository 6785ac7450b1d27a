/*
 * Checks that reading a number from JSON rejects values outside the target type's range and values
 * of another kind, and that the error text stays short.
 */
#include "engine/json/JsonRead.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(JsonRead, NumbersMustFitTheirTarget) {
    EXPECT_EQ(Engine::FromJsonValue<float>(Engine::Json(1.5)), 1.5f);
    EXPECT_EQ(Engine::FromJsonValue<float>(Engine::Json(-3)), -3.0f);
    EXPECT_EQ(Engine::FromJsonValue<double>(Engine::Json(1e300)), 1e300);
    // 1e300 fits a double, but float ends near 3.4e38, so this and -1e39 below are out of range.
    EXPECT_THROW(Engine::FromJsonValue<float>(Engine::Json(1e300)), std::out_of_range);
    EXPECT_THROW(Engine::FromJsonValue<float>(Engine::Json(-1e39)), std::out_of_range);
    // A wrong kind raises invalid_argument instead: true is not read as 1, and the text "1" is not
    // parsed.
    EXPECT_THROW(Engine::FromJsonValue<float>(Engine::Json(true)), std::invalid_argument);
    EXPECT_THROW(Engine::FromJsonValue<double>(Engine::Json("1")), std::invalid_argument);
    EXPECT_THROW(Engine::FromJsonValue<int>(Engine::Json(true)), std::invalid_argument);
}

TEST(JsonRead, ErrorsShowOnlyAnExcerptOfTheValue) {
    Engine::Json big = Engine::Json::array();
    for (int i = 0; i < 100000; ++i) big.push_back(i);
    // The unary plus turns each lambda into a plain function pointer, giving both list elements
    // one type.
    for (const auto& read : {+[](const Engine::Json& j) { (void)Engine::FromJsonValue<int>(j); },
                             +[](const Engine::Json& j) { (void)Engine::FromJsonValue<float>(j); }}) {
        try {
            read(big);
            ADD_FAILURE() << "a list is not a number";
        } catch (const std::invalid_argument& e) {
            const std::string what = e.what();
            EXPECT_LT(what.size(), 200u);
            // rfind from position 0 can match only at the start, so this is a prefix test.
            EXPECT_EQ(what.rfind("JSON value [0,1,2,", 0), 0u) << what;
        }
    }
}

}  // namespace
