/*
 * Checks the skeleton and timeline models from JSON text to loaded object. Each test writes
 * temporary assets and loads them through Resources, as callers do, instead of parsing the text
 * directly. A good file must give back a model equal to the one written, with its markers sorted
 * by time. A bad one must give null and a single error line that names the fault, which the tests
 * read from the fixture's log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "engine/render/SkeletonModel.h"
#include "engine/render/TimelineModel.h"
#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"

namespace Engine {

namespace {

class AnimationAssetsTest : public Testing::EngineTest {
protected:
    Testing::TemporaryAssets assets;
};

// Joins `count` copies with commas and leaves none at the end, so the result fits between JSON
// brackets: "x" three times gives "x,x,x", and a count of 0 gives empty text.
std::string Repeated(const std::string& item, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i > 0 ? "," : "") + item;
    return text;
}

TEST_F(AnimationAssetsTest, BothLoadThroughTheResourcesAndReadBackWhatTheyWrite) {
    // The models fill nested lists too (an animation with an event, a track with a clip and a
    // child), so that a field lost in writing or reading breaks the equality below.
    SkeletonModel skeleton;
    skeleton.name = "Chest";
    skeleton.skins = {"Small"};
    skeleton.bones = {{"Root", {1.0f, 2.0f}}};
    skeleton.animations = {{"Open", 1.2f, {{"Burst", 0.6f}}}};
    TimelineModel timeline;
    timeline.name = "Opening";
    timeline.duration = 1.2f;
    timeline.tracks = {{"Chest", false, {{"Open", 0.0f, false, 0}}, {{"Glow", true, {}, {}}}}};
    timeline.markers = {{"Open", 0.6f}};
    ASSERT_TRUE(assets.Write("Anim/Chest.json", ToJsonText(Json(skeleton))));
    ASSERT_TRUE(assets.Write("Anim/Opening.json", ToJsonText(Json(timeline))));
    const auto loadedSkeleton = Resources::Load<SkeletonModel>("Anim/Chest");
    const auto loadedTimeline = Resources::Load<TimelineModel>("Anim/Opening");
    ASSERT_NE(loadedSkeleton, nullptr);
    ASSERT_NE(loadedTimeline, nullptr);
    EXPECT_EQ(*loadedSkeleton, skeleton);
    EXPECT_EQ(*loadedTimeline, timeline);
    // Equality alone would miss a load that succeeds but still logs a complaint.
    EXPECT_EQ(log.Count(LogChannel::Error), 0u);

    // Events and markers come in time order whatever the file's order.
    ASSERT_TRUE(assets.Write("Anim/Late.json",
                             R"({"name": "T", "duration": 2, "markers": [{"signal": "B", "time": 2},
                                 {"signal": "A", "time": 1}]})"));
    // B stands first in the file, so A can only be in front through sorting. B's time equals the
    // duration, which also shows that a marker exactly at the end is accepted.
    EXPECT_EQ(Resources::Load<TimelineModel>("Anim/Late")->markers.front().signal, "A");
}

TEST_F(AnimationAssetsTest, ABadFileIsAnErrorLineAndNoModel) {
    // The brackets balance, so this text is refused for its depth and not for a syntax slip.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // `skeleton` chooses the model type to load, `line` is a fragment that the error must contain,
    // and `name` labels a failed check.
    const struct {
        const char* name;
        bool skeleton;
        std::string text;
        const char* line;
    } cases[] = {
        {"malformed", true, R"({"name": "Chest", "bones": [{"name": })", "is not valid JSON"},
        {"truncated", false, R"({"name": "Entrance", "duration": 1.0, "tracks": [)", "is not valid JSON"},
        {"deeply nested", true, R"({"name": "Chest", "skins": )" + deep + "}", "is not valid JSON"},
        {"huge", true,
         R"({"name": "Chest", "bones": [)" + Repeated(R"({"name": "B", "position": {"x": 0}})", 5000) + "]}",
         "Bones: 5000 entries, at most 256"},
        {"a member of the wrong type", false, R"({"name": "Entrance", "duration": "long"})", "not a number"},
        {"not an object", true, "[1, 2]", "Expected a JSON object"},
        {"a bone given twice", true, R"({"name": "C", "bones": [{"name": "Root"}, {"name": "Root"}]})",
         "Bone \"Root\" given twice"},
        {"an event after its end", true,
         R"({"name": "C", "animations": [{"name": "Open", "duration": 1, "events": [{"name": "E", "time": 2}]}]})",
         "Event \"E\" of 2.000000 s"},
        {"a negative duration", false, R"({"name": "T", "duration": -1})", "Timeline \"T\" of -1.000000 s"},
        {"a marker past the end", false,
         R"({"name": "T", "duration": 1, "markers": [{"signal": "S", "time": 1.5}]})",
         "Marker \"S\" of 1.500000 s"},
        {"tracks nested twice", false,
         R"({"name": "T", "duration": 1, "tracks": [{"name": "A", "children": [{"name": "B", "children": [{"name": "C"}]}]}]})",
         "Track \"B\" nests tracks below a child track"},
        {"a clip on a track the skeleton lacks", false,
         R"({"name": "T", "duration": 1, "tracks": [{"name": "A", "clips": [{"animation": "X", "skeletonTrack": 9}]}]})",
         "on skeleton track 9, not within 0 to 7"},
        {"no name", true, R"({"skins": ["Small"]})", "Skeleton without a name"},
    };
    int file = 0;
    for (const auto& c : cases) {
        // Emptied for each case, so that the count of one below belongs to this file alone.
        log.Clear();
        // A path of its own for each case (Bad1, Bad2 and so on) keeps an earlier load from
        // standing in for this one.
        const std::string path = "Anim/Bad" + std::to_string(++file);
        ASSERT_TRUE(assets.Write(path + ".json", c.text)) << c.name;
        const bool loaded = c.skeleton ? Resources::Load<SkeletonModel>(path) != nullptr
                                       : Resources::Load<TimelineModel>(path) != nullptr;
        EXPECT_FALSE(loaded) << c.name;
        // Exactly one: a second line about the same fault fails the case as well.
        EXPECT_EQ(log.Count(LogChannel::Error), 1u) << c.name;
        EXPECT_TRUE(log.Contains(LogChannel::Error, c.line)) << c.name;
    }
}

}  // namespace

}  // namespace Engine
