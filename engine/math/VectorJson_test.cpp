/*
 * Checks the JSON converters of Vector2 and Vector3: the exact text written, reading with absent
 * or reordered keys, and malformed input, which must throw without touching the target.
 */
#include "engine/math/VectorJson.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/json/JsonParse.h"

namespace Engine {

TEST(VectorJsonTest, RoundTripsBothKindsWithMissingCoordinatesZero) {
    EXPECT_EQ(ToJsonText(Json(Vector2{1.5f, -2.0f})), R"({"x":1.5,"y":-2.0})");
    EXPECT_EQ(ToJsonText(Json(Vector3{0.25f, 0.0f, 3.0f})), R"({"x":0.25,"y":0.0,"z":3.0})");
    EXPECT_EQ(ParseJson(R"({"x":1.5,"y":-2})").get<Vector2>(), (Vector2{1.5f, -2.0f}));
    EXPECT_EQ(nlohmann::json::parse(R"({"z":4,"x":1})").get<Vector3>(), (Vector3{1.0f, 0.0f, 4.0f}));
    EXPECT_EQ(ParseJson("{}").get<Vector2>(), Vector2::Zero());
}

TEST(VectorJsonTest, MalformedVectorsRaiseAndLeaveTheValue) {
    // 1e39 is a valid double but exceeds the float maximum of about 3.4e38. In the null case x is
    // good, so a reader that stored it at once would leave {1, 8}.
    const char* cases[] = {R"([1, 2])", R"({"x":"1"})", R"({"x":1, "y":null})", R"({"y":1e39})", R"(3)"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Vector2 flat{7.0f, 8.0f};
        EXPECT_ANY_THROW(ParseJson(text).get_to(flat));
        EXPECT_EQ(flat, (Vector2{7.0f, 8.0f}));
        Vector3 deep{7.0f, 8.0f, 9.0f};
        EXPECT_ANY_THROW(ParseJson(text).get_to(deep));
        EXPECT_EQ(deep, (Vector3{7.0f, 8.0f, 9.0f}));
    }
}

}  // namespace Engine
