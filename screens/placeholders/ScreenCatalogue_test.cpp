/*
 * Tests which entries of the screen list survive reading and what is logged about the others. JSON
 * text goes through Read or Load, and the returned definitions and the log are compared with what
 * is expected. The tests that loop over cases clear the log each time, so that a line from an
 * earlier case cannot satisfy a later one. The last test goes on to Register, because the kind of
 * a kept class is checked there and not while reading.
 */
#include "screens/placeholders/ScreenCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonParse.h"
#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"
#include "screens/placeholders/PlaceholderTemplates.h"

namespace UI::Placeholders {
namespace {

// A popup that passes every check. It stands first in the lists below, and serves once more as its
// own duplicate.
constexpr const char* kGood =
    R"({"name": "DailyRewardPopup", "kind": "popup", "title": "Screens/DailyRewardPopup",
        "properties": {"isPopup": true}, "fades": {"in": 0.25, "out": 0.25},
        "buttons": [{"name": "CloseButton", "type": "None", "action": "Close"}]})";

class ScreenCatalogueTest : public Engine::Testing::EngineTest {
protected:
    // Takes the entries without the enclosing brackets, separated by commas.
    std::vector<ScreenDefinition> Read(const std::string& screens) {
        return ScreenCatalogue::Read(Engine::ParseJson<nlohmann::json>(R"({"screens": [)" + screens + "]}"));
    }
};

TEST_F(ScreenCatalogueTest, AnEntryThatDoesNotReadOrMakeSenseIsSkippedWithItsReasonAndTheOthersStay) {
    // Problems found by Check or Read are matched by their own wording. Where the conversion from
    // JSON fails, the text is the exception's, so the row expects just "skipped", which is in
    // every such line.
    const struct {
        const char* entry;
        const char* reason;
    } cases[] = {
        {R"(7)", "skipped"},
        {R"({"name": "A/B", "kind": "window"})", "the name must be"},
        {R"({"name": "", "kind": "window"})", "the name must be"},
        {R"({"name": "X", "kind": "dialog"})", "skipped"},
        {R"({"name": "X", "kind": "window", "fades": {"in": -1}})", "a fade must last"},
        {R"({"name": "X", "kind": "window", "fades": {"out": 60}})", "a fade must last"},
        {R"({"name": "X", "kind": "window", "content": {"anchorMin": {"x": 0.5}, "anchorMax": {"x": 0.2}}})",
         "content anchors"},
        {R"({"name": "X", "kind": "window", "content": {"anchorMax": {"x": 2, "y": 1}}})", "content anchors"},
        {R"({"name": "X", "kind": "popup"})", "isPopup must be true"},
        {R"({"name": "X", "kind": "window", "properties": {"isPopup": true}})", "isPopup must be true"},
        {R"({"name": "X", "kind": "window", "properties": {"windowQueuePriority": "Later"}})", "skipped"},
        {R"({"name": "X", "kind": "popup", "properties": {"isPopup": true}, "buttons": [{"name": "A"}, {"name": "A"}]})",
         "two buttons are named A"},
        {R"({"name": "X", "kind": "window", "buttons": [{"name": "A", "action": "Close"}]})",
         "only popups close"},
        {R"({"name": "X", "kind": "panel", "buttons": [{"name": "CloseButton"}]})", "only popups close"},
        {R"({"name": "X", "kind": "popup", "properties": {"isPopup": true}, "buttons": [{"name": "A", "action": "Play"}]})",
         "skipped"},
        {R"({"name": "X", "kind": "popup", "properties": {"isPopup": true}, "buttons": [{"name": "A", "type": "Nope"}]})",
         "skipped"},
        {R"({"name": "X", "kind": "window", "buttons": {"name": "A"}})", "skipped"},
        {kGood, "an earlier entry has that name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        log.Clear();
        // The good entry has index 0 and the one under test index 1, hence "Screen entry 1" below.
        // In the last row both are kGood and the second is dropped.
        const auto definitions = Read(std::string(kGood) + "," + c.entry);
        // An ASSERT, because the next line reads the first element and must not run on an empty
        // list.
        ASSERT_EQ(definitions.size(), 1u);
        EXPECT_EQ(definitions[0].name, "DailyRewardPopup");
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Screen entry 1"));
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, c.reason));
    }
}

TEST_F(ScreenCatalogueTest, AnAssetWithoutAListOfScreensGivesNoneWithAnErrorLine) {
    // All three are valid JSON of the wrong shape: an array at the top, an object where the list
    // belongs, and a key with another name.
    for (const char* text : {"[]", R"({"screens": {}})", R"({"screen": []})"}) {
        SCOPED_TRACE(text);
        log.Clear();
        EXPECT_TRUE(ScreenCatalogue::Read(Engine::ParseJson<nlohmann::json>(text)).empty());
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "has no list of screens"));
    }
    // These texts do not parse, so there is no value to give Read; they have to go through Load as
    // an asset.
    for (const char* text : {"{", "null x"}) {
        SCOPED_TRACE(text);
        // Made anew for each text, and still in scope when Load runs.
        const Engine::Testing::TemporaryAssets assets;
        ASSERT_TRUE(assets.Write("UI/Screens.json", text));
        log.Clear();
        EXPECT_TRUE(ScreenCatalogue::Load().empty());
        EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "UI/Screens cannot be read"));
    }
}

TEST_F(ScreenCatalogueTest, AScreenThatKeepsItsClassMustHaveThatClassesKind) {
    const auto definitions = Read(std::string(kGood) + R"(,
        {"name": "CollectionProgressPanel", "kind": "popup", "properties": {"isPopup": true}},
        {"name": "ProgressPanel", "kind": "panel"})");
    // All three pass here: Check compares the popup's kind with its flag, which agree, and knows
    // nothing of kept classes.
    ASSERT_EQ(definitions.size(), 3u);
    // The names come back in the order of the definitions, with the refused one left out.
    EXPECT_EQ(PlaceholderTemplates::Register(definitions),
              (std::vector<std::string>{"DailyRewardPopup", "ProgressPanel"}));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error,
                             "Screen CollectionProgressPanel not registered: CollectionProgressPanel is a Panel"));
    // The log line alone would not prove that the template stayed out.
    EXPECT_FALSE(Engine::Templates::Contains("CollectionProgressPanel"));
    EXPECT_TRUE(Engine::Templates::Contains("ProgressPanel"));
}

}  // namespace
}  // namespace UI::Placeholders
