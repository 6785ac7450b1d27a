/*
 * Pins down the JSON form of a curve: its exact text, the round trip, the defaults for missing
 * members and the errors for malformed ones. One sample curve serves both as the round-trip value
 * and as the existing content that a failed read must not disturb.
 */
#include "engine/curves/AnimationCurveJson.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/json/Json.h"
#include "engine/json/JsonParse.h"

namespace Engine {

namespace {

// Uses both signs of infinity, and two wrap modes that differ from each other and from the
// default, so that a lost sign or swapped modes would show.
AnimationCurve StepsThenLoop() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    AnimationCurve curve{{0.0f, 1.0f, 0.0f, inf}, {0.5f, 2.0f, -inf, 0.25f}, {1.0f, 4.0f, 1.5f, 0.0f}};
    curve.SetPreWrapMode(CurveWrapMode::PingPong);
    curve.SetPostWrapMode(CurveWrapMode::Loop);
    return curve;
}

}  // namespace

TEST(AnimationCurveJsonTest, RoundTripsKeysInfiniteTangentsAndWrapModes) {
    const AnimationCurve curve = StepsThenLoop();
    const Json json = curve;
    // Comparing text also fixes the member order and the stored numbers of the modes, 2 for
    // PingPong and 1 for Loop.
    EXPECT_EQ(ToJsonText(json),
              R"({"keys":[{"time":0.0,"value":1.0,"inTangent":0.0,"outTangent":"Infinity"},)"
              R"({"time":0.5,"value":2.0,"inTangent":"-Infinity","outTangent":0.25},)"
              R"({"time":1.0,"value":4.0,"inTangent":1.5,"outTangent":0.0}],"preWrapMode":2,"postWrapMode":1})");
    EXPECT_EQ(json.get<AnimationCurve>(), curve);
    // The asset loader reads through nlohmann's unordered type.
    EXPECT_EQ(nlohmann::json::parse(ToJsonText(json)).get<AnimationCurve>(), curve);
}

TEST(AnimationCurveJsonTest, MissingMembersKeepTheDefaultsAndKeysAreSorted) {
    const auto curve = ParseJson(R"({"keys":[{"time":1,"value":3},{"time":0,"value":2,"outTangent":1}]})")
                           .get<AnimationCurve>();
    ASSERT_EQ(curve.Length(), 2u);
    // This key comes second in the text and gives no inTangent, so it shows both the sorting and
    // the zero default.
    EXPECT_EQ(curve.Keys()[0], (Keyframe{0.0f, 2.0f, 0.0f, 1.0f}));
    EXPECT_EQ(curve.PreWrapMode(), CurveWrapMode::Clamp);
    EXPECT_EQ(ParseJson("{}").get<AnimationCurve>(), AnimationCurve());
    // Wrap modes are read by name as well.
    EXPECT_EQ(ParseJson(R"({"postWrapMode":"PingPong"})").get<AnimationCurve>().PostWrapMode(),
              CurveWrapMode::PingPong);
}

TEST(AnimationCurveJsonTest, MalformedCurvesRaise) {
    // Covers wrong kinds at each level, 1e40, which exceeds the largest float of about 3.4e38, and
    // wrap modes unknown by number or by name.
    const char* cases[] = {
        R"([])",
        R"({"keys":{}})",
        R"({"keys":[5]})",
        R"({"keys":[{"time":"soon"}]})",
        R"({"keys":[{"time":null}]})",
        R"({"keys":[{"time":1e40}]})",
        R"({"keys":[{"inTangent":"NaN"}]})",
        R"({"keys":[{"outTangent":true}]})",
        R"({"preWrapMode":9})",
        R"({"postWrapMode":"Sideways"})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Starting from a curve with no default parts makes even a partial overwrite visible in
        // the comparison below.
        AnimationCurve curve = StepsThenLoop();
        EXPECT_ANY_THROW(ParseJson(text).get_to(curve));
        EXPECT_EQ(curve, StepsThenLoop());  // left as it was
    }
}

}  // namespace Engine
